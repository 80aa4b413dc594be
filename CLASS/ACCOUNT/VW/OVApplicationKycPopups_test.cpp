// The two identity-verification popups: how each may be closed, the bonus amount the leave popup
// names, and where giving up leaves the user.
#include "ACCOUNT/VW/OVApplicationKycQuitPopup.h"
#include "ACCOUNT/VW/OVApplicationKycSuccessPopup.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

namespace {

class KycPopups : public testsupport::PopupTest {
 protected:
  KycPopups() {
    OVSetLocalizedStringsStandIn({{"Bonus_Cash_Bonus", "Cash bonus"},
                                  {"Btn_Giveup", "Give up"},
                                  {"Open_Account_Flow_Quit_Giveup", "Give up %1$@? %1$@"},
                                  {"Mine_Complete_Get_Bonus", "Complete it to get %@"}});
  }
  ~KycPopups() override {
    OVSetLocalizedStringsStandIn({});
    OVTradeAccountManager::shardManager().kycInfo.reset();
  }
  static void bonus(std::optional<std::string> amount) {
    auto& record = OVTradeAccountManager::shardManager().kycInfo;
    record.reset();
    if (!amount) return;
    record = OVApplicationKycInfoModel{};
    record->bonus = *amount;
  }
};

TEST_F(KycPopups, OnlyTheConfirmButtonClosesTheSuccessPopup) {
  auto popup = OVBasePopup::create<OVApplicationKycSuccessPopup>();
  EXPECT_DOUBLE_EQ(popup->frame().width(), 286);
  popup->ov_showAlertPopupOn(root);
  finish();
  tapBackground();
  EXPECT_TRUE(presenter()) << "a background tap does nothing";
  tap(*popup->button);
  EXPECT_FALSE(presenter());
}

TEST_F(KycPopups, TheLeavePopupNamesTheBonusAsMoney) {
  struct Case {
    std::optional<std::string> bonus;
    const char* amount;
  } cases[] = {{"50.10", "$50.10"}, {"100.00", "$100.00"}, {"0.5", "$0.50"}, {"", "$0.00"}, {std::nullopt, "$0.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    bonus(c.bonus);
    auto popup = OVBasePopup::create<OVApplicationKycQuitPopup>();
    EXPECT_DOUBLE_EQ(popup->frame().width(), 315);
    EXPECT_EQ(popup->giveupButton->currentTitle(), std::string("Give up ") + c.amount);
    EXPECT_EQ(popup->subTitleLabel->attributedText()->string(), std::string("\u2022 Complete it to get ") + c.amount + " Cash bonus");
  }
  // The bonus phrase is coloured at its first occurrence only, even when the text repeats it.
  bonus("20");
  auto popup = OVBasePopup::create<OVApplicationKycQuitPopup>();
  const auto& title = *popup->titleLabel->attributedText();
  EXPECT_EQ(title.string(), "Give up $20.00 Cash bonus? $20.00 Cash bonus");
  const auto first = title.attributesAt(8);
  const auto second = title.attributesAt(title.string().size() - 3);
  EXPECT_NE(first.foregroundColor, second.foregroundColor);
}

TEST_F(KycPopups, ABackgroundTapOrContinueKeepsTheUserOnTheForm) {
  bonus("50");
  for (int i = 0; i < 2; ++i) {
    auto popup = OVBasePopup::create<OVApplicationKycQuitPopup>();
    popup->ov_showAlertPopupOn(root);
    finish();
    if (i == 0) tapBackground();
    else tap(*popup->continueButton);
    EXPECT_FALSE(presenter());
  }
}

TEST_F(KycPopups, GivingUpClosesThePopupAndThenReturnsTheStackToItsRoot) {
  auto base = make("base");
  auto navigation = std::make_shared<ui::NavigationController>(base);
  show(navigation);
  auto first = make("first");
  auto form = make("form");
  navigation->pushViewController(first, false);
  navigation->pushViewController(form, false);
  finish();
  auto popup = OVBasePopup::create<OVApplicationKycQuitPopup>();
  popup->ov_showAlertPopupOn(form);
  finish();
  ASSERT_TRUE(form->presentedViewController());
  popup->giveupButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(navigation->viewControllers().size(), 3u) << "the stack waits for the popup to close";
  finish();
  finish();
  EXPECT_FALSE(form->presentedViewController());
  EXPECT_EQ(navigation->topViewController(), base);
}

}  // namespace
