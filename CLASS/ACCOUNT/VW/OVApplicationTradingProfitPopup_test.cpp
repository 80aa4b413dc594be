// The trading profit popup: its texts and their styling, and what each way out does (the deposit
// route only after the popup has gone, the per-user flag only from the do-not-remind button).
#include "ACCOUNT/VW/OVApplicationTradingProfitPopup.h"

#include "CATEGORY/NSString+Common.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/ColorContrast.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PopupTesting.h"
#include "support/RouteRecorder.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

class ProfitPopup : public testsupport::PopupTest {
 protected:
  ProfitPopup() {
    OVSetLocalizedStringsStandIn({{"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}, {"Transcation_Message_Lots", "Lots"},
                                  {"Trade_Profit_SubTitle", "Your equity is %@ now"}});
  }
  ~ProfitPopup() override {
    OVSetLocalizedStringsStandIn({});
    OVTradeAccountManager::shardManager().capitalModel.reset();
  }
  static OVTradePositionModel closed(const char* direction, const char* profit) {
    OVTradePositionModel p;
    p.direction = direction;
    p.volume = "0.3";
    p.symbol = "EURUSD";
    p.profit = profit;
    return p;
  }
  static void equityIs(std::optional<std::string> equity) {
    auto& capital = OVTradeAccountManager::shardManager().capitalModel;
    capital.reset();
    if (!equity) return;
    capital = std::make_shared<OVTradeCapitalModel>();
    capital->equity = *equity;
  }
  testsupport::TemporaryDataRoot dataRoot_;
};

TEST_F(ProfitPopup, TextsNameTheTradeItsProfitAndTheEquity) {
  struct Case {
    const char* direction;
    const char* profit;
    std::optional<std::string> equity;
    const char* top;
    const char* profitText;
    const char* sentence;
  };
  const Case cases[] = {
      {"BUY", "12.5", "1234.567", "Buy 0.30 Lots EURUSD", "+$12.50", "Your equity is $1,234.57 now"},
      {"SELL", "1234.5", "10", "Sell 0.30 Lots EURUSD", "+$1,234.50", "Your equity is $10.00 now"},
      {"", "", std::nullopt, "Sell 0.30 Lots EURUSD", "+--", "Your equity is $0.00 now"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profitText);
    equityIs(c.equity);
    auto popup = OVApplicationTradingProfitPopup::viewWithModel(closed(c.direction, c.profit));
    EXPECT_EQ(popup->topLabel->text(), c.top);
    const auto profit = popup->profitLabel->attributedText();
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->string(), c.profitText);
    const auto subtitle = popup->subtitleLabel->attributedText();
    ASSERT_TRUE(subtitle);
    EXPECT_EQ(subtitle->string(), c.sentence);
    const auto at = subtitle->string().find('$');
    EXPECT_EQ(subtitle->attributesAt(at).underline, ui::UnderlineStyle::Single) << "the equity is underlined";
    const auto highlight = subtitle->attributesAt(at).foregroundColor;
    ASSERT_TRUE(highlight);
    EXPECT_GE(ui::contrastRatio(*highlight, ui::Color::whiteColor()), ui::kTextContrast) << "the equity reads on the white card";
    EXPECT_EQ(subtitle->attributesAt(0).underline, ui::UnderlineStyle::None);
    EXPECT_DOUBLE_EQ(popup->frame().width(), 320);
  }
}

TEST_F(ProfitPopup, SignAndCurrencyStandSmallerThanTheDigits) {
  auto popup = OVApplicationTradingProfitPopup::viewWithModel(closed("BUY", "12.5"));
  const auto profit = popup->profitLabel->attributedText();
  ASSERT_TRUE(profit);
  const auto sign = profit->attributesAt(0).font;
  const auto digits = profit->attributesAt(3).font.value_or(popup->profitLabel->font());
  ASSERT_TRUE(sign);
  EXPECT_DOUBLE_EQ(sign->pointSize, 20);
  EXPECT_DOUBLE_EQ(profit->attributesAt(1).font.value_or(ui::Font{}).pointSize, 20);
  EXPECT_DOUBLE_EQ(digits.pointSize, 36);
}

TEST_F(ProfitPopup, ASentenceWithoutPlaceholderIsShownPlain) {
  OVSetLocalizedStringsStandIn({{"Trade_Profit_SubTitle", "Deposit to keep trading"}});
  equityIs("50");
  auto popup = OVApplicationTradingProfitPopup::viewWithModel(closed("BUY", "1"));
  const auto subtitle = popup->subtitleLabel->attributedText();
  ASSERT_TRUE(subtitle);
  EXPECT_EQ(subtitle->string(), "Deposit to keep trading");
  EXPECT_EQ(subtitle->attributesAt(0).underline, ui::UnderlineStyle::None);
}

TEST_F(ProfitPopup, WaysOut) {
  testsupport::RouteRecorder routes({"vuvuz://orv/account/recharge"});
  const std::string key = appendUserID("kNotShowProfitAlertKey");
  auto& defaults = foundation::UserDefaults::standardUserDefaults();

  auto deposit = OVApplicationTradingProfitPopup::viewWithModel(closed("BUY", "5"));
  deposit->ov_showAlertPopupOn(root);
  finish();
  deposit->p_onDepositAction();
  EXPECT_TRUE(routes.opened.empty()) << "not while the popup is still leaving";
  finish();
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/account/recharge"});
  EXPECT_FALSE(defaults.boolForKey(key));

  auto background = OVApplicationTradingProfitPopup::viewWithModel(closed("BUY", "5"));
  background->ov_showAlertPopupOn(root);
  finish();
  tapBackground();
  EXPECT_FALSE(presenter());
  EXPECT_EQ(routes.opened.size(), 1u);
  EXPECT_FALSE(defaults.boolForKey(key));

  auto decline = OVApplicationTradingProfitPopup::viewWithModel(closed("BUY", "5"));
  decline->ov_showAlertPopupOn(root);
  finish();
  tap(*decline->noTipButton);
  EXPECT_FALSE(presenter());
  EXPECT_TRUE(defaults.boolForKey(key));
  EXPECT_EQ(routes.opened.size(), 1u);
}

}  // namespace
