// The account-state gates of the shipped route table against the simulated broker, on a
// navigation stack in a key window: what each guarded route leads each kind of user to. With
// VUVUZ_RENDER_DIR set, the screens and views are also written there as PNG files.
#include "HomeStackFixture.h"

#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "ACCOUNT/VC/OVTradeActiveRealNameFillViewController.h"
#include "ACCOUNT/VW/OVApplicationAccountListCell.h"
#include "WITHDRAW/VC/OVApplicationWithdrawChannelListViewController.h"
#include "Foundation/URLPatternRegistry.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/VC/OVInitialTopupViewController.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/ProgressHUD.h"
#include "CATEGORY/NSString+Common.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"
#include "WITHDRAW/VW/OVApplicationSafeServiceView.h"
#include "support/RenderPath.h"

#include <cstdlib>
#include <filesystem>

namespace {

using resttest::HomeStackTest;

class AccountGates : public HomeStackTest {
 protected:
  // Signs in as that user and waits until the manager knows its accounts and states.
  static void signIn(const std::string& mobile) {
    OVCustomerManager::sharedManager().logout();
    logIn(mobile);
    awaitAccountState();
  }
  // A user of its own, with a demo account only.
  static void signInNewUser() {
    static int next = 0;
    OVCustomerManager::sharedManager().logout();
    registerAndLogIn("81-1391111" + std::to_string(1000 + next++));
    awaitAccountState();
  }
  static void awaitAccountState() {
    ASSERT_TRUE(waitFor([] { return m().openInfo && m().kycInfo && !m().accountList.empty(); }));
    settle();
  }
  // The agreements step's mark for the signed-in user.
  static void acceptAgreements() {
    foundation::UserDefaults::standardUserDefaults().setBool(true, appendUserID(kAcceptProtocolsKey));
  }

  void open(const std::string& path) {
    nav_->popToRootViewController(false);
    settle();
    ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv" + path)) << path;
  }
};

TEST_F(AccountGates, ALiveAccountHolderOnAFreshDeviceGoesStraightToTheWithdrawal) {
  signIn("81-13800000001");
  open("/account/withdrawal");
  // No agreements mark on this device, but the live account was opened with them: past the
  // e-mail and identity gates, the withdrawal guard lists the demo user's two methods.
  EXPECT_TRUE(pushed<OVApplicationWithdrawChannelListViewController>()) << "not sent back through the opening";
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
}

TEST_F(AccountGates, ARejectedIdentityCheckStopsAtTheAlertThatLeadsToTheForm) {
  signIn("81-13800000002");
  acceptAgreements();
  open("/account/withdrawal");
  settle();
  auto alerts = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->content(), OVLocalizedString("Mine_Kyc_To_Withdraw"));
  EXPECT_EQ(nav_->topViewController(), home_) << "the route stopped";
  shot("gate-identity-alert.png");

  alerts[0]->buttons()[1]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(pushed<OVTradeActiveRealNameFillViewController>()) << "the rejected check asks for the form again";
  shot("gate-identity-form.png");
}

TEST_F(AccountGates, AUserWithoutALiveAccountIsLedToOpeningOneAndToThePromotion) {
  signInNewUser();
  open("/account/withdrawal");
  ASSERT_TRUE(pushed<OVTradeActiveAccountFlowController>());
  shot("gate-withdrawal-no-live-account.png");

  open("/app/account/open");
  EXPECT_TRUE(pushed<OVTradeActiveAccountFlowController>());

  open("/app/kyc");
  EXPECT_TRUE(pushed<OVTradeActiveRealNameFillViewController>()) << "no identity check yet";

  open("/account/recharge");
  auto promotion = pushed<OVInitialTopupViewController>();
  ASSERT_TRUE(promotion);
  ASSERT_TRUE(promotion->infoModel());
  EXPECT_EQ(promotion->infoModel()->title, "First deposit bonus");
  EXPECT_TRUE(promotion->hidesBottomBarWhenPushed());
  EXPECT_FALSE(ui::ProgressHUD::forView(*home_->view())) << "the loading HUD is gone";
  shot("gate-recharge-promotion.png");
}

TEST_F(AccountGates, TheDemoEntryAsksForADemoAccount) {
  signInNewUser();
  m().accountList.clear();  // as if its demo account were gone: the broker knows better
  control().clearRequests();
  open("/app/account/open/demo");
  ASSERT_TRUE(waitFor([] { return !control().requests("/trade/account/open").empty(); }));
  EXPECT_EQ(lastRequest("/trade/account/open").at("params").at("accountType"), "DEMO");
}

TEST_F(AccountGates, SignedOutTheGuardedRoutesAskForTheLogIn) {
  for (const char* path : {"/account/withdrawal", "/account/recharge", "/app/account/open", "/app/kyc"}) {
    SCOPED_TRACE(path);
    control().clearRequests();
    open(path);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationLogInController>(nav_->topViewController())) << "the log-in";
    EXPECT_EQ(nav_->viewControllers().size(), 2u) << "the guarded screen never opened";
    EXPECT_TRUE(control().requests("/activity/deposit/info").empty());
    nav_->popToRootViewController(false);
    settle();
  }
}

// The chooser's rows for real accounts, and the banner in both texts.
TEST_F(AccountGates, AccountRowsAndTheSafeBannerAsTheyShow) {
  auto row = [](const OVTradeAccountModel* account, bool demo, const std::string& file) {
    auto cell = ui::ReusableView::create<OVApplicationAccountListCell>(ui::TableViewCellStyle::Default,
                                                                       OVApplicationAccountListCell::cellID());
    cell->updateAccoutModel(account, demo);
    cell->setFrame({{0, 0}, {375, ui::fittingHeight(*cell->contentView(), 375).value_or(120)}});
    cell->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*cell, renderPath(file), 2));
    return cell->checkButton()->currentTitle().value_or("");
  };
  signIn("81-13800000001");
  EXPECT_EQ(row(m().liveAccount(), false, "account-row-live-opened.png"), OVLocalizedString("AccountList_Opened"));
  EXPECT_EQ(row(m().demoAccout(), true, "account-row-demo-opened.png"), OVLocalizedString("AccountList_Opened"));

  signInNewUser();
  EXPECT_EQ(row(m().liveAccount(), false, "account-row-live-not-opened.png"), OVLocalizedString("AccountList_FreeOpen"));
  const OVResponse opened = answer([](OVCompletionClosure d) { m().openMTAccountWithLiveStatus(true, "", d); });
  ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage;
  bool listed = false;
  m().getMTAccountList([&listed](bool, const std::optional<std::string>&) { listed = true; });
  ASSERT_TRUE(waitFor([&] { return listed; }));
  ASSERT_TRUE(m().liveAccount());
  EXPECT_EQ(row(m().liveAccount(), false, "account-row-live-under-review.png"),
            OVLocalizedString("Open_Account_UnderReviewTip"));

  auto screen = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 80}});
  screen->setBackgroundColor(ui::Color::whiteColor());
  auto banner = OVApplicationSafeServiceView::create();
  screen->addSubview(banner);
  EXPECT_TRUE(ui::renderViewToPng(*screen, renderPath("safe-banner-testing.png"), 2));
  foundation::RunLoop::main().runFor(3.2);
  EXPECT_EQ(banner->textLabel->text(), OVLocalizedString("Safe_Trading_Environment"));
  EXPECT_TRUE(ui::renderViewToPng(*screen, renderPath("safe-banner-safe.png"), 2));
}

}  // namespace
