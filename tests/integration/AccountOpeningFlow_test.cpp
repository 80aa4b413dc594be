// The live-account opening against the simulated broker, driven as a person would in a key
// window: a user with no trading account and no e-mail opens "/app/account/open", binds an address
// with the code the broker sends, accepts the agreements, reaches the deposit page and leaves it
// through the quit alert; then the chooser opens a demo account. Each screen is also drawn to a
// PNG (VUVUZ_RENDER_DIR when set) for a person to look at.
#include "CATEGORY/NSString+Money.h"
#include "ScreenFlowFixture.h"

#include "Foundation/WorkInFlight.h"
#include "ACCOUNT/VC/OVApplicationAccountListController.h"
#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "ACCOUNT/VW/OVApplicationAccountListCell.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowDepositView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowEmailView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowProgressView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowProtocolView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowQuitAlert.h"
#include "ACCOUNT/VW/OVTradeActiveLiveReviewSheetView.h"
#include "ACCOUNT/VW/OVTradeOpenDemoFinishedSheetView.h"
#include "BASE/OVApplicationBaseViewController.h"
#include "CATEGORY/NSString+Decimal.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/URLPatternRegistry.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/ML/OVApplicationLeverageModel.h"
#include "TOPUP/API/OVInitialTopupNetService.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using resttest::ScreenFlowTest;
using Flow = OVTradeActiveAccountFlowController;

constexpr const char* kOpener = "81-13800000044";  // no trading account, no e-mail


