// The deposit promotion end to end against the simulated broker: a user with a promotion opens
// the deposit route, picks a tier and a pay method, deposits into the form in promotion mode and
// leaves it through its popup; a deposit-arrived link shows its popup only from a notification.
// With VUVUZ_RENDER_DIR set, the screens are also written there as PNG files.
#include "HomeStackFixture.h"

#include "ACCOUNT/ML/OVApplicationArriveDepositInfoModel.h"
#include "ACCOUNT/VW/OVApplicationArriveDepositPopup.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/VC/OVApplicationTopupViewController.h"
#include "TOPUP/VC/OVInitialTopupQuitAlert.h"
#include "TOPUP/VC/OVInitialTopupViewController.h"
#include "TOPUP/VW/OVInitialTopupBottomView.h"
#include "TOPUP/VW/OVInitialTopupHeaderView.h"
#include "TOPUP/VW/OVInitialTopupStarterCreditView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

using resttest::HomeStackTest;

class DepositPromotion : public HomeStackTest {
 protected:
  template <class Screen>
  std::shared_ptr<Screen> top() {
    std::shared_ptr<Screen> screen;
    waitFor([&] { return (screen = std::dynamic_pointer_cast<Screen>(nav_->topViewController())) != nullptr; });
    settle();
    return screen;
  }
  static void finish() {
    for (int i = 0; i < 20; ++i) settle();
  }
};

TEST_F(DepositPromotion, TierMethodDepositAndLeave) {
  logIn("81-13800000004");
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/account/recharge"));
  auto page = top<OVInitialTopupViewController>();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->infoModel()->u_depositBonus.size(), 3u);
  shot("promotion-page.png");

  auto tier = std::dynamic_pointer_cast<OVInitialTopupStarterCreditView>(page->headerView->contentView->viewWithTag(1001));
  ASSERT_TRUE(tier);
  tier->p_tapAction();
  page->didSelectRowAtIndexPath(*page->tableView(), ui::IndexPath{1, 1});
  settle();
  EXPECT_EQ(page->selectPayMethodModel()->channelId, 202);
  // 500 tier: cash 60 + 500 × 2 % = 70; cash back 500 × 0.02 = 10.
  EXPECT_EQ(page->bottomView->cashL->text(), OVLocalizedString("Bonus_Cash_Bonus") + ": +$70.00");
  EXPECT_EQ(page->bottomView->amountL->text(), "$500.00");
  shot("promotion-page-500.png");

  page->bottomView->depositB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto form = top<OVApplicationTopupViewController>();
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isActivityDeposit);
  EXPECT_EQ(form->model()->money, "500");
  shot("promotion-form.png");

  EXPECT_FALSE(form->navigationShouldPopOnBackButton());
  finish();
  auto alerts = testsupport::listedPopups<OVInitialTopupQuitAlert>();
  ASSERT_EQ(alerts.size(), 1u);
  shot("promotion-leave.png");
  alerts[0]->quitB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(top<OVInitialTopupViewController>()) << "give up leaves the form";
}

TEST_F(DepositPromotion, TheArrivedPopupComesOnlyFromANotification) {
  logIn("81-13800000004");
  settle();
  const std::string link = "vuvuz://orv/deposit/arrived?cashBonus=50";
  ASSERT_TRUE(OVRouter::openURLStringFromSource(link, OVRouteSource::outsideLink));
  finish();
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationArriveDepositPopup>().empty()) << "an outside link opens nothing";

  ASSERT_TRUE(OVRouter::openURLStringFromSource(link, OVRouteSource::remoteNotification));
  finish();
  auto popups = testsupport::listedPopups<OVApplicationArriveDepositPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->model->cashBonus, "50");
  shot("deposit-arrived.png");
}

}  // namespace
