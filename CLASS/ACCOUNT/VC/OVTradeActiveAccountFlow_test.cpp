// The live-account opening flow on the manual clock, with the trading-account manager's state set
// by hand and the REST base on a closed port (every preload fails, as it may on a device): which
// page the flow opens on, every way out, the pages' own checks, and the quit alert's countdown and
// texts. Flows that need the back end's answers are in the integration tests.
#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"

#include "ACCOUNT/VW/OVTradeActiveAccountFlowDepositView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowEmailView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowProgressView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowProtocolView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowQuitAlert.h"
#include "BASE/OVApplicationBaseViewController.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Text/LinkLabel.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/TemporaryDataRoot.h"
#include "support/TouchDriver.h"
#include "support/WelcomeBonus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// The welcome-bonus summary the popups read, set by hand.
void knownBonus(const char* opening, const char* total) {
  auto& bonus = testsupport::knownWelcomeBonus();
  bonus.openAccountCashBonus = opening;
  bonus.totalWelcomeBonus = total;
}
void forgetBonus() { testsupport::forgetWelcomeBonus(); }

using Flow = OVTradeActiveAccountFlowController;
using QuitAlert = OVTradeActiveAccountFlowQuitAlert;

class AccountOpeningFlow : public testsupport::ControllerTest {
 protected:
  AccountOpeningFlow() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({{"Bonus_Cash_Bonus", "Cash Bonus"},
                                  {"Btn_Giveup", "Give up"},
                                  {"Open_Account_Flow_Finish_Get", "Finish to get %@"},
                                  {"Open_Account_Flow_Quit_Time", "Ends in %@"},
                                  {"Open_Account_Flow_Quit_Giveup", "Give up your %@?"},
                                  {"Open_Account_Flow_Quit_Desc1", "%@ steps left to your %@"},
                                  {"Open_Account_Flow_Quit_Desc2", "Up to %@ waits"}});
    testsupport::clearListedPopups();
    forgetBonus();
    m().openInfo.reset();
    m().accountList.clear();
    first = std::make_shared<OVApplicationBaseViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(first);
    show(navigation);
  }
  ~AccountOpeningFlow() override {
    testsupport::clearListedPopups();
    forgetBonus();
    m().openInfo.reset();
    m().accountList.clear();
    OVSetLocalizedStringsStandIn({});
    OVCustomerManager::sharedManager().updateUserInfo(nullptr);
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  static void signInAs(const std::string& userId) {
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = userId;
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  static void bindEmail(const std::string& email) {
    OVTradeOpenAccountInfoModel info;
    info.email = email;
    m().openInfo = info;
  }
  static void acceptAgreements(bool accepted) {
    auto& defaults = foundation::UserDefaults::standardUserDefaults();
    if (accepted) defaults.setBool(true, "kAcceptProtocolsKey_123");
    else defaults.removeObjectForKey("kAcceptProtocolsKey_123");
  }

  // Pushes a flow and waits until both preloads have failed and its pages stand.
  std::shared_ptr<Flow> openFlow() {
    auto flow = std::make_shared<Flow>();
    flow->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(flow, false);
    settle();
    EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return flow->scrollView != nullptr; }, 10))
        << "the pages are built once both preloads have answered";
    flow->view()->layoutIfNeeded();
    return flow;
  }
  // The skip and every slide run to their end.
  void finish() {
    advance(Flow::kSkipDelay);
    settle();
    advance(1);
    settle();
  }
  static double page(const Flow& flow) { return flow.scrollView->contentOffset().x / 375; }
  size_t alerts() const { return testsupport::listedPopups<QuitAlert>().size(); }
  std::shared_ptr<QuitAlert> lastAlert() const {
    auto all = testsupport::listedPopups<QuitAlert>();
    return all.empty() ? nullptr : all.back();
  }
  static std::string warning(OVApplicationNomalInputView& row) {
    return row.warnMsgLabel()->isHidden() ? "" : row.warnMsgLabel()->text();
  }

  testsupport::TemporaryDataRoot dataRoot;
  ui::ViewControllerPtr first;
  std::shared_ptr<ui::NavigationController> navigation;
};

// Progress bar ------------------------------------------------------------------------------------

