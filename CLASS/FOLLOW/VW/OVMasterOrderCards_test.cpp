// The published-order card and the open and closed rows as a person sees them: who may copy,
// the figures and their formats, and how pushes reach only the order they concern.
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterHistoryCell.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "FOLLOW/VW/OVMasterOrderDetailHeader.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "FOLLOW/VW/OVMasterTranscationCell.h"

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/CutLabels.h"
#include "support/ManualClock.h"
#include "support/ScopedDefaultTimeZone.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "UIKit/ColorContrast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr double kNowMs = foundation::ManualClock::kDefaultSecondsSince1970 * 1000;

std::shared_ptr<OVMasterFollowListModel> order(const std::string& direction = "BUY") {
  auto o = std::make_shared<OVMasterFollowListModel>();
  o->followOrderId = "FO1";
  o->userId = "20001";
  o->nickname = "Aiko Tanaka";
  o->master = true;
  o->profitPercent = "12.25";
  o->symbol = "EURUSD";
  o->direction = direction;
  o->openPrice = "1.08000";
  o->openTime = std::to_string(static_cast<long long>(kNowMs - 3 * 3600 * 1000));
  o->openVolume = "0.20";
  o->surplusVolume = "0.10";
  o->profitCurrency = "USD";
  o->contractSize = "100000";
  o->askExchangeRate = "1";
  o->bidExchangeRate = "1";
  o->storage = "0";
  o->commission = "0";
  o->profit = "12.5";
  o->followPeopleCount = 8;
  return o;
}

class PublishedOrderViews : public testsupport::ManualClockTest {
 protected:
  PublishedOrderViews() {
    ui::Screen::setMainScreen({});
    OVCustomerManager::sharedManager().reloadForTesting();
  }
  ~PublishedOrderViews() override { OVCustomerManager::sharedManager().reloadForTesting(); }

  static void signIn(const std::string& userId) {
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = userId;
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  template <class Cell>
  std::shared_ptr<Cell> laidOut(double height) {
    auto cell = ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
    cell->setFrame({{0, 0}, {375, height}});
    window->addSubview(cell);
    window->layoutIfNeeded();
    return cell;
  }
  std::shared_ptr<OVMasterHomeFollowCell> card(const std::shared_ptr<OVMasterFollowListModel>& model) {
    auto c = laidOut<OVMasterHomeFollowCell>(OVMasterHomeFollowCell::rowHeight());
    c->setModel(model);
    return c;
  }
  struct OVMasterOrderPushes {
    static void quote(const char* body) { OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(body); }
    static void rate(const char* body) { OVMarketsSocket::sharedInstance().p_onReceivedRateBody(body); }
  };

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
};

// Card ---

TEST_F(PublishedOrderViews, TheCardOffersFollowOnOtherUsersOrdersAndEveryOrderWhenSignedOut) {
  const struct {
    const char* signedIn;  // "" nobody
    const char* publisher;
    bool followShown;
  } cases[] = {{"20001", "20001", false}, {"20001", "20002", true}, {"", "20001", true}};
  for (const auto& c : cases) {
    OVCustomerManager::sharedManager().reloadForTesting();
    if (*c.signedIn) signIn(c.signedIn);
    auto o = order();
    o->userId = c.publisher;
    EXPECT_EQ(!card(o)->followB->isHidden(), c.followShown) << c.signedIn << " / " << c.publisher;
  }
}

TEST_F(PublishedOrderViews, AFollowedCardNeverShowsFollowAndNoWaitsForTheNextModel) {
  auto c = laidOut<OVMasterHomeFollowCell>(OVMasterHomeFollowCell::rowHeight());
  c->setIsFollowed(true);
  c->setModel(order());
  EXPECT_TRUE(c->followB->isHidden()) << "an order the user copied";
  c->setIsFollowed(false);
  EXPECT_TRUE(c->followB->isHidden()) << "NO shows nothing by itself";
  c->setModel(order());
  EXPECT_FALSE(c->followB->isHidden());
  c->setIsFollowed(true);
  EXPECT_TRUE(c->followB->isHidden()) << "YES hides a shown button at once";
}

TEST_F(PublishedOrderViews, TheCardShowsTheFiguresInTheirFormats) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto o = order("SELL");
  o->profit = "-3";
  o->tp = "1.2345";
  auto c = card(o);
  EXPECT_EQ(c->nickNameL->text(), "Aiko Tanaka");
  EXPECT_EQ(c->symbolL->text(), "EURUSD");
  EXPECT_EQ(c->openPriceL->text(), "1.08000");
  EXPECT_EQ(c->lotsL->text(), "0.10") << "the lots still open";
  EXPECT_EQ(c->profitL->text(), "-$3.00");
  EXPECT_EQ(c->profitL->textColor(), theme.titleColor_new) << "the sign is not a colour here";
  EXPECT_EQ(c->typeL->text(), "Sell");
  EXPECT_EQ(c->typeL->textColor(),
            OVApplicationThemeManager::textToneOn(theme.decreasePriceColor, theme.decreasePriceColor.withAlpha(0.1)))
      << "the fall colour's text tone on its own tint";
  EXPECT_EQ(c->typeL->backgroundColor(), theme.decreasePriceColor.withAlpha(0.1));
  EXPECT_EQ(c->sltpL->text(), "--/1.2345");
  EXPECT_EQ(c->followsL->text(), "8");
  EXPECT_EQ(c->openTimeL->text(), "11/14, 7:13\u00a0PM");
  EXPECT_EQ(c->recentlyProfitRateL->text(), "Profit this week +12.25%");
}