class AccountOpeningFlowSim : public ScreenFlowTest {
 protected:
  void SetUp() override {
    OVApplicationThemeManager::applyDefaultTheme();  // opaque bars, as the application starts with
    ScreenFlowTest::SetUp();
    m().reset();
    m().openInfo.reset();
  }
  void TearDown() override {
    testsupport::clearListedPopups();
    m().reset();
    m().openInfo.reset();
    ScreenFlowTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  // Signs in as the opener and waits for the session's record (the per-user keys need its id).
  void signInOpener() {
    logIn(kOpener);
    ASSERT_TRUE(waitFor([] {
      auto user = OVCustomerManager::sharedManager().user();
      return user && !user->userId.empty();
    }));
  }
  // Runs the main loop for `seconds` of real time (the slides and the delayed skip).
  static void pause(double seconds) { foundation::RunLoop::main().runFor(seconds); }
  static double page(const Flow& flow) { return flow.scrollView->contentOffset().x / 375; }
  static void tap(const std::shared_ptr<ui::Button>& button) {
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  }
  static std::optional<std::string> hudText() {
    auto top = OVRouter::currentViewController();
    auto hud = top ? ui::ProgressHUD::forView(*top->view()) : nullptr;
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return hud->label()->text();
  }
  static std::vector<std::string> analytics() {
    std::vector<std::string> events;
    for (const auto& line : KitJournal::lines())
      if (line.rfind("attribution.event ", 0) == 0) events.push_back(line.substr(18, line.find(' ', 18) - 18));
    return events;
  }
};

TEST_F(AccountOpeningFlowSim, TheEMailPageBindsTheTrimmedAddressAndMarksARefusedCode) {
  signInOpener();
  OVRouter::openURLString("vuvuz://orv/app/account/open", navigation);
  auto flow = waitForTop<Flow>();
  ASSERT_TRUE(flow) << "the route opens the flow for a user without a live account";
  ASSERT_TRUE(waitFor([&] { return flow->scrollView != nullptr; }));
  pause(0.5);
  ASSERT_EQ(page(*flow), 0) << "no e-mail yet: page 1";
  ASSERT_TRUE(flow->leverages.has_value()) << "the preload kept the broker's options";
  EXPECT_TRUE(std::any_of(flow->leverages->begin(), flow->leverages->end(),
                          [](const auto& option) { return option->proportion == "200"; }));
  auto& emailPage = *flow->emailView;

  // A successful code request shows the mail tip; the flow stays.
  type(*emailPage.emailInputView->textField(), " a b@x.com ");
  tap(emailPage.codeInputView->sendCodeButton());
  ASSERT_TRUE(waitFor([&] { return !emailPage.tipLabel->isHidden(); }));
  EXPECT_FALSE(emailPage.bubbleImageView->isHidden());
  EXPECT_EQ(page(*flow), 0);
  auto& cache = OVCustomerRewardInfoManager::sharedManager();
  ASSERT_TRUE(waitFor([&] { return cache.bonusInfoModel && foundation::workInFlight() == 0; }));
  pause(0.1);
  EXPECT_EQ(flow->bonusLabel->text(),
            "Finish all steps to get " + ov_profitText(cache.bonusInfoModel->openAccountCashBonus))
      << "the banner names the broker's bonus once it is in";
  shot("account-opening-email");

  struct Refusal {
    const char* name;
    std::optional<int> faultCode;  // none: the broker's own answer to a wrong code (630)
  } refusals[] = {{"a wrong code", std::nullopt}, {"code 632", 632}};
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.name);
    if (r.faultCode) control().fault({{"path", "/user/info/update/email"}, {"code", *r.faultCode}, {"msg", "code expired"}});
    emailPage.codeInputView->dismissRedErrorLine();
    emailPage.codeInputView->textField()->setText(r.faultCode ? "888888" : "111111");
    emailPage.p_handleNextButtonStatus();
    tap(emailPage.nextButton);
    ASSERT_TRUE(waitFor([&] { return emailPage.codeInputView->showsRedErrorLine(); }));
    EXPECT_TRUE(hudText().has_value()) << "the broker's message shows";
    EXPECT_EQ(page(*flow), 0);
    control().clearFaults();
    pause(2.2);  // the message goes
  }

  KitJournal::clear();
  control().clearRequests();
  emailPage.codeInputView->textField()->setText("888888");
  tap(emailPage.nextButton);
  ASSERT_TRUE(waitFor([&] { return flow->progressView->currentStep() == 2; }));
  const auto sent = lastRequest("/user/info/update/email").at("params").as_object();
  EXPECT_EQ(sent.at("email"), "ab@x.com");
  EXPECT_EQ(sent.at("newCode"), "888888");
  EXPECT_FALSE(sent.contains("oldCode"));
  pause(0.5);
  EXPECT_EQ(page(*flow), 1);
  const auto events = analytics();
  EXPECT_EQ(events, (std::vector<std::string>{"bindEmailSuccess", "editUserEmail"}));
}

