// The bonus centre's pieces without a back end: the task pills, the rule lists, the fading bar,
// the exchange button, the emphasis of the explanation, the zero texts of each view and the
// record rows (money with two decimals, colours, expiry in the device's time zone).
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardFriendsHelpDetailModel.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/ML/OVCustomerRewardTaskModel.h"
#include "USER/REWARD/VW/OVCustomerRewardCardView.h"
#include "USER/REWARD/VW/OVCustomerRewardFirendsHelpHeader.h"
#include "USER/REWARD/VW/OVCustomerRewardHistoryTableViewCell.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "USER/REWARD/VW/OVCustomerRewardTypeCardView.h"
#include "USER/REWARD/VW/OVCustomerRewardView.h"
#include "USER/REWARD/VW/OVCustomerRewardWithdrawalTableViewCell.h"
#include "UIKit/Application/Window.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/CutLabels.h"
#include "support/ScopedDefaultTimeZone.h"

#include <boost/json.hpp>
#include "UIKit/ColorContrast.h"

#include <gtest/gtest.h>

namespace {

class RewardViews : public ::testing::Test {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Coupons_Status_Received", "Received"},
                                  {"Bonus_Available_Title", "Available bonus"},
                                  {"Bonus_Received", "Bonus received"},
                                  {"Bonus_Redeemed_Times", "Left: %@"},
                                  {"Bonus_My_Got", "My bonus"},
                                  {"Bonus_Transcations_In_Month", "Lots this month"},
                                  {"Bonus_Transcations_In_Month1", "This month"},
                                  {"Transcation_Message_Lots", "lots"},
                                  {"Bonus_Current_Equity_Exchanged", "Stage %@."},
                                  {"Bonus_Expired", "Expired, %@ unused"},
                                  {"Coupons_Available", "Available"},
                                  {"Bonus_Expire_Date", "Expires"}});
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
  static std::shared_ptr<OVCustomerRewardModel> summary(const char* convertible, const char* rest) {
    auto m = std::make_shared<OVCustomerRewardModel>();
    m->convertibleBonus = convertible;
    m->exchangeRestCount = rest;
    return m;
  }
  template <class Cell>
  static std::shared_ptr<Cell> dequeue() {
    static ui::TableView table({{0, 0}, {375, 600}});
    ov_registeCellWith(table, Cell::cellID());
    return std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(Cell::cellID()));
  }
  static ui::Font fontAt(const ui::AttributedString& text, std::string_view part, size_t occurrence = 0) {
    size_t at = text.string().find(part);
    for (size_t i = 0; i < occurrence; ++i) at = text.string().find(part, at + 1);
    return text.attributesAt(at).font.value_or(ui::Font::systemFont(1));
  }
};

TEST_F(RewardViews, TaskStatusesGiveTheirPillsExactly) {
  const struct {
    const char* status;
    int64_t type;
    const char* text;
    const char* colour;
    const char* background;
  } cases[] = {{"INIT", 1, "+$5.00", "5869ff", "E1E9FF"},
               {"FINISH", 3, "Received", "ABABAB", "F5F5F5"},
               {"init", 0, "", "5869ff", "E1E9FF"},
               {"", 0, "", "5869ff", "E1E9FF"}};
  for (const auto& c : cases) {
    OVCustomerRewardTaskModel task;
    task.status = c.status;
    task.reward = "5";
    EXPECT_EQ(task.statusType(), c.type) << c.status;
    EXPECT_EQ(task.statusText(), c.text) << c.status;
    EXPECT_EQ(task.statusBackgroudColor(), ovRewardHex(c.background)) << c.status;
    // The status is the pill's hue, in a tone that reads on the pill.
    EXPECT_GE(ui::contrastRatio(task.statusTextColor(), task.statusBackgroudColor()), ui::kTextContrast) << c.status;
  }
}

TEST_F(RewardViews, RuleListsFillOnlyAtTheirLengths) {
  auto list = [](int n) {
    boost::json::array a;
    for (int i = 1; i <= n; ++i) a.emplace_back("t" + std::to_string(i));
    return a;
  };
  auto nine = OVCustomerRewardRuleModel::initWithArray(list(9));
  EXPECT_EQ(nine->content1, "t1");
  EXPECT_EQ(nine->content7, "t7");
  EXPECT_TRUE(OVCustomerRewardRuleModel::initWithArray(list(6))->isEmpty());
  for (int n : {2, 4}) EXPECT_TRUE(OVCustomerRewardFriendsRuleModel::initWithArray(list(n))->isEmpty()) << n;
  auto three = OVCustomerRewardFriendsRuleModel::initWithArray(list(3));
  EXPECT_EQ(three->content2, "t2");
  boost::json::array mixed = list(7);
  mixed[3] = 4;
  EXPECT_TRUE(OVCustomerRewardRuleModel::initWithArray(mixed)->isEmpty()) << "a non-text entry is no rule";
}