TEST_F(PublishedOrderViews, PricesTakeTheirSymbolsDecimalsAsTheTradingScreensWriteThem) {
  const struct {
    const char* tickSize;
    const char* price;
    const char* shown;
  } cases[] = {{"0.01", "2320.5", "2320.50"}, {"0.00001", "1.08", "1.08000"}, {"0.01", "67114.044", "67114.04"},
               {"", "2320.5", "2320.5"},      {"1", "2320.5", "2320.5"},        {"0.01", "", ""},
               {"0.01", "n/a", "n/a"}};
  for (const auto& c : cases) {
    auto o = order();
    o->tickSize = c.tickSize;
    EXPECT_EQ(OVMasterOrderTexts::priceText(*o, c.price), c.shown) << c.tickSize << " " << c.price;
  }
  // The card, like the Trade tab, writes a gold price with two decimals, its stops too.
  auto o = order("SELL");
  o->symbol = "XAUUSD";
  o->tickSize = "0.01";
  o->openPrice = "2320.5";
  o->sl = "2330";
  auto c = card(o);
  EXPECT_EQ(c->openPriceL->text(), "2320.50");
  EXPECT_EQ(c->sltpL->text(), "2330.00/--");
}

TEST_F(PublishedOrderViews, ARowOfFiguresKeepsOneSizeWhenOneOfThemMustShrink) {
  // A pair of long stop levels shrinks the whole row with it, further than short ones do.
  const struct {
    const char* sl;
    const char* tp;
  } cases[] = {{"", ""}, {"63945.56", "74826.56"}};
  double shortSize = 0;
  for (const auto& c : cases) {
    auto o = order();
    o->sl = c.sl;
    o->tp = c.tp;
    auto v = card(o);
    SCOPED_TRACE(v->sltpL->text());
    const double size = v->sltpL->font().pointSize;
    EXPECT_EQ(v->openTimeL->font().pointSize, size);
    EXPECT_EQ(v->followsL->font().pointSize, size);
    if (shortSize == 0) shortSize = size;
    else EXPECT_LT(size, shortSize);
    EXPECT_EQ(v->lotsL->font().pointSize, 15) << "the panel's row has room for its own figures";
  }
}

TEST_F(PublishedOrderViews, TheWeeklyLineOfANonMasterEndsInDashesInTheValueColour) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto o = order();
  o->master = false;
  auto c = card(o);
  const auto line = c->recentlyProfitRateL->attributedText();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->string(), "Profit this week --");
  EXPECT_EQ(line->attributesAt(line->length() - 1).foregroundColor, theme.subTitleColor_new);
  EXPECT_EQ(line->attributesAt(0).foregroundColor, theme.subTitleColor_new_lighter);
}

