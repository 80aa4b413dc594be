#include "MARKETS/VW/OVMarketsSubmitConfirmView.h"
#include "MARKETS/VW/OVMarketsSubmitOrderSuccessView.h"
#include "MARKETS/VW/OVTradeActivePositionSuccessAlert.h"

#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/PopupTesting.h"
#include "support/RouteRecorder.h"
#include "support/WelcomeBonus.h"

#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class OrderSheets : public testsupport::PopupTest {
 protected:
  OrderSheets() {
    OVSetLocalizedStringsStandIn({{"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}, {"Deal_Lot", "Lots"},
                                  {"Deal_Confirm_QuickOpen", "One-tap"}, {"Deal_Confirm_OrderLine", "%@ %@ at %@"},
                                  {"Open_Position_Success_SubTitle", "Deposit now and get up to %@ bonus"},
                                  {"Deal_Success_NotSet", "Not set"}});
  }
  ~OrderSheets() override {
    OVSetLocalizedStringsStandIn({});
    testsupport::forgetWelcomeBonus();
  }
  static std::shared_ptr<OVMarketsSubmitModel> order(int64_t side) {
    return OVMarketsSubmitModel::initWithSymbolCode("EURUSD", side, "1.08500", "0.01", std::nullopt, std::nullopt,
                                                    false, false);
  }
  static void push(const char* body) { OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(body); }
};

TEST_F(OrderSheets, ConfirmationFollowsTheQuoteOfItsSideIntoTheSharedValues) {
  auto buy = order(0);
  int confirmed = 0;
  auto sheet = OVMarketsSubmitConfirmView::showSubmitConfirm(buy, root, [&] { ++confirmed; });
  finish();
  EXPECT_EQ(sheet->infoLabel->text(), "Buy EURUSD at 1.08500");
  push(R"({"s":"EURUSD","t":1,"a":"1.08512","b":"1.08498"})");
  EXPECT_EQ(buy->price, "1.08512");
  EXPECT_EQ(sheet->infoLabel->text(), "Buy EURUSD at 1.08512");
  push(R"({"s":"GBPUSD","t":1,"a":"1.3","b":"1.2"})");
  EXPECT_EQ(buy->price, "1.08512") << "another symbol changes nothing";
  push(R"({"s":"EURUSD","t":2,"a":"1.08530","b":"1.08510"})");
  push(R"({"s":"EURUSD","t":3,"a":"1.08540","b":"1.08520"})");
  EXPECT_EQ(confirmed, 0);
  sheet->p_onConfirmAction();
  EXPECT_EQ(confirmed, 0) << "only once the sheet has gone";
  finish();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(buy->price, "1.08540") << "the third push's price is what the submission sends";
}

TEST_F(OrderSheets, ConfirmationOfASellTakesTheBid) {
  auto sell = order(1);
  auto sheet = OVMarketsSubmitConfirmView::showSubmitConfirm(sell, root, nullptr);
  push(R"({"s":"EURUSD","t":1,"a":"1.08512","b":"1.08498"})");
  EXPECT_EQ(sell->price, "1.08498");
  EXPECT_EQ(sheet->infoLabel->text(), "Sell EURUSD at 1.08498");
}

// The order line is one sentence of the shipped tables, in each language's own words and order.
TEST_F(OrderSheets, ConfirmationLineReadsInTheChosenLanguage) {
  OVSetLocalizedStringsStandIn({});
  const std::pair<const char*, const char*> cases[] = {
      {"en", "Buy EURUSD at 1.08500"},          {"de", "Kaufen EURUSD zu 1.08500"},
      {"ja", "EURUSD を 1.08500 で買い"},       {"th", "ซื้อ EURUSD ที่ราคา 1.08500"},
      {"zh-Hans", "以 1.08500 买入 EURUSD"},    {"ko", "EURUSD 1.08500에 매수"},
  };
  for (const auto& [language, line] : cases) {
    BundleEx::setLanguage(std::string(language));
    auto sheet = OVMarketsSubmitConfirmView::showSubmitConfirm(order(0), root, nullptr);
    finish();
    EXPECT_EQ(sheet->infoLabel->text(), line) << language;
    sheet->ov_dismissPopup();
    finish();
  }
  BundleEx::setLanguage(std::nullopt);
}

TEST_F(OrderSheets, ClosingOrTappingOutsideNeverConfirms) {
  int confirmed = 0;
  auto sheet = OVMarketsSubmitConfirmView::showSubmitConfirm(order(0), root, [&] { ++confirmed; });
  finish();
  sheet->p_onCloseButtonAction();
  finish();
  auto other = OVMarketsSubmitConfirmView::showSubmitConfirm(order(0), root, [&] { ++confirmed; });
  finish();
  tapBackground();
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(presenter());
}

