// The log-in screen, its guard and the logged-out Me tab where no answer of the back end is needed
// (the REST base points at a closed port; the flows with answers are in the integration tests).
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/OVApplicationMineUnloginController.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "Foundation/URLPatternRegistry.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "USER/LOGIN/VC/OVApplicationRegisterController.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VW/OVApplicationMineUnloginFeedbackAndServiceView.h"
#include "USER/ME/VW/OVApplicationMineUnloginItemView.h"
#include "USER/ME/VW/OVApplicationMineUnloginView.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVLoginRouterInterceptor.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ControllerTesting.h"
#include "support/CutLabels.h"
#include "support/RouteRecorder.h"
#include "support/TemporaryDataRoot.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SignInScreen : public testsupport::ControllerTest {
 protected:
  SignInScreen() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
  }
  ~SignInScreen() override {
    OVCustomerManager::sharedManager().logout();
    settle();
    OVCustomerManager::sharedManager().reloadForTesting();
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  // A stack [A] in the key window.
  void showStack() {
    first = std::make_shared<OVApplicationBaseViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(first);
    show(navigation);
  }
  std::shared_ptr<OVApplicationLogInController> pushLogIn() {
    auto login = std::make_shared<OVApplicationLogInController>();
    navigation->pushViewController(login, false);
    settle();
    login->view()->layoutIfNeeded();
    return login;
  }
  static void type(ui::TextField& field, const std::string& text) {
    field.beginEditing();
    field.insertText(text);
  }

  testsupport::TemporaryDataRoot dataRoot;
  ui::ViewControllerPtr first;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(SignInScreen, TheButtonNeedsANumberAndAPasswordAndTheClearIconCountsAsAnEdit) {
  showStack();
  auto login = pushLogIn();
  EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the screen shows without the bar";
  EXPECT_FALSE(login->loginButton()->isEnabled());
  type(*login->phoneInputView()->textField(), "13800000001");
  EXPECT_FALSE(login->loginButton()->isEnabled());
  type(*login->pwdInputView()->textField(), "demo1234");
  EXPECT_TRUE(login->loginButton()->isEnabled());
  login->phoneInputView()->textField()->beginEditing();
  login->phoneInputView()->clearButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(login->loginButton()->isEnabled()) << "an emptied phone field disables log-in";
  EXPECT_EQ(OVCustomerManager::sharedManager().loginMobile(), login->phoneInputView()->region() + "-")
      << "the remembered phone follows the emptied field";
}

TEST_F(SignInScreen, ANumberShorterThanThePhoneLengthIsRefusedOnTheDevice) {
  showStack();
  auto login = pushLogIn();
  struct Case {
    const char* number;
    bool refused;
  } cases[] = {{"12", true}, {"123", false}};
  for (const auto& c : cases) {
    login->phoneInputView()->setPhone(c.number);
    login->pwdInputView()->textField()->setText("x");
    login->p_onLoginAction();
    const bool warned = !login->phoneInputView()->warnMsgLabel()->isHidden();
    EXPECT_EQ(warned, c.refused) << c.number;
    if (warned) { EXPECT_EQ(login->phoneInputView()->warnMsgLabel()->text(), OVLocalizedString("Login_Msg_Phone_InValid")); }
    login->phoneInputView()->dismissWarnMessage();
  }
}

TEST_F(SignInScreen, ReturnWithAnEmptyPasswordOnlyClosesTheKeyboard) {
  showStack();
  auto login = pushLogIn();
  login->phoneInputView()->setPhone("13800000001");
  auto& pwd = *login->pwdInputView()->textField();
  pwd.beginEditing();
  EXPECT_EQ(pwd.returnKeyType(), ui::ReturnKeyType::Done);
  pwd.returnKey();
  EXPECT_FALSE(pwd.isEditing());
  EXPECT_TRUE(login->phoneInputView()->warnMsgLabel()->isHidden());
  EXPECT_FALSE(login->loginButton()->isEnabled());
  EXPECT_FALSE(login->pwdInputView()->showsRedErrorLine()) << "nothing was sent, nothing refused";
}

TEST_F(SignInScreen, TheRememberedPhoneIsOfferedAgainAndEditsReplaceItInMemory) {
  OVCustomerManager::sharedManager().setLoginMobile(std::string("44-7700900123"));
  showStack();
  auto login = pushLogIn();
  EXPECT_EQ(login->phoneInputView()->region(), "44");
  EXPECT_EQ(login->phoneInputView()->phone(), "7700900123");
  type(*login->phoneInputView()->textField(), "9");
  EXPECT_EQ(OVCustomerManager::sharedManager().loginMobile(), "44-77009001239");
  navigation->popViewController(false);
  settle();
  EXPECT_FALSE(navigation->isNavigationBarHidden()) << "the screen below shows its bar again";
  EXPECT_EQ(pushLogIn()->phoneInputView()->phone(), "77009001239");
}

TEST_F(SignInScreen, DeallocBlockRunsOnceWhenTheScreenGoes) {
  showStack();
  int runs = 0;
  {
    auto login = std::make_shared<OVApplicationLogInController>();
    login->deallocBlock = [&] { ++runs; };
    navigation->pushViewController(login, false);
    settle();
    login->backButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    settle();
    EXPECT_EQ(navigation->topViewController(), first);
    EXPECT_EQ(runs, 0);
  }
  settle();
  EXPECT_EQ(runs, 1);
}

TEST_F(SignInScreen, TheInvitationFieldIsHiddenAndEmpty) {
  showStack();
  auto login = pushLogIn();
  EXPECT_TRUE(login->invitationView()->isHidden());
  EXPECT_EQ(login->invitationView()->code(), "");
}

TEST_F(SignInScreen, RegisterGoesBackToARegistrationScreenInTheStackOrOpensIt) {
  foundation::URLPatternRegistry::shared().removeAllForTesting();
  OVRouterRegisterClasses();
  OVRouter::doRegisterAllDefaultConfigRouters();
  showStack();
  auto registration = std::make_shared<OVApplicationRegisterController>();
  navigation->pushViewController(registration, false);
  settle();
  pushLogIn()->p_gotoRegister();
  settle();
  EXPECT_EQ(navigation->topViewController(), registration);

  navigation->popToRootViewController(false);
  settle();
  pushLogIn()->p_gotoRegister();
  settle();
  EXPECT_NE(std::dynamic_pointer_cast<OVApplicationRegisterController>(navigation->topViewController()), nullptr)
      << "opened by its route, pushed on this stack";
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
}

// Guard ----------------------------------------------------------------------------------------

TEST_F(SignInScreen, TheGuardSendsALoggedOutUserToTheLogInScreenOnly) {
  foundation::URLPatternRegistry::shared().removeAllForTesting();
  OVRouterRegisterClasses();
  OVRouter::doRegisterAllDefaultConfigRouters();
  showStack();
  EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/app/feedback"));
  settle();
  auto login = std::dynamic_pointer_cast<OVApplicationLogInController>(navigation->topViewController());
  ASSERT_NE(login, nullptr) << "the log-in screen, pushed on the stack the route came from";
  EXPECT_EQ(navigation->viewControllers().size(), 2u) << "and not the guarded screen";

  OVCustomerManager::sharedManager().onUpdateToken(boost::json::value("token-1"));
  settle();
  OVLoginRouterInterceptor guard;
  EXPECT_TRUE(guard.checkHasValidAccessBeforeOpenWithURL(*foundation::URLComponents::fromString("vuvuz://orv/app/feedback"),
                                                         OVRouterItem{}));
}

TEST_F(SignInScreen, TheGuardAnswersNoAndOpensTheLogInRoute) {
  showStack();
  testsupport::RouteRecorder routes({"vuvuz://orv/app/login"});
  OVLoginRouterInterceptor guard;
  EXPECT_FALSE(guard.checkHasValidAccessBeforeOpenWithURL(*foundation::URLComponents::fromString("vuvuz://orv/account/x"),
                                                          OVRouterItem{}));
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/login"});
}

// Logged-out Me tab ----------------------------------------------------------------------------

class MineUnlogin : public SignInScreen {
 protected:
  std::shared_ptr<OVApplicationMineUnloginController> showMe() {
    auto me = std::make_shared<OVApplicationMineUnloginController>();
    navigation = std::make_shared<OVApplicationNavigationController>(me);
    show(navigation);
    me->view()->layoutIfNeeded();
    return me;
  }
};

TEST_F(MineUnlogin, TheHeaderIsFixedHighAndTheCardsFollowTheShortSide) {
  struct Case {
    const char* phone;
    ui::Screen::Metrics metrics;
    double extraTop;
    double buttonWidth;  // short of the floating tab where it has to stand beside them
  } cases[] = {
      {"47-point top inset", {{375, 812}, 3, {47, 0, 34, 0}}, 27, 325},
      {"no safe area", {{375, 667}, 2, {20, 0, 0, 0}}, 0, 280},
  };
  for (const auto& c : cases) {
    ui::ScopedMainScreen screen(c.metrics);
    window = std::make_shared<ui::Window>();
    auto me = showMe();
    const auto& header = *me->headerView();
    EXPECT_DOUBLE_EQ(header.frame().height(), 598 + c.extraTop) << c.phone;
    EXPECT_DOUBLE_EQ(header.backgroudImageView()->frame().height(), 204 + c.extraTop) << c.phone;
    EXPECT_DOUBLE_EQ(header.titleLabel()->frame().minY(), 56 + c.extraTop) << c.phone;
    EXPECT_DOUBLE_EQ(header.settingButton()->frame().minY(), 25 + c.extraTop) << c.phone;
    EXPECT_DOUBLE_EQ(header.container()->frame().height(), 304) << c.phone;
    ASSERT_EQ(header.items().size(), 5u);
    EXPECT_DOUBLE_EQ(header.items()[4]->frame().width(), 327) << c.phone;
    EXPECT_EQ(header.items()[2]->title(), OVLocalizedString("Trade_Unlogin_Tips_3"));
    EXPECT_DOUBLE_EQ(header.loginButton()->frame().width(), c.buttonWidth) << c.phone;
    EXPECT_DOUBLE_EQ(header.registerButton()->frame().width(), c.buttonWidth) << c.phone;
    EXPECT_DOUBLE_EQ(header.registerButton()->frame().maxY() + 25, header.frame().height()) << c.phone;
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << c.phone;
  }
}

// The card ends on its own edge, not on a dashed line half outside it, and the header's grey goes
// on below the buttons down to the tab bar instead of ending in a white band mid-screen.
TEST_F(MineUnlogin, TheCardClosesCleanlyAndTheBackdropReachesTheTabBar) {
  auto me = showMe();
  const auto& header = *me->headerView();
  const auto& items = header.items();
  ASSERT_EQ(items.size(), 5u);
  for (size_t i = 0; i + 1 < items.size(); ++i) EXPECT_FALSE(items[i]->dashView()->isHidden()) << i;
  EXPECT_TRUE(items.back()->dashView()->isHidden()) << "the last dashed line lies on the card's bottom edge";
  const double below = me->view()->bounds().height() - header.frame().maxY();
  ASSERT_GT(below, 0) << "the case needs room under the header";
  EXPECT_EQ(me->tableView()->backgroundColor(), header.backgroundColor());
  EXPECT_EQ(me->view()->backgroundColor(), header.backgroundColor());
}

// The floating tab stands at the right edge below the register button (where its own place would
// lie over the button), above the tab bar, and does not move while the list scrolls; the list
// can scroll the buttons clear of it.
TEST_F(MineUnlogin, TheFloatingTabStaysClearOfTheButtonsWhileTheListScrolls) {
  auto me = showMe();
  const auto& tab = *me->fsView();
  const auto& button = *me->headerView()->registerButton();
  const double height = me->view()->bounds().height();
  const double registerBottom = button.convertRectTo(button.bounds(), me->view().get()).maxY();
  EXPECT_DOUBLE_EQ(tab.frame().maxX(), me->view()->bounds().width());
  EXPECT_GE(tab.frame().minY(), registerBottom + 10) << "the tab lies over the register button";
  EXPECT_GE(tab.frame().maxY(), height - (89 + 34)) << "never above its own place";
  EXPECT_LE(tab.frame().maxY(), height - (49 + 34)) << "over the tab bar";
  EXPECT_DOUBLE_EQ(tab.frame().width(), 60);
  EXPECT_DOUBLE_EQ(tab.frame().height(), 108);
  const double resting = tab.frame().maxY();
  me->tableView()->setContentOffset({0, 200});
  me->view()->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(tab.frame().maxY(), resting);
  EXPECT_GE(me->tableView()->contentInset().bottom, height - tab.frame().minY());
}

// Where the screen is too short for the tab below the buttons, it stands beside them: it covers
// neither button, at rest or scrolled.
TEST_F(MineUnlogin, OnAShortScreenTheFloatingTabStandsBesideTheButtons) {
  const ui::Screen::Metrics screens[] = {{{375, 812}, 3, {47, 0, 34, 0}}, {{375, 667}, 2, {20, 0, 0, 0}},
                                         {{320, 640}, 2, {20, 0, 0, 0}}};
  for (const auto& metrics : screens) {
    SCOPED_TRACE(metrics.portraitSize.height);
    ui::ScopedMainScreen screen(metrics);
    window = std::make_shared<ui::Window>();
    auto me = showMe();
    const auto& tab = *me->fsView();
    for (double scroll : {0.0, 120.0}) {
      me->tableView()->setContentOffset({0, scroll});
      me->view()->layoutIfNeeded();
      for (const auto* button : {me->headerView()->loginButton().get(), me->headerView()->registerButton().get()}) {
        const auto frame = button->convertRectTo(button->bounds(), me->view().get());
        EXPECT_FALSE(frame.intersects(tab.frame())) << button->currentTitle().value_or("") << " scrolled " << scroll;
        EXPECT_DOUBLE_EQ(frame.minX(), 25);
      }
    }
  }
}

// On the narrowest phone and in long languages the header's texts wrap and the header grows:
// no text is cut, and the floating tab still stands clear of the register button where it fits.
TEST_F(MineUnlogin, NarrowScreensAndLongLanguagesCutNoText) {
  for (const char* language : {"de", "th", "ja"}) {
    SCOPED_TRACE(language);
    BundleEx::setLanguage(std::string(language));
    ui::ScopedMainScreen screen({{320, 700}, 2, {20, 0, 0, 0}});
    window = std::make_shared<ui::Window>();
    auto me = showMe();
    EXPECT_EQ(testsupport::cutLabels(*me->headerView()), std::vector<std::string>{});
    const auto& button = *me->headerView()->registerButton();
    EXPECT_DOUBLE_EQ(button.frame().maxY() + 25, me->headerView()->frame().height()) << "the header ends below its buttons";
  }
  BundleEx::setLanguage(std::nullopt);
}

TEST_F(MineUnlogin, EveryControlOpensItsRoute) {
  auto me = showMe();
  testsupport::RouteRecorder routes({"vuvuz://orv/app/setting", "vuvuz://orv/app/login", "vuvuz://orv/app/login/register",
                                     "vuvuz://orv/app/feedback", "vuvuz://orv/app/service"});
  const auto& header = *me->headerView();
  for (auto* button : {header.settingButton().get(), header.loginButton().get(), header.registerButton().get(),
                       me->fsView()->feedbackButton().get(), me->fsView()->serviceButton().get()})
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(routes.opened, (std::vector<std::string>{"vuvuz://orv/app/setting", "vuvuz://orv/app/login",
                                                     "vuvuz://orv/app/login/register", "vuvuz://orv/app/feedback",
                                                     "vuvuz://orv/app/service"}));
}

}  // namespace