TEST_F(PublishedOrderViews, TheAgeShowsUpToAWeekAndTheOpenTimeAlways) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  const struct {
    double hoursAgo;
    const char* age;  // nullptr: hidden
    const char* openTime;
  } cases[] = {{3, "3 hours ago", "11/14, 7:13\u00a0PM"}, {24 * 10, nullptr, "11/4, 10:13\u00a0PM"}};
  for (const auto& c : cases) {
    auto o = order();
    o->openTime = std::to_string(static_cast<long long>(kNowMs - c.hoursAgo * 3600 * 1000));
    auto shown = card(o);
    EXPECT_EQ(shown->timeL->isHidden(), c.age == nullptr) << c.hoursAgo;
    if (c.age) {
      EXPECT_EQ(shown->timeL->text(), c.age);
    }
    EXPECT_EQ(shown->openTimeL->text(), c.openTime);
  }
}

TEST_F(PublishedOrderViews, AClosedCardShowsItsTotalAndOpenedLotsAndIgnoresPushes) {
  auto o = order();
  o->alreadyCloseAll = true;
  o->totalCloseProfit = "40";
  auto c = card(o);
  EXPECT_EQ(c->profitL->text(), "+$40.00");
  EXPECT_EQ(c->lotsL->text(), "0.20");
  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.20002","b":"1.20000"})");
  OVMasterOrderPushes::rate(R"({"c":"USD","a":"2","b":"2"})");
  EXPECT_EQ(c->profitL->text(), "+$40.00");
  EXPECT_EQ(o->currentPrice, "") << "the closed order took nothing";
}

TEST_F(PublishedOrderViews, OnlyPushesOfTheOrdersSymbolAndCurrencyReachTheCard) {
  auto o = order();
  auto c = card(o);
  ASSERT_EQ(c->profitL->text(), "+$12.50");
  OVMasterOrderPushes::quote(R"({"s":"GBPUSD","a":"1.30002","b":"1.30000"})");
  OVMasterOrderPushes::rate(R"({"c":"JPY","a":"0.5","b":"0.5"})");
  EXPECT_EQ(c->profitL->text(), "+$12.50");
  EXPECT_EQ(o->currentPrice, "");

  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.08102","b":"1.08100"})");
  EXPECT_EQ(o->currentPrice, "1.08100") << "a buy closes at the bid";
  EXPECT_EQ(c->profitL->text(), "+$10.00") << "0.001 x 0.10 lots x 100000";
  // The same price again recomputes nothing, yet the label is set from the order once more.
  o->profit = "7";
  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.08102","b":"1.08100"})");
  EXPECT_EQ(c->profitL->text(), "+$7.00");
  OVMasterOrderPushes::rate(R"({"c":"USD","a":"2","b":"2"})");
  EXPECT_EQ(c->profitL->text(), "+$20.00") << "a gain converts at the bid rate";
}

// Rows ---

TEST_F(PublishedOrderViews, BothRowsAre192HighAndTheOwnOpenOrderShowsItsAgeForFollow) {
  EXPECT_EQ(OVMasterTranscationCell::rowHeight(), 192);
  EXPECT_EQ(OVMasterHistoryCell::rowHeight(), 192);
  auto row = laidOut<OVMasterTranscationCell>(192);
  const struct {
    const char* signedIn;
    bool own;
  } cases[] = {{"20001", true}, {"20002", false}, {"", false}};
  for (const auto& c : cases) {
    OVCustomerManager::sharedManager().reloadForTesting();
    if (*c.signedIn) signIn(c.signedIn);
    row->setModel(order());
    EXPECT_EQ(row->followB->isHidden(), c.own) << c.signedIn;
    EXPECT_EQ(row->timeL->isHidden(), !c.own) << c.signedIn;
    if (c.own) {
      EXPECT_EQ(row->timeL->text(), "3 hours ago");
    }
  }
}