TEST_F(AccountOpeningFlow, TheProgressBarSpreadsItsSegmentsAndOnlyMovesForwardToTheLast) {
  auto bar = OVTradeActiveAccountFlowProgressView::viewWithSteps(3, 1);
  EXPECT_EQ(bar->frame(), (ui::Rect{0, 0, 375, 27}));
  const double xs[] = {20, 135.6667, 251.3333};
  for (int step = 1; step <= 3; ++step) {
    auto item = bar->itemForStep(step);
    ASSERT_TRUE(item) << step;
    EXPECT_NEAR(item->frame().origin.x, xs[step - 1], 1e-3) << step;
    EXPECT_NEAR(item->frame().width(), 103.6667, 1e-3) << step;
    EXPECT_EQ(item->frame().origin.y, 25);
    EXPECT_EQ(item->filled, step == 1) << "only the first segment starts filled";
  }
  EXPECT_NEAR(bar->itemForStep(3)->frame().maxX(), 355, 1e-9);
  EXPECT_EQ(bar->stepLabel()->text(), "1/3");
  for (const char* expected : {"2/3", "3/3", "3/3"}) {
    bar->next();
    EXPECT_EQ(bar->stepLabel()->text(), expected);
  }
  EXPECT_EQ(bar->currentStep(), 3);
  EXPECT_TRUE(bar->itemForStep(2)->filled && bar->itemForStep(3)->filled);

  auto beyond = OVTradeActiveAccountFlowProgressView::viewWithSteps(3, 5);
  for (int step = 1; step <= 3; ++step) EXPECT_TRUE(beyond->itemForStep(step)->filled) << step;
}

// Opening -----------------------------------------------------------------------------------------

TEST_F(AccountOpeningFlow, StepsAlreadyDoneAreSkippedAQuarterSecondAfterThePagesStand) {
  struct Case {
    const char* name;
    std::optional<std::string> email;  // none: no opening information at all
    bool accepted;
    double page;
    const char* counter;
  } cases[] = {
      {"bound e-mail and accepted agreements", "a@b.c", true, 2, "3/3"},
      {"bound e-mail only", "a@b.c", false, 1, "2/3"},
      {"no e-mail, though accepted before", "", true, 0, "1/3"},
      {"no opening information", std::nullopt, true, 0, "1/3"},
  };
  signInAs("123");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.email) bindEmail(*c.email);
    else m().openInfo.reset();
    acceptAgreements(c.accepted);
    auto flow = openFlow();
    EXPECT_EQ(page(*flow), 0) << "nothing moves before the delay";
    EXPECT_FALSE(flow->scrollView->isScrollEnabled()) << "the user cannot drag the pages";
    finish();
    EXPECT_EQ(page(*flow), c.page);
    EXPECT_EQ(flow->progressView->stepLabel()->text(), c.counter);
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(AccountOpeningFlow, WithoutAnEMailTheAgreementsMustBeAcceptedAgainAfterBinding) {
  signInAs("123");
  acceptAgreements(true);
  auto flow = openFlow();
  finish();
  ASSERT_EQ(page(*flow), 0);
  flow->emailView->block();  // what a successful binding calls
  finish();
  EXPECT_EQ(page(*flow), 1);
  EXPECT_EQ(flow->progressView->stepLabel()->text(), "2/3");
  flow->protocolView->acceptButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  finish();
  EXPECT_EQ(page(*flow), 2);
  EXPECT_EQ(flow->progressView->stepLabel()->text(), "3/3");
}

// Leaving -----------------------------------------------------------------------------------------

TEST_F(AccountOpeningFlow, EveryWayOutAsksWithANewAlertAndOnlyGiveUpLeaves) {
  signInAs("123");
  bindEmail("a@b.c");
  auto flow = openFlow();
  finish();
  ASSERT_EQ(page(*flow), 1) << "on the agreements page, whose Cancel is one way out";
  testsupport::TouchDriver finger(window->touchDispatcher(), clock());

  struct Way {
    const char* name;
    std::function<void()> act;
    bool asks;
  } ways[] = {
      {"the back button",
       [&] {
         std::static_pointer_cast<ui::Button>(flow->navigationItem()->leftBarButtonItem()->customView())
             ->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
       },
       true},
      {"a pan of 150 pt/s right with 50 pt/s down", [&] { finger.pan({60, 500}, {105, 515}, 0.3); }, true},
      {"Cancel on the agreements page",
       [&] { flow->protocolView->cancelButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside); }, true},
      {"a pan of 80 pt/s right", [&] { finger.pan({60, 500}, {84, 500}, 0.3); }, false},
  };
  std::shared_ptr<QuitAlert> previous;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const size_t before = alerts();
    way.act();
    settle();
    advance(1);
    settle();
    EXPECT_EQ(alerts(), before + (way.asks ? 1 : 0));
    EXPECT_EQ(navigation->topViewController(), flow) << "the flow stays";
    if (!way.asks) continue;
    EXPECT_NE(lastAlert(), previous) << "each way out makes a new alert";
    previous = lastAlert();
    previous->continueButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    advance(1);
    settle();
    EXPECT_EQ(page(*flow), 1) << "continue keeps the page";
  }

  flow->protocolView->cancelButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto alert = lastAlert();
  ASSERT_TRUE(alert);
  alert->giveupButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(navigation->topViewController(), flow) << "not before the alert has closed";
  for (int i = 0; i < 3; ++i) {
    advance(1);
    settle();
  }
  EXPECT_EQ(navigation->topViewController(), first) << "give up pops exactly the flow";
}

