// The message centre's type rows: the price alert read out, the time on the device's clock, the
// uncapped badge, the mute mark, and a reused row that gets content that is no alert.
#include "ADVISORY/VW/OVAdvisoryTableViewCell.h"

#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/CutLabels.h"
#include "support/DeviceTimeZone.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVAdvisoryTableViewCell> makeTypeRow() {
  return ui::ReusableView::create<OVAdvisoryTableViewCell>(ui::TableViewCellStyle::Default,
                                                          OVAdvisoryTableViewCell::cellID());
}

std::shared_ptr<OVAdvisoryTypeModel> type(const char* code, std::string content, double time, std::int64_t unread,
                                          const char* status) {
  auto t = std::make_shared<OVAdvisoryTypeModel>();
  t->typeCode = code;
  t->typeDesc = "Desc";
  t->latestMessageContent = std::move(content);
  t->time = time;
  t->unreadCount = unread;
  t->switchStatus = status;
  return t;
}

class AdvisoryTypeRow : public ::testing::Test {
 protected:
  AdvisoryTypeRow() {
    OVSetLocalizedStringsStandIn({{"Message_Reach_Warning_Price", "Reached"},
                                  {"Market_Ask", "Ask"},
                                  {"Market_Bid", "Bid"},
                                  {"Message_Trigger_Price", "Trigger"}});
  }
  ~AdvisoryTypeRow() override { OVSetLocalizedStringsStandIn({}); }
  testsupport::DeviceTimeZone zone{"Asia/Tokyo"};
};

TEST_F(AdvisoryTypeRow, APriceAlertReadsOutItsPricesAndOtherContentStaysEmpty) {
  auto row = makeTypeRow();
  const std::string alert = R"({"askPrice":"1.2345","bidPrice":"1.2343","triggerPrice":"1.2344","symbolCode":"EURUSD"})";
  row->setTypeModel(type("QUOTATION", alert, 0, 0, "ENABLE"));
  EXPECT_EQ(row->subtitleLabel->text(), "Reached. Ask: 1.2345 Bid: 1.2343 Trigger: 1.2344");
  row->setTypeModel(type("QUOTATION", R"({"askPrice":"NaN","bidPrice":-1,"triggerPrice":"1e308"})", 0, 0, "ENABLE"));
  EXPECT_EQ(row->subtitleLabel->text(), "Reached. Ask: -- Bid: -- Trigger: --") << "no price is drawn as sent";
  row->setTypeModel(type("QUOTATION", "not json", 0, 0, "ENABLE"));
  EXPECT_EQ(row->subtitleLabel->text(), "") << "the reused row drops the alert it showed";
  row->setTypeModel(type("SYSTEM", alert, 0, 0, "ENABLE"));
  EXPECT_EQ(row->subtitleLabel->text(), alert) << "other types show the content as it is";
}

TEST_F(AdvisoryTypeRow, TimeBadgeAndMuteMark) {
  // 14 November 2019, 22:13 in Tokyo.
  const double sent = 1573737180000;
  struct Case {
    double time;
    std::int64_t unread;
    const char* status;
    const char* shownTime;
    bool badge;
    const char* badgeText;
    bool muted;
  };
  const Case cases[] = {
      {sent, 150, "ENABLE", "11/14/2019, 10:13\u00a0PM", true, "150", false},
      {0, 0, "DISABLE", "", false, "", true},
      {sent, -2, "", "11/14/2019, 10:13\u00a0PM", false, "", true},
  };
  auto row = makeTypeRow();
  for (const Case& c : cases) {
    row->setTypeModel(type("SYSTEM", "hello", c.time, c.unread, c.status));
    EXPECT_EQ(row->timeLabel->text(), c.shownTime) << c.time;
    EXPECT_EQ(row->badgeLabel->isHidden(), !c.badge) << c.unread;
    EXPECT_EQ(row->badgeLabel->text(), c.badgeText) << c.unread;
    EXPECT_EQ(row->muteImageView->isHidden(), !c.muted) << c.status;
  }
  EXPECT_EQ(row->titleLabel->text(), "Desc");
  EXPECT_EQ(row->container->frame().origin.x, 12);
  EXPECT_EQ(OVAdvisoryTableViewCell::rowHeight(), 72);
}

// A long type name beside a long time keeps clear of the time and of the mute mark, on the
// narrowest screen too, in both row variants.
TEST_F(AdvisoryTypeRow, ALongNameNeverRunsUnderTheTime) {
  auto t = type("BONUS", "hello", 1573737180000, 3, "DISABLE");
  t->typeDesc = "Bonusnachrichten und Aktionen";
  const std::vector<std::shared_ptr<OVAdvisoryTableViewCell>> rows{
      makeTypeRow(), ui::ReusableView::create<OVAdvisoryCenterTableViewCell>(ui::TableViewCellStyle::Default,
                                                                           OVAdvisoryCenterTableViewCell::cellID())};
  for (const auto& row : rows) {
    row->setTypeModel(t);
    row->setFrame({{0, 0}, {320, 72}});
    row->layoutIfNeeded();
    ASSERT_FALSE(row->muteImageView->isHidden());
    EXPECT_LE(row->titleLabel->frame().maxX(), row->muteImageView->frame().minX());
    EXPECT_LE(row->muteImageView->frame().maxX(), row->timeLabel->frame().minX());
    EXPECT_GE(row->timeLabel->frame().width(), row->timeLabel->sizeThatFits({0, 0}).width - 0.5) << "the time stays whole";
  }
}

// The shipped type names beside the time at 320 points: unmuted, a name takes the mute mark's room
// and shows whole; muted, it still stops before the mark.
TEST_F(AdvisoryTypeRow, AnUnmutedNameTakesTheMuteMarksRoom) {
  const char* names[] = {"Ankündigungen", "Systemnachrichten", "Bonusnachrichten", "システムメッセージ",
                         "ボーナスのお知らせ", "การแจ้งเตือนราคา"};
  for (const char* name : names) {
    for (const char* status : {"ENABLE", "DISABLE"}) {
      SCOPED_TRACE(std::string(name) + " " + status);
      auto t = type("SYSTEM", "hello", 1573737180000, 3, status);
      t->typeDesc = name;
      ui::ScopedMainScreen screen({{320, 568}, 2, {20, 0, 0, 0}});
      auto row = makeTypeRow();
      row->setTypeModel(t);
      row->timeLabel->setText("29.12., 15:05");  // this year's time as a German device shows it
      row->setFrame({{0, 0}, {320, 72}});
      row->layoutIfNeeded();
      EXPECT_LE(row->titleLabel->frame().maxX(), row->timeLabel->frame().minX());
      if (row->muteImageView->isHidden())
        EXPECT_TRUE(testsupport::showsWholeText(*row->titleLabel)) << "at " << row->titleLabel->actualScaleFactor();
      else
        EXPECT_LE(row->titleLabel->frame().maxX(), row->muteImageView->frame().minX());
    }
  }
}

TEST_F(AdvisoryTypeRow, TheCentredVariantHasNoSubtitle) {
  auto row = ui::ReusableView::create<OVAdvisoryCenterTableViewCell>(ui::TableViewCellStyle::Default,
                                                                     OVAdvisoryCenterTableViewCell::cellID());
  row->setTypeModel(type("BONUS", "", 0, 0, "ENABLE"));
  EXPECT_TRUE(row->subtitleLabel->isHidden());
  row->setFrame({{0, 0}, {375, 72}});
  row->layoutIfNeeded();
  EXPECT_EQ(row->iconImageView->frame().center().y, 36) << "centred in the card";
}

}  // namespace