TEST_F(PublishedOrderViews, RowsSignTheirMoneyAndMarkMissingValues) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  const struct {
    const char* profit;
    const char* shown;
    const char* sl;
    const char* tp;
    const char* sltp;
  } cases[] = {{"0", "$0.00", "", "", "--/--"},
               {"", "--", "1.07", "", "1.07/--"},
               {"-2.5", "-$2.50", "0", "1.1", "0/1.1"}};
  auto open = laidOut<OVMasterTranscationCell>(192);
  for (const auto& c : cases) {
    auto o = order();
    o->profit = c.profit;
    o->sl = c.sl;
    o->tp = c.tp;
    open->setModel(o);
    EXPECT_EQ(open->profitL->text(), c.shown) << c.profit;
    EXPECT_EQ(open->sltpL->text(), c.sltp);
    EXPECT_EQ(open->profitL->textColor(), OVApplicationThemeManager::sharedManager().titleColor);
  }
  EXPECT_EQ(open->openTimeL->text(), "11/14, 7:13\u00a0PM");
  open->setModel(nullptr);
  EXPECT_EQ(open->profitL->text(), "-$2.50") << "nil leaves the texts";

  auto closed = laidOut<OVMasterHistoryCell>(192);
  auto o = order("SELL");
  o->alreadyCloseAll = false;  // the closed row shows the closed figures whatever the flag says
  o->totalCloseProfit = "-20";
  o->totalBonusProfit = "3";
  o->lastCloseTime = std::to_string(static_cast<long long>(kNowMs - 3600 * 1000));
  closed->setModel(o);
  EXPECT_EQ(closed->timeL->text(), "11/14, 7:13\u00a0PM - 11/14, 9:13\u00a0PM");
  EXPECT_EQ(closed->profitL->text(), "-$20.00");
  EXPECT_EQ(closed->bonusL->text(), "+$3.00");
  EXPECT_EQ(closed->typeL->text(), "Sell");
}

// The longest open-to-close span a closed row can show (two-digit hours, two days, both halves of
// the day) stays whole beside the side tag on a phone.
TEST_F(PublishedOrderViews, TheClosedRowsTimeSpanShowsWhole) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  for (const double width : {320.0, 375.0}) {
    auto closed = laidOut<OVMasterHistoryCell>(192);
    closed->setFrame({{0, 0}, {width, 192}});
    auto o = order("SELL");
    o->openTime = std::to_string(static_cast<long long>(kNowMs));
    o->lastCloseTime = std::to_string(static_cast<long long>(kNowMs + 2 * 3600 * 1000));
    closed->setModel(o);
    window->layoutIfNeeded();
    EXPECT_EQ(closed->timeL->text(), "11/14, 10:13\u00a0PM - 11/15, 12:13\u00a0AM");
    EXPECT_TRUE(testsupport::showsWholeText(*closed->timeL)) << width << ": " << closed->timeL->text();
    EXPECT_GE(closed->timeL->frame().minX(), closed->typeL->frame().maxX()) << width;
  }
}

TEST_F(PublishedOrderViews, TheOpenRowFollowsItsOrdersPushesAndTheClosedRowNone) {
  auto open = laidOut<OVMasterTranscationCell>(192);
  auto o = order();
  open->setModel(o);
  OVMasterOrderPushes::quote(R"({"s":"XAUUSD","a":"2000.5","b":"2000"})");
  EXPECT_EQ(open->profitL->text(), "+$12.50");
  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.07902","b":"1.07900"})");
  EXPECT_EQ(open->profitL->text(), "-$10.00");

  auto closedOrder = order();
  closedOrder->alreadyCloseAll = true;
  closedOrder->totalCloseProfit = "5";
  open->setModel(closedOrder);
  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.09002","b":"1.09000"})");
  EXPECT_EQ(open->profitL->text(), "+$5.00") << "an order closed in full ignores the feed";
}

// Detail header ---