TEST_F(RewardViews, TheBarFadesInAndDarkensFromHalfItsHeight) {
  auto bar = OVCustomerRewardNavigationView::init();
  const double h = bar->frame().height();
  const struct {
    double offset, alpha;
    bool black;
  } cases[] = {{-20, 0, false}, {0, 0, false}, {h / 2 - 0.01, (h / 2 - 0.01) / h, false},
               {h / 2, 0.5, true},  {h, 1, true},     {3 * h, 1, true}};
  for (const auto& c : cases) {
    bar->handle(c.offset);
    EXPECT_NEAR(bar->backgroundColor().alpha, c.alpha, 1e-9) << c.offset;
    EXPECT_EQ(bar->itemsBlack(), c.black) << c.offset;
    EXPECT_EQ(bar->titleLabel->textColor(), c.black ? ui::Color::black() : ui::Color::whiteColor()) << c.offset;
  }
  bar->setBlackStyle(true);
  bar->handle(0);
  EXPECT_TRUE(bar->itemsBlack()) << "black style never turns white";
  bar->setBlackStyle(false);
  EXPECT_TRUE(bar->itemsBlack()) << "until the next offset recolours it";
  bar->handle(0);
  EXPECT_FALSE(bar->itemsBlack());
}

TEST_F(RewardViews, TheExchangeButtonNeedsBothFiguresAboveZero) {
  auto card = OVCustomerRewardCardView::init();
  EXPECT_FALSE(card->exchangeB->isEnabled()) << "no summary";
  const struct {
    const char *convertible, *rest;
    bool enabled;
  } cases[] = {{"0.00", "3", false}, {"12.5", "0", false}, {"12.5", "3", true}, {"", "", false}, {"-1", "3", false}};
  for (const auto& c : cases) {
    card->setModel(summary(c.convertible, c.rest));
    EXPECT_EQ(card->exchangeB->isEnabled(), c.enabled) << c.convertible << " / " << c.rest;
    EXPECT_DOUBLE_EQ(card->exchangeB->alpha(), c.enabled ? 1 : 0.5);
  }
  card->setModel(summary("", ""));
  EXPECT_EQ(card->amountL->attributedText()->string(), "$0.00");
  EXPECT_EQ(card->timeL->attributedText()->string(), "Left: 0");
}

TEST_F(RewardViews, TheExplanationSetsTheFiguresLargeAtTheirFirstOccurrence) {
  OVCustomerRewardModel m;
  m.myBonus = "12.5";
  m.cumulativeHandMonth = "3";
  m.stageMoney = "50";
  const auto text = OVCustomerRewardTypeCardView::myBonusExplanation(&m);
  EXPECT_EQ(text.string(), "My bonus: $12.50\nThis month: 3.00 lots\nStage $50.00.");
  EXPECT_EQ(fontAt(text, "12.50").pointSize, 18);
  EXPECT_EQ(fontAt(text, "3.00 lots").pointSize, 18);
  // Equal figures: only the first occurrence grows.
  m.myBonus = "3";
  const auto same = OVCustomerRewardTypeCardView::myBonusExplanation(&m);
  EXPECT_EQ(same.string(), "My bonus: $3.00\nThis month: 3.00 lots\nStage $50.00.");
  EXPECT_EQ(fontAt(same, "3.00").pointSize, 18);
  EXPECT_NE(fontAt(same, "3.00 lots").pointSize, 18);
}