TEST_F(AccountOpeningFlow, AScreenOpenedOverTheFlowReturnsToTheSamePageAndTheSwipeStillAsks) {
  signInAs("123");
  bindEmail("a@b.c");
  acceptAgreements(true);
  auto flow = openFlow();
  finish();
  ASSERT_EQ(page(*flow), 2);
  navigation->pushViewController(std::make_shared<OVApplicationBaseViewController>(), false);
  settle();
  EXPECT_NE(navigation->fullScreenPopGestureRecognizer()->delegate().get(),
            static_cast<ui::GestureRecognizerDelegate*>(flow.get()))
      << "covered, the flow no longer answers the swipe";
  navigation->popViewController(false);
  settle();
  EXPECT_EQ(page(*flow), 2);
  EXPECT_EQ(navigation->fullScreenPopGestureRecognizer()->delegate().get(),
            static_cast<ui::GestureRecognizerDelegate*>(flow.get()));
}

// E-mail page -------------------------------------------------------------------------------------

TEST_F(AccountOpeningFlow, TheEMailPageChecksBeforeItSendsAnything) {
  auto page1 = OVTradeActiveAccountFlowEmailView::create();
  first->view()->addSubview(page1);
  auto& email = *page1->emailInputView->textField();
  auto& code = *page1->codeInputView->textField();
  struct Case {
    const char* address;
    const char* code;
    bool nextEnabled;
    const char* emailWarning;
    const char* codeWarning;
  } cases[] = {
      {"", "1234", false, "", ""},
      {"a@b.c", "", false, "", ""},
      {"abc", "1234", true, "Email_Msg_Invalid", ""},
      {"a@b.c", "12", true, "", "Login_Msg_CodeLength_Min"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " / " + c.code);
    page1->emailInputView->dismissWarnMessage();
    page1->codeInputView->dismissWarnMessage();
    email.setText(c.address);
    code.setText(c.code);
    page1->p_handleNextButtonStatus();
    EXPECT_EQ(page1->nextButton->isEnabled(), c.nextEnabled);
    if (page1->nextButton->isEnabled()) page1->nextButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(warning(*page1->emailInputView), c.emailWarning);
    EXPECT_EQ(warning(*page1->codeInputView), c.codeWarning);
    EXPECT_FALSE(ui::ProgressHUD::forView(*first->view())) << "nothing is sent";
  }
}

// Agreements page ---------------------------------------------------------------------------------

TEST_F(AccountOpeningFlow, AcceptStoresTheFlagForTheUserBeforeTheFlowMovesOnAndCancelStoresNothing) {
  signInAs("123");
  auto agreements = OVTradeActiveAccountFlowProtocolView::create();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  int cancelled = 0;
  agreements->cancelBlock = [&] { ++cancelled; };
  agreements->cancelButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(defaults.objectForKey("kAcceptProtocolsKey_123")) << "cancel stores nothing";

  bool storedWhenTold = false;
  agreements->block = [&] {
    // A store opened on the file reads it: the flag was flushed before the flow heard of it.
    foundation::UserDefaults onDisk(foundation::UserDefaults::standardFilePath());
    storedWhenTold = onDisk.boolForKey("kAcceptProtocolsKey_123") && OVTradeActiveAccountFlowProtocolView::hasAccepted();
  };
  agreements->acceptButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(storedWhenTold);
  EXPECT_FALSE(defaults.objectForKey("kAcceptProtocolsKey_UNLOGIN"));
}