TEST_F(AccountOpeningFlowSim, AUserWithoutAccountsWalksThroughTheFlowLeavesItAndOpensADemoAccount) {
  signInOpener();
  OVRouter::openURLString("vuvuz://orv/app/account/open", navigation);
  auto flow = waitForTop<Flow>();
  ASSERT_TRUE(flow);
  ASSERT_TRUE(waitFor([&] { return flow->scrollView != nullptr; }));
  pause(0.5);
  auto& emailPage = *flow->emailView;
  type(*emailPage.emailInputView->textField(), "opener@example.com");
  type(*emailPage.codeInputView->textField(), "888888");
  emailPage.p_handleNextButtonStatus();
  tap(emailPage.nextButton);
  ASSERT_TRUE(waitFor([&] { return flow->progressView->currentStep() == 2; }));
  pause(0.5);
  shot("account-opening-agreements");

  tap(flow->protocolView->acceptButton);
  // The page turns once the acceptance's answer is in; on a busy machine that may take a while.
  ASSERT_TRUE(waitFor([&] { return page(*flow) == 2; })) << page(*flow);
  EXPECT_EQ(flow->progressView->stepLabel()->text(), "3/3");
  shot("account-opening-deposit");
  {
    // The tip names the offer the deposit screen opens with: the promotion's top tier.
    const OVResponse offer = answer([](auto done) {
      return OVInitialTopupNetService::getActivityDepositInfoWithModelClass(
          OVModelClass::of<OVApplicationTopupActivityInfoModel>(), done);
    });
    const auto promotion = offer.model<OVApplicationTopupActivityInfoModel>();
    ASSERT_TRUE(promotion && promotion->u_topTier());
    const auto& tip = flow->depositView->descLabel->attributedText();
    ASSERT_TRUE(tip) << "no tip";
    for (const std::string& figure : {OVMarketsUtil::currencyString(promotion->u_topTier()->cashReward),
                                      OVMarketsUtil::currencyString(promotion->u_topTier()->money)})
      EXPECT_NE(tip->string().find(figure), std::string::npos) << figure << " not in " << tip->string();
  }

  // The deposit route opens over the flow; coming back shows the same page.
  tap(flow->depositView->nextButton);
  ASSERT_TRUE(waitFor([&] { return navigation->topViewController() != flow && !navigation->isTransitioning(); }));
  navigation->popToViewController(*flow, false);
  ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == flow && !navigation->isTransitioning(); }));
  EXPECT_EQ(page(*flow), 2);

  // Back asks, naming the broker's bonus; give up leaves.
  auto& cache = OVCustomerRewardInfoManager::sharedManager();
  ASSERT_TRUE(waitFor([&] { return cache.bonusInfoModel && !cache.bonusInfoModel->openAccountCashBonus.empty(); }));
  const std::string opening = "$" + mx_decimalNumberString(std::optional<std::string_view>(cache.bonusInfoModel->openAccountCashBonus));
  flow->p_showQuitAlert();
  pause(0.5);
  auto alerts = testsupport::listedPopups<OVTradeActiveAccountFlowQuitAlert>();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0]->giveupButton->currentTitle().value_or("").find(opening), std::string::npos) << alerts[0]->giveupButton->currentTitle().value_or("");
  EXPECT_NE(alerts[0]->subTitleLabel->text().find(opening), std::string::npos);
  shot("account-opening-quit-alert");
  tap(alerts[0]->giveupButton);
  ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == first && !navigation->isTransitioning(); }));

  // The chooser: the demo row opens a demo account; closing its sheet returns to the root.
  m().accountList.clear();
  auto chooser = std::make_shared<OVApplicationAccountListController>();
  chooser->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(chooser, false);
  ASSERT_TRUE(waitFor([&] { return !m().accountList.empty() || !control().requests("/trade/account/list").empty(); }));
  pause(0.3);
  chooser->viewWillAppear(false);
  shot("account-chooser");
  auto demoRow = std::dynamic_pointer_cast<OVApplicationAccountListCell>(chooser->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(demoRow);
  m().accountList.clear();  // as the broker has it for this user: none yet
  tap(demoRow->checkButton());
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVTradeOpenDemoFinishedSheetView>().empty(); }));
  pause(0.5);
  shot("account-demo-opened-sheet");
  auto sheet = testsupport::listedPopups<OVTradeOpenDemoFinishedSheetView>().front();
  tap(sheet->closeButton);
  ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == first && !navigation->isTransitioning(); }));
  EXPECT_EQ(navigation->viewControllers().size(), 1u) << "the stack is at its root";
}

TEST_F(AccountOpeningFlowSim, TheReviewSheetRefreshesTheOpeningInformationAndTheAccountsOnce) {
  signInOpener();
  m().reset();
  control().clearRequests();
  OVTradeAccountManager::showOpenLiveReviewSheet(nullptr);
  ASSERT_TRUE(waitFor([] {
    return !testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().empty() &&
           !control().requests("/trade/account/open/info").empty() && !control().requests("/trade/account/list").empty();
  }));
  pause(0.5);
  EXPECT_EQ(control().requests("/trade/account/open/info").size(), 1u);
  EXPECT_EQ(control().requests("/trade/account/list").size(), 1u);
  shot("account-review-sheet");
}

}  // namespace