TEST_F(RewardViews, EachViewHasItsOwnZeroTexts) {
  auto centre = OVCustomerRewardView::init();
  EXPECT_EQ(centre->ownedL->attributedText()->string(), "$0.00\nAvailable bonus");
  centre->setModel(std::make_shared<OVCustomerRewardModel>());
  EXPECT_EQ(centre->receivedL->attributedText()->string(), "$0.00\nBonus received");
  auto card = OVCustomerRewardTypeCardView::init();
  EXPECT_EQ(card->amountL->attributedText()->string(), "$0.00");
  EXPECT_EQ(card->quantityL->attributedText()->string(), "0\nLots this month");
  auto header = OVCustomerRewardFirendsHelpHeader::init();
  EXPECT_EQ(header->amountL->text(), "$0.00");
  EXPECT_EQ(header->quantityL->text(), "0");
  header->setModel(OVCustomerRewardFriendsHelpDetailModel{});
  EXPECT_EQ(header->amountL->text(), "$0.00");
}

TEST_F(RewardViews, ABonusRecordRowReadsItsSignStatusAndExpiry) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const struct {
    const char *money, *status, *surplus;
    const char *amount, *remain;
    ui::Color colour;
  } cases[] = {{"-5", "USABLE", "1", "-$5.00", "Available: $1.00", theme.decreasePriceTextColor},
               {"0", "USABLE", "", "$0.00", "Available: $0.00", theme.increasePriceTextColor},
               {"", "USABLE", "2.5", "--", "Available: $2.50", theme.increasePriceTextColor},
               {"-5", "TIMEOUT", "8", "-$5.00", "Expired, $8.00 unused",
                OVApplicationThemeManager::textToneOn(ovRewardHex("91A4BD"), theme.backgroundColor)}};
  auto cell = dequeue<OVCustomerRewardHistoryTableViewCell>();
  for (const auto& c : cases) {
    auto record = std::make_shared<OVCustomerRewardRecordModel>();
    record->money = c.money;
    record->status = c.status;
    record->surplus = c.surplus;
    record->expireTime = "1700000000000";
    cell->setModel(record);
    EXPECT_EQ(cell->amountL->text(), c.amount) << c.money << " " << c.status;
    EXPECT_EQ(cell->amountL->textColor(), c.colour) << c.money << " " << c.status;
    EXPECT_EQ(cell->descL->text(), c.remain);
    EXPECT_EQ(cell->expireL->text(), "Expires 11/14/2023, 10:13\u00a0PM");
  }
  cell->setModel(nullptr);
  EXPECT_EQ(cell->amountL->text(), "-$5.00") << "no record leaves the labels";
}

// In a long language the expired grant's remainder and its expiry share a narrow row: the remainder
// stays whole, the expiry gives way by shrinking, and neither runs into the other.
TEST_F(RewardViews, AnExpiredRecordsRemainderAndExpiryBothShowWholeOnANarrowRow) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  OVSetLocalizedStringsStandIn({{"Bonus_Expired", "Abgelaufen, %@ ungenutzt"}, {"Bonus_Expire_Date", "Läuft ab"}});
  auto cell = dequeue<OVCustomerRewardHistoryTableViewCell>();
  auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 320, 640});
  window->addSubview(cell);
  cell->setFrame({0, 0, 320, 74});
  auto record = std::make_shared<OVCustomerRewardRecordModel>();
  record->money = "20";
  record->status = "TIMEOUT";
  record->surplus = "8";
  record->expireTime = "1700000000000";
  cell->setModel(record);
  window->layoutIfNeeded();
  EXPECT_EQ(cell->descL->text(), "Abgelaufen, $8.00 ungenutzt");
  EXPECT_TRUE(testsupport::showsWholeText(*cell->descL)) << cell->descL->frame().width();
  EXPECT_TRUE(testsupport::showsWholeText(*cell->expireL)) << cell->expireL->frame().width();
  EXPECT_LE(cell->expireL->frame().maxX(), cell->descL->frame().minX());
  cell->removeFromSuperview();
}

TEST_F(RewardViews, AnExchangeRowShowsTheStatusNotTheServersStatusText) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  auto record = std::make_shared<OVCustomerRewardWithdrawalRecordModel>();
  ASSERT_TRUE(foundation::mapJsonObject(
      boost::json::parse(R"({"createTime":"1700000000000","money":"12.5","status":"SUCCESS","statusText":"Done"})")
          .as_object(),
      *record));
  EXPECT_EQ(record->storedStatusText, "Done");
  auto cell = dequeue<OVCustomerRewardWithdrawalTableViewCell>();
  cell->setModel(record);
  EXPECT_EQ(cell->exchangeTimeL->text(), "11/14/2023");
  EXPECT_EQ(cell->quantityL->text(), "$12.50");
  EXPECT_EQ(cell->statusL->text(), "SUCCESS");
}

}  // namespace