TEST_F(PublishedOrderViews, TheDetailShowsTheOrderInTheDevicesTimeAndColoursTheProfitBySign) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = OVMasterOrderDetailHeader::init();
  EXPECT_EQ(header->frame().size, (ui::Size{375, 345}));
  const struct {
    const char* profit;
    bool closed;
    const char* total;
    const char* shown;
    bool rise;
  } cases[] = {{"0", false, "", "$0.00", false},
               {"12.5", false, "", "$12.50", true},
               {"-1", true, "30", "$30.00", true},  // the closed total's own sign
               {"4", true, "-7.5", "-$7.50", false},
               {"", false, "", "--", false}};
  for (const auto& c : cases) {
    auto o = order();
    o->openTime = "86400000";
    o->profit = c.profit;
    o->alreadyCloseAll = c.closed;
    o->totalCloseProfit = c.total;
    o->openMargin = "21.6";
    header->setModel(o);
    EXPECT_EQ(header->amountL->text(), c.shown) << c.profit;
    EXPECT_EQ(header->amountL->textColor(), c.rise ? theme.increasePriceTextColor : theme.decreasePriceTextColor) << c.profit;
  }
  EXPECT_EQ(header->openTimeL->text(), "1/2/1970, 12:00\u00a0AM");
  EXPECT_EQ(header->marginL->text(), "$21.60");
  EXPECT_EQ(header->slL->text(), "--");
  EXPECT_EQ(header->lotsL->text(), "Buy 0.10 lots");
  const auto side = header->lotsL->attributedText()->attributesAt(0).foregroundColor;
  ASSERT_TRUE(side);
  EXPECT_GE(ui::contrastRatio(*side, header->backgroundColor()), ui::kTextContrast) << "the side word reads";
  EXPECT_EQ(header->followersL->text(), "8 copiers");
  header->setModel(nullptr);
  EXPECT_EQ(header->amountL->text(), "--") << "no order changes nothing";
}

TEST_F(PublishedOrderViews, TheDetailFollowsItsOwnSymbolAndCurrencyAndAClosedOrderOnlyItsPrice) {
  auto header = OVMasterOrderDetailHeader::init();
  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.09002","b":"1.09000"})");  // no order yet: ignored
  auto o = order();
  header->setModel(o);
  OVMasterOrderPushes::quote(R"({"s":"GBPUSD","a":"1.30002","b":"1.30000"})");
  OVMasterOrderPushes::rate(R"({"c":"EUR","a":"2","b":"2"})");
  EXPECT_EQ(header->amountL->text(), "$12.50");
  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.08102","b":"1.08100"})");
  EXPECT_EQ(header->currentPriceL->text(), "1.08100");
  EXPECT_EQ(header->amountL->text(), "$10.00");
  OVMasterOrderPushes::rate(R"({"c":"USD","a":"3","b":"3"})");
  EXPECT_EQ(header->amountL->text(), "$30.00");

  EXPECT_EQ(header->currentPriceTitleL->text(), OVLocalizedString("Position_CurrentPrice"));

  // Closed in full: when it closed instead of a price of the moment, and figures that stay.
  testsupport::ScopedDefaultTimeZone utc("UTC");
  auto closed = order();
  closed->alreadyCloseAll = true;
  closed->totalCloseProfit = "5";
  closed->lastCloseTime = "172800000";
  header->setModel(closed);
  EXPECT_EQ(header->currentPriceTitleL->text(), OVLocalizedString("Position_CloseTime"));
  // Written as the open time is: a date of another year carries its year.
  const std::string closedAt = OVMasterOrderTexts::openTimeText("172800000");
  EXPECT_EQ(closedAt, "1/3/1970, 12:00\u00a0AM");
  EXPECT_EQ(header->currentPriceL->text(), closedAt);
  OVMasterOrderPushes::quote(R"({"s":"EURUSD","a":"1.07002","b":"1.07000"})");
  EXPECT_EQ(header->currentPriceL->text(), closedAt);
  EXPECT_EQ(header->amountL->text(), "$5.00") << "the closed total stays";
}

}  // namespace