TEST_F(AccountOpeningFlow, EachDocumentLinkCoversItsOwnTitleEvenInsideAnEarlierOne) {
  // The first title contains the fifth: a link on the first match would open the wrong page.
  OVSetLocalizedStringsStandIn({{"Open_Agreement_ClentAgreement", "Client Agreement and Risk"},
                                {"Open_Agreement_RiskDisclosureNotice", "Risk"}});
  ::setenv("VUVUZ_LEGAL_DOMAIN", "https://legal.example", 1);
  auto agreements = OVTradeActiveAccountFlowProtocolView::create();
  ::unsetenv("VUVUZ_LEGAL_DOMAIN");
  const std::string text = agreements->protocolLabel->text();
  std::string expected;
  for (const auto& [title, address] : agreements->dataSource()) expected += title + "\n\n";
  EXPECT_EQ(text, expected) << "the eight titles in order, each followed by an empty line";

  const auto links = agreements->protocolLabel->links();
  ASSERT_EQ(links.size(), 8u);
  const char* paths[] = {"client", "cookie", "conditions", "execution", "risk", "conflicts", "responsibly", "statement"};
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(paths[i]);
    EXPECT_EQ(links[i].url, std::string("https://legal.example/protocol/") + paths[i] + ".html");
    EXPECT_EQ(text.substr(links[i].range.location, links[i].range.length), agreements->dataSource()[i].first);
  }
  EXPECT_GT(links[4].range.location, links[0].range.end()) << "the fifth link stands on its own title";

  first->view()->addSubview(agreements);
  agreements->protocolLabel->linkTapHandler(links[4]);
  settle();
  auto browser = std::dynamic_pointer_cast<OVBrowerController>(navigation->topViewController());
  ASSERT_TRUE(browser) << "the document opens in the in-app browser";
  EXPECT_TRUE(browser->hidesBottomBarWhenPushed());
}

// Quit alert --------------------------------------------------------------------------------------

TEST_F(AccountOpeningFlow, TheCountdownRunsFromTheRegistrationInWindowsOf48Hours) {
  signInAs("123");
  struct Case {
    const char* name;
    std::optional<double> registeredAgo;  // seconds before now; none: not stored
    const char* firstTick;
  } cases[] = {
      {"registered an hour ago", 3600, "Ends in 46:59:59"},
      {"registered exactly 48 hours ago", 172800, "Ends in 47:59:59"},
      {"registered 50 hours ago", 180000, "Ends in 45:59:59"},
      // -99.5 s truncates to -99, not -100.
      {"registered 100 s ahead", -100, "Ends in 48:01:38"},
      {"no registration time", std::nullopt, "Ends in 47:59:59"},
  };
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored in whole seconds; the alert then reads the clock half a second later.
    const double wall = clock().secondsSince1970();
    advance(std::ceil(wall) - wall + 0.5);
    if (c.registeredAgo)
      defaults.setObject(std::to_string(int64_t(std::ceil(wall)) - int64_t(*c.registeredAgo)), "kRegisterSuccessTimeKey_123");
    else defaults.removeObjectForKey("kRegisterSuccessTimeKey_123");
    auto alert = OVBasePopup::create<QuitAlert>();
    settle();
    advance(0.01);
    EXPECT_EQ(alert->countDownLabel->text(), c.firstTick);
  }

  {
    SCOPED_TRACE("registered elsewhere: a later alert goes on counting to the first one's end");
    const double wall = clock().secondsSince1970();
    advance(std::ceil(wall) - wall + 0.5);
    defaults.removeObjectForKey("kRegisterSuccessTimeKey_123");
    auto first = OVBasePopup::create<QuitAlert>();
    settle();
    advance(0.01);
    EXPECT_EQ(first->countDownLabel->text(), "Ends in 47:59:59");
    first.reset();
    advance(10);
    auto later = OVBasePopup::create<QuitAlert>();
    settle();
    advance(0.01);
    EXPECT_EQ(later->countDownLabel->text(), "Ends in 47:59:49");
  }

  defaults.removeObjectForKey("kRegisterSuccessTimeKey_123");
  auto alert = OVBasePopup::create<QuitAlert>();
  settle();
  advance(0.01);
  alert->setCount(2);
  for (const char* expected : {"Ends in 00:00:01", "Ends in 00:00:00", "Ends in 47:59:59", "Ends in 47:59:58"}) {
    advance(1);
    EXPECT_EQ(alert->countDownLabel->text(), expected);
  }
  std::weak_ptr<QuitAlert> gone = alert;
  alert.reset();
  advance(2);
  EXPECT_TRUE(gone.expired()) << "the tick holds the alert weakly";
}