TEST_F(OrderSheets, ConfirmationRowsAndHeight) {
  auto sheet = OVMarketsSubmitConfirmView::showSubmitConfirm(order(0), root, nullptr);
  finish();
  sheet->layoutIfNeeded();
  sheet->tableView->layoutIfNeeded();
  auto lots = sheet->tableView->cellForRowAtIndexPath({0, 0});
  auto quick = sheet->tableView->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(lots && quick);
  EXPECT_EQ(lots->textLabel()->text(), "Lots");
  EXPECT_EQ(lots->detailTextLabel()->text(), "0.01");
  EXPECT_EQ(quick->textLabel()->text(), "One-tap");
  EXPECT_EQ(quick->detailTextLabel()->text(), "");
  EXPECT_EQ(lots->reuseIdentifier(), "identifer-0");
  ASSERT_TRUE(sheet->quickOpenSwitch);
  EXPECT_TRUE(sheet->quickOpenSwitch->isDescendantOf(*quick)) << "only row 1 has the switch";
  EXPECT_DOUBLE_EQ(sheet->frame().height(), 45 + 35 + 80 + 10 + 40 + 15 + 34);
  EXPECT_DOUBLE_EQ(sheet->frame().width(), 375);
}

TEST_F(OrderSheets, FirstPositionAlertNamesTheBonusUnderlined) {
  struct Case {
    std::optional<std::string> bonus;  // none: no summary loaded
    const char* amount;
  };
  for (const Case& c : {Case{"100.00", "$100.00"}, Case{std::nullopt, "$0.00"}, Case{"12.5", "$12.50"}}) {
    if (c.bonus) {
      testsupport::knownWelcomeBonus().firstDepositMaxCashBonus = *c.bonus;
    } else {
      testsupport::forgetWelcomeBonus();
    }
    auto alert = OVTradeActivePositionSuccessAlert::alert();
    const auto text = alert->subtitleLabel->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), std::string("Deposit now and get up to ") + c.amount + " bonus");
    const auto at = text->string().find(c.amount);
    const auto marked = text->attributesAt(at);
    EXPECT_EQ(marked.underline, ui::UnderlineStyle::Single) << c.amount;
    ASSERT_TRUE(marked.foregroundColor);
    EXPECT_GE(ui::contrastRatio(*marked.foregroundColor, ui::Color::whiteColor()), ui::kTextContrast) << "the bonus reads on white";
    EXPECT_EQ(text->attributesAt(0).underline, ui::UnderlineStyle::None) << "the rest keeps the label's look";
    EXPECT_DOUBLE_EQ(alert->frame().width(), 315);
  }
}

TEST_F(OrderSheets, FirstPositionAlertOrderButtonOpensTradeAndPopsTheOldStackLater) {
  auto nav = std::make_shared<ui::NavigationController>(make("symbols"));
  show(nav);
  nav->pushViewController(make("detail"), false);
  finish();
  testsupport::RouteRecorder routes({"vuvuz://orv/app/main"});
  const auto& opened = routes.opened;
  auto alert = OVTradeActivePositionSuccessAlert::alert();
  alert->ov_showAlertPopupOn(nav->topViewController());
  finish();
  alert->p_onOrderAction();
  // The route opens once the alert has gone.
  for (int i = 0; i < 40 && opened.empty(); ++i) advance(0.05);
  EXPECT_EQ(opened, std::vector<std::string>{"vuvuz://orv/app/main?tab=trade&type=hold"});
  advance(0.4);
  EXPECT_EQ(nav->viewControllers().size(), 2u) << "not yet";
  advance(0.2);
  finish();
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "half a second later the stack is back at its root";
}

TEST_F(OrderSheets, SuccessViewListsTheOrder) {
  auto placed = order(1);
  placed->stopLoss = "1.09";
  placed->enableStopLoss = false;
  placed->takeProfit = "1.07";
  placed->enableTakeProfit = true;
  auto view = OVMarketsSubmitOrderSuccessView::showSubmitSuccess(placed, true, false, root, nullptr);
  EXPECT_EQ(view->rowTexts(1).second, "SELL");
  EXPECT_EQ(view->rowTexts(2).second, "1.08500");
  EXPECT_EQ(view->rowTexts(4).second, "Not set") << "a switched-off stop reads by its switch";
  EXPECT_EQ(view->rowTexts(5).second, "1.07");
  ASSERT_TRUE(view->publishButton);
  view->publishCompleted();
  EXPECT_FALSE(view->publishButton->isEnabled());

  placed->isPending = true;
  placed->pendingPrice = "1.05";
  auto pending = OVMarketsSubmitOrderSuccessView::showSubmitSuccess(placed, true, false, root, nullptr);
  EXPECT_EQ(pending->rowTexts(2).second, "1.05");
  EXPECT_FALSE(pending->publishButton) << "a pending order is not published";
}

}  // namespace
