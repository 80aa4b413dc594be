// The notification rows: the plain and link rows' date with year and seconds and the see-detail
// line only with a link; the price alert's three lines, its time without a year and its market
// link, whose symbol is percent-encoded and which is absent without a symbol.
#include "ADVISORY/VW/OVAdvisoryListTableViewCell.h"
#include "ADVISORY/VW/OVAdvisoryWarningTableViewCell.h"

#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/DeviceTimeZone.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

namespace {

template <class Cell>
std::shared_ptr<Cell> notificationRow() {
  return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
}

std::shared_ptr<OVAdvisoryListModel> notification(std::string content, std::string link = "") {
  auto m = std::make_shared<OVAdvisoryListModel>();
  m->title = "Withdrawal approved";
  m->content = std::move(content);
  m->link = std::move(link);
  m->time = 1573737185000;  // 14 November 2019, 22:13:05 in Tokyo
  return m;
}

class NotificationRows : public ::testing::Test {
 protected:
  NotificationRows() {
    OVSetLocalizedStringsStandIn({{"Message_Reach_Warning_Price", "Reached"},
                                  {"Market_Ask", "Ask"},
                                  {"Market_Bid", "Bid"},
                                  {"Message_Trigger_Price", "Trigger"},
                                  {"Message_SeaDetail", "Details"},
                                  {"Tab_Markets", "Markets"}});
  }
  ~NotificationRows() override { OVSetLocalizedStringsStandIn({}); }
  testsupport::DeviceTimeZone zone{"Asia/Tokyo"};
};

TEST_F(NotificationRows, PlainAndLinkRowsShowTheFullDate) {
  auto plain = notificationRow<OVAdvisoryListTableViewCell>();
  plain->setMsgListModel(notification("Your withdrawal was approved."));
  EXPECT_EQ(plain->timeLabel->text(), "11/14/2019, 10:13\u00a0PM");
  EXPECT_EQ(plain->nameLabel->text(), "Withdrawal approved");
  EXPECT_EQ(plain->descLabel->text(), "Your withdrawal was approved.");
  auto more = notificationRow<OVAdvisoryMoreListTableViewCell>();
  more->setMsgListModel(notification("See the new symbols.", "https://example.com/n"));
  EXPECT_EQ(more->moreLabel->text(), "Details >");
  plain->setMsgListModel(nullptr);
  EXPECT_EQ(plain->nameLabel->text(), "") << "nothing of the earlier notification stays";

  plain->setMsgListModel(notification("Your withdrawal of 100.00 USD was approved and is on its way to your bank."));
  const double first = plain->heightThatFits(375), second = more->heightThatFits(375);
  EXPECT_GT(first, 130) << "the text wraps and the row grows";
  auto page = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, first + second}});
  page->setBackgroundColor(ui::Color::white(0.95));
  plain->setFrame({{0, 0}, {375, first}});
  more->setFrame({{0, first}, {375, second}});
  page->addSubview(plain);
  page->addSubview(more);
  page->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*page, renderPath("notification-rows.png").string(), 2));
}

TEST_F(NotificationRows, APriceAlertReadsOutItsPricesAndLinksToItsSymbol) {
  struct Case {
    std::string content;
    const char* subtitle;
    std::optional<std::string> route;
  } cases[] = {
      {R"({"symbolCode":"EURUSD","askPrice":"1.2345","bidPrice":"1.2343","triggerPrice":"1.2344"})",
       "Reached.\nAsk: 1.2345  Bid: 1.2343\nTrigger: 1.2344", "vuvuz://orv/quotation/detail?symbolCode=EURUSD"},
      {R"({"symbolCode":"US 500&x=1","askPrice":"1","bidPrice":"2","triggerPrice":"3"})",
       "Reached.\nAsk: 1  Bid: 2\nTrigger: 3", "vuvuz://orv/quotation/detail?symbolCode=US%20500%26x%3D1"},
      {R"({"askPrice":"1","bidPrice":"2","triggerPrice":"3"})", "Reached.\nAsk: 1  Bid: 2\nTrigger: 3", std::nullopt},
      {"not json", "Reached.\nAsk:   Bid: \nTrigger: ", std::nullopt},
      {R"({"askPrice":"NaN","bidPrice":"-1","triggerPrice":"1e308"})", "Reached.\nAsk: --  Bid: --\nTrigger: --",
       std::nullopt},
      {R"({"askPrice":1e308,"bidPrice":"abc","triggerPrice":")" + std::string(400, '9') + R"("})",
       "Reached.\nAsk: --  Bid: --\nTrigger: --", std::nullopt},
  };
  auto row = notificationRow<OVAdvisoryWarningTableViewCell>();
  for (const auto& c : cases) {
    row->setModel(notification(c.content));
    ASSERT_TRUE(row->subtitleLabel->attributedText());
    EXPECT_EQ(row->subtitleLabel->attributedText()->string(), c.subtitle);
    EXPECT_EQ(OVAdvisoryWarningTableViewCell::marketRoute(c.content), c.route);
    EXPECT_EQ(row->marketButton->isHidden(), !c.route) << "no symbol, no link";
    EXPECT_EQ(row->timeLabel->text(), "11/14/2019, 10:13\u00a0PM");
  }
  row->setModel(nullptr);
  EXPECT_EQ(row->timeLabel->text(), "11/14/2019, 10:13\u00a0PM") << "no model leaves the row as it was";

  row->setModel(notification(cases[0].content));
  row->setFrame({{0, 0}, {375, 170}});
  row->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*row, renderPath("price-alert-row.png").string(), 2));
}

}  // namespace