TEST_F(AccountOpeningFlow, TheQuitAlertNamesTheServersBonusAndTheStepsLeft) {
  signInAs("123");
  knownBonus("100.50", "150.00");
  auto alert = OVBasePopup::create<QuitAlert>();
  EXPECT_EQ(alert->titleLabel->text(), "Give up your $100.50 Cash Bonus?");
  EXPECT_EQ(alert->subTitleLabel->text(), "• 3 steps left to your $100.50\n• Up to $150.00 waits") << "no flow on top: 3";
  EXPECT_EQ(alert->giveupButton->currentTitle().value_or(""), "Give up $100.50");
  EXPECT_EQ(alert->frame().width(), 315);
  // The headline's bonus and the bullets' amounts keep their colours, each dark enough to read on the card.
  for (const auto* label : {alert->titleLabel.get(), alert->subTitleLabel.get()}) {
    ASSERT_TRUE(label->attributedText());
    for (const auto& run : label->attributedText()->runs()) {
      if (run.attributes.foregroundColor) {
        EXPECT_GE(ui::contrastRatio(*run.attributes.foregroundColor, ui::Color::whiteColor()), ui::kTextContrast)
            << label->attributedText()->string().substr(run.range.location, run.range.length);
      }
    }
  }

  struct Case {
    bool email, accepted;
    const char* stepsLeft;
  } cases[] = {{false, false, "• 3 steps"}, {true, false, "• 2 steps"}, {true, true, "• 1 steps"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stepsLeft);
    if (c.email) bindEmail("a@b.c");
    else m().openInfo.reset();
    acceptAgreements(c.accepted);
    auto flow = openFlow();
    finish();
    EXPECT_EQ(flow->bonusLabel->text(), "Finish to get +$100.50") << "the banner names the same bonus";
    flow->p_showQuitAlert();
    settle();
    ASSERT_TRUE(lastAlert());
    EXPECT_EQ(lastAlert()->subTitleLabel->text().rfind(c.stepsLeft, 0), 0u) << lastAlert()->subTitleLabel->text();
    lastAlert()->continueButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    advance(1);
    settle();
    testsupport::clearListedPopups();
    navigation->popToRootViewController(false);
    settle();
  }

  forgetBonus();
  auto unknown = OVBasePopup::create<QuitAlert>();
  EXPECT_EQ(unknown->giveupButton->currentTitle().value_or(""), "Give up $0.00") << "not loaded yet: $0.00";
  auto flow = openFlow();
  EXPECT_EQ(flow->bonusLabel->text(), "Finish to get +$20.00") << "the banner falls back to its own amount";
}


// The tip names the promotion's top tier (its last, the one its "up to" figure names) as the
// deposit screen writes it, both amounts in the brand colour; without tiers there is no tip.
TEST_F(AccountOpeningFlow, TheDepositTipNamesThePromotionsTopTierInTheBrandColour) {
  OVSetLocalizedStringsStandIn({{"Complete_Live_Account_Tips", "Get %@ when you deposit %@."}});
  auto tier = [](const char* money, const char* cash) {
    auto t = std::make_shared<OVInitialTopupNoviceRechargeModel>();
    t->money = money;
    t->cashReward = cash;
    return t;
  };
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<OVInitialTopupNoviceRechargeModel>> tiers;
    bool loaded;
    std::string tip, bonus, amount;
  } cases[] = {
      {"three tiers", {tier("100", "10"), tier("500", "60"), tier("1000", "150")}, true,
       "Get $150.00 when you deposit $1,000.00.", "$150.00", "$1,000.00"},
      {"the last tier, not the largest", {tier("2000", "20"), tier("1500", "12.5")}, true,
       "Get $12.50 when you deposit $1,500.00.", "$12.50", "$1,500.00"},
      {"no tiers", {}, true, "", "", ""},
      {"not loaded", {}, false, "", "", ""},
  };
  const auto main = OVApplicationThemeManager::sharedManager().mainTextColor;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = OVTradeActiveAccountFlowDepositView::create();
    auto promotion = std::make_shared<OVApplicationTopupActivityInfoModel>();
    promotion->u_depositBonus = c.tiers;
    page->setPromotion(c.loaded ? promotion : nullptr);
    const auto& tip = page->descLabel->attributedText();
    const std::string text = tip ? tip->string() : std::string();
    EXPECT_EQ(text, c.tip);
    if (c.tip.empty()) continue;
    const size_t bonusAt = text.find(c.bonus), amountAt = text.find(c.amount);
    for (size_t i = 0; i < text.size(); ++i) {
      const bool amount = (i >= bonusAt && i < bonusAt + c.bonus.size()) || (i >= amountAt && i < amountAt + c.amount.size());
      EXPECT_EQ(tip->attributesAt(i).foregroundColor == main, amount) << "at " << i << " of " << text;
    }
  }
}

}  // namespace
