// Registration, the forgotten and the changed password, the e-mail and nickname screens, the
// code-entry page and the SMS page against the simulated back end, driven as a person would in a
// key window. Each screen is also drawn to a PNG (VUVUZ_RENDER_DIR when set) for a person to look at.
#include "ScreenFlowFixture.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/CODE/OVApplicationCommonCodeController.h"
#include "COMMON/CODE/OVApplicationCommonCodeView.h"
#include "COMMON/EMAIL/OVApplicationEmailTipView.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/INPUT/OVCodeBoxInputView.h"
#include "Foundation/URLPatternRegistry.h"
#include "Foundation/UserDefaults.h"
#include "SETTING/VC/OVApplicationEditPwdController.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "USER/LOGIN/VC/OVApplicationForgetPwdController.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VC/OVApplicationRegisterController.h"
#include "USER/LOGIN/VC/OVApplicationSetNewPwdController.h"
#include "USER/LOGIN/VC/OVApplicationSmsCodeVerifyController.h"
#include "USER/LOGIN/VC/OVSessionAnswer.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/LOGIN/VW/POPUP/OVApplicationQuitRegisterPopup.h"
#include "USER/LOGIN/VW/POPUP/OVApplicationRegisterSuccessPopup.h"
#include "USER/ME/VC/OVApplicationEditUserNameController.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ME/VC/OVApplicationEmailEmailSuccessController.h"
#include "USER/ME/VC/OVApplicationVerifyOriginEmailController.h"
#include "USER/ME/VC/OVCustomerInfoViewController.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"
#include "support/WelcomeBonus.h"

#include <gtest/gtest.h>

#include "support/HudText.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using resttest::ScreenFlowTest;

class AccountSecurityFlow : public ScreenFlowTest {
 protected:
  void TearDown() override {
    testsupport::forgetWelcomeBonus();
    ScreenFlowTest::TearDown();
  }

  static std::optional<std::string> hudText(const ui::ViewPtr& view) {
    auto hud = ui::ProgressHUD::forView(*view);
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return hud->label()->text();
  }
  // Waits for `answered` to be set by a screen's answer block.
  static void awaitAnswer(bool& answered) { EXPECT_TRUE(waitFor([&] { return answered; })) << "no answer"; }
  void fillRegistration(OVApplicationRegisterController& screen, const std::string& number, const std::string& code,
                        const std::string& invitation) {
    screen.phoneInputView()->setRegion("81");
    screen.phoneInputView()->setPhone(number);
    type(*screen.smsCodeInputView()->textField(), code);
    type(*screen.pwdInputView()->textField(), "Secret123");
    type(*screen.pwdConfirmInputView()->textField(), "Secret123");
    if (!invitation.empty()) {
      screen.invitationView()->p_selectAction();
      type(*screen.invitationView()->textField(), invitation);
      screen.invitationView()->p_selectAction();  // collapsed again: the code is still sent
    }
  }
  OVResponse registerThrough(OVApplicationRegisterController& screen) {
    std::optional<OVResponse> got;
    screen.registerAnswerBlock = [&](const OVResponse& r) { got = r; };
    screen.checkButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
    return got.value_or(OVResponse{});
  }
};

// Registration ---------------------------------------------------------------------------------------

TEST_F(AccountSecurityFlow, RegistersLogsInClosesTheStackAndGreetsHalfASecondLater) {
  auto& bonus = testsupport::knownWelcomeBonus();
  bonus.openAccountCashBonus = "50.00";
  bonus.totalWelcomeBonus = "100.00";
  push(std::make_shared<OVApplicationLogInController>());
  auto screen = push(std::make_shared<OVApplicationRegisterController>());
  fillRegistration(*screen, "13900000009", "888888", "AB12");
  shot("register-filled");
  screen->navigationShouldPopOnBackButton();
  waitFor([] { return !testsupport::listedPopups<OVApplicationQuitRegisterPopup>().empty(); });
  foundation::RunLoop::main().runUntil([] { return false; }, 0.5);
  shot("register-quit-popup");
  testsupport::listedPopups<OVApplicationQuitRegisterPopup>().at(0)->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVApplicationQuitRegisterPopup>().empty(); });

  const OVResponse answer = registerThrough(*screen);
  ASSERT_EQ(answer.responseCode, 200) << answer.responseMessage;
  const auto params = lastRequest("/user/auth/register").at("params").as_object();
  EXPECT_EQ(params.at("mobile").as_string(), "81-13900000009");
  EXPECT_EQ(params.at("verificationCode").as_string(), "888888");
  EXPECT_EQ(params.at("inviteCode").as_string(), "AB12") << "sent although the field was collapsed";
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());
  EXPECT_EQ(journalCount("attribution.event signUp {\"method\":\"phone\""), 1u);
  EXPECT_EQ(journalCount("appEvents.event completedRegistration {\"method\":\"phone\"}"), 1u);
  const std::string userId = OVSessionUserIdText(answer.responseData);
  EXPECT_TRUE(foundation::UserDefaults::standardUserDefaults().stringForKey("kRegisterSuccessTimeKey_" + userId));
  EXPECT_TRUE(topIs(first)) << "log-in and registration both gone";
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationRegisterSuccessPopup>().empty()) << "not before half a second";
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVApplicationRegisterSuccessPopup>().empty(); }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.5);
  shot("register-success-popup");
}

TEST_F(AccountSecurityFlow, RefusalsMarkTheirRowAndAnEmptyInvitationSendsNoKey) {
  struct Case {
    const char* name;
    const char* number;
    const char* code;
    bool redPhone, redCode;
  } cases[] = {{"number taken", "13800000001", "888888", true, false}, {"wrong code", "13900000011", "111111", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = push(std::make_shared<OVApplicationRegisterController>());
    fillRegistration(*screen, c.number, c.code, "");
    const OVResponse answer = registerThrough(*screen);
    EXPECT_NE(answer.responseCode, 200);
    EXPECT_FALSE(lastRequest("/user/auth/register").at("params").as_object().contains("inviteCode"));
    EXPECT_EQ(screen->phoneInputView()->showsRedErrorLine(), c.redPhone);
    EXPECT_EQ(screen->smsCodeInputView()->showsRedErrorLine(), c.redCode);
    EXPECT_EQ(hudText(screen->view()), answer.responseMessage);
    EXPECT_EQ(screen->smsCodeInputView()->textField()->text(), c.code) << "the fields keep their contents";
    EXPECT_EQ(navigation->topViewController(), screen);
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(AccountSecurityFlow, AnAnswerWithoutATokenIsAFailure) {
  control().fault({{"path", "/user/auth/register"}, {"data", {{"userId", "10077"}}}});
  auto screen = push(std::make_shared<OVApplicationRegisterController>());
  fillRegistration(*screen, "13900000012", "888888", "");
  registerThrough(*screen);
  EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin());
  EXPECT_EQ(journalCount("attribution.event signUp"), 0u);
  EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().stringForKey("kRegisterSuccessTimeKey_10077"));
  EXPECT_EQ(navigation->topViewController(), screen);
  foundation::RunLoop::main().runUntil([] { return false; }, 0.8);
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationRegisterSuccessPopup>().empty());
}

// Forgotten password -------------------------------------------------------------------------------

TEST_F(AccountSecurityFlow, ResetsTheForgottenPasswordByCodeAndLogsInWithTheNewOne) {
  registerAndLogIn("81-13900000013");
  OVCustomerManager::sharedManager().logout();
  auto login = push(std::make_shared<OVApplicationLogInController>());
  login->p_OnForgetPassword();
  auto forget = waitForTop<OVApplicationForgetPwdController>();
  ASSERT_TRUE(forget);
  forget->view()->layoutIfNeeded();
  forget->phoneInputView()->setRegion("81");
  forget->phoneInputView()->setPhone("13900000013");
  type(*forget->smdCodeInputView()->textField(), "888888");
  shot("forgot-password");
  bool verified = false;
  forget->verifyAnswerBlock = [&](const OVResponse&) { verified = true; };
  forget->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  awaitAnswer(verified);
  const auto check = lastRequest("/user/vcode/verify").at("params").as_object();
  EXPECT_EQ(check.at("dest").as_string(), "81-13900000013");
  EXPECT_EQ(check.at("type").as_string(), "PHONE");
  auto next = waitForTop<OVApplicationSetNewPwdController>();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->phone(), "81-13900000013");
  EXPECT_EQ(next->code(), "888888");
  next->view()->layoutIfNeeded();
  type(*next->pwdInputView()->textField(), "Fresh2024");
  type(*next->confirmPwdInputView()->textField(), "Fresh2024");
  shot("new-password");
  bool reset = false;
  next->resetAnswerBlock = [&](const OVResponse&) { reset = true; };
  next->saveButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  awaitAnswer(reset);
  EXPECT_TRUE(topIs(login)) << "back to the log-in screen, not logged in";
  EXPECT_EQ(testsupport::hudText(*login->view()), OVLocalizedString("Pwd_Reset_Done_Toast")) << "it says why the user is back";
  EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin());
  const OVResponse again = answer([](OVCompletionClosure done) {
    OVCustomerNetService::loginWithMobile(std::string("81-13900000013"), std::string("Fresh2024"), std::nullopt,
                                          std::nullopt, done);
  });
  EXPECT_EQ(again.responseCode, 200) << again.responseMessage;
}

TEST_F(AccountSecurityFlow, ARefusedCodeOnResetMarksNoPasswordRowWithoutALogInScreenSuccessGoesToTheRoot) {
  struct Case {
    const char* code;
    bool succeeds;
  } cases[] = {{"111111", false}, {"888888", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto next = push(OVApplicationSetNewPwdController::initWithPhone("81-13800000002", c.code));
    type(*next->pwdInputView()->textField(), "demo1234");
    type(*next->confirmPwdInputView()->textField(), "demo1234");
    bool reset = false;
    next->resetAnswerBlock = [&](const OVResponse&) { reset = true; };
    next->p_onSaveAction();
    awaitAnswer(reset);
    if (c.succeeds) {
      EXPECT_TRUE(topIs(first));
    } else {
      EXPECT_FALSE(next->pwdInputView()->showsRedErrorLine()) << "the code, not the password, was refused";
      EXPECT_EQ(navigation->topViewController(), next);
      navigation->popToRootViewController(false);
      foundation::RunLoop::main().runPending();
    }
  }
}

// Change password ----------------------------------------------------------------------------------

TEST_F(AccountSecurityFlow, ChangesThePasswordAtSetpwdEndsTheSessionAndLeavesRootAndLogIn) {
  registerAndLogIn("81-13900000014");
  OVRouter::openURLString("vuvuz://orv/app/setpwd", first);
  auto screen = waitForTop<OVApplicationEditPwdController>();
  ASSERT_TRUE(screen);
  screen->view()->layoutIfNeeded();
  auto submit = [&](const char* origin, const char* fresh) {
    screen->originInputView->textField()->setText(origin);
    screen->pwdNewInputView->textField()->setText(fresh);
    screen->confirmInputView->textField()->setText(fresh);
    std::optional<OVResponse> got;
    screen->modifyAnswerBlock = [&](const OVResponse& r) { got = r; };
    screen->p_onNextAction();
    EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
    return got.value_or(OVResponse{});
  };
  EXPECT_EQ(submit("wrong-one", "Fresh2024").responseCode, 604);
  EXPECT_TRUE(screen->originInputView->showsRedErrorLine());
  EXPECT_FALSE(screen->pwdNewInputView->showsRedErrorLine());
  screen->originInputView->dismissRedErrorLine();
  control().fault({{"path", "/user/auth/password/modify"}, {"code", 500}, {"msg", "busy"}});
  EXPECT_EQ(submit("demo1234", "Fresh2024").responseCode, 500);
  EXPECT_FALSE(screen->originInputView->showsRedErrorLine() || screen->pwdNewInputView->showsRedErrorLine())
      << "500 shakes Save instead";
  EXPECT_EQ(hudText(screen->view()), "busy");
  control().clearFaults();
  shot("change-password");
  EXPECT_EQ(submit("demo1234", "Fresh2024").responseCode, 200);
  EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin());
  EXPECT_EQ(journalCount("attribution.event userSetPwd"), 1u);
  ASSERT_TRUE(waitFor([&] {
    const auto& stack = navigation->viewControllers();
    return !navigation->isTransitioning() && stack.size() == 2 &&
           std::dynamic_pointer_cast<OVApplicationLogInController>(stack[1]) != nullptr;
  }));
  EXPECT_EQ(navigation->viewControllers().front(), first);
  const OVResponse fresh = answer([](OVCompletionClosure done) {
    OVCustomerNetService::loginWithMobile(std::string("81-13900000014"), std::string("Fresh2024"), std::nullopt,
                                          std::nullopt, done);
  });
  EXPECT_EQ(fresh.responseCode, 200) << "the new password opens the account";
}

// E-mail ---------------------------------------------------------------------------------------------

TEST_F(AccountSecurityFlow, BindsThenChangesTheAddressAndTheServerNeedsTheOldCode) {
  registerAndLogIn("81-13900000015");
  ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  auto profile = push(std::make_shared<OVCustomerInfoViewController>());
  profile->didSelectRowAtIndexPath(*profile->tableView(), ui::IndexPath::forRow(*profile->rowIndexOfType(OVCustomerInfoViewController::kEmailRow), 0));
  auto edit = waitForTop<OVApplicationEmailEditController>();
  ASSERT_TRUE(edit);
  edit->view()->layoutIfNeeded();
  type(*edit->emailInputView()->textField(), "anna@mail.invalid");
  EXPECT_EQ(edit->codeInputView()->dest(), std::optional<std::string>("anna@mail.invalid"));
  type(*edit->codeInputView()->textField(), "888888");
  shot("email-bind");
  bool saved = false;
  edit->saveAnswerBlock = [&](const OVResponse&) { saved = true; };
  edit->p_onNextAction();
  awaitAnswer(saved);
  EXPECT_FALSE(lastRequest("/user/info/update/email").at("params").as_object().contains("oldCode"));
  auto success = waitForTop<OVApplicationEmailEmailSuccessController>();
  ASSERT_TRUE(success);
  EXPECT_EQ(journalCount("attribution.event editUserEmail"), 1u);
  shot("email-success");
  success->onConfirmAciton();
  EXPECT_TRUE(topIs(profile)) << "back to the profile that opened the flow";

  OVCustomerManager::updateUserInfoOnCompletionBlock(nullptr);
  ASSERT_TRUE(waitFor([] {
    auto user = OVCustomerManager::sharedManager().user();
    return user && user->email == "anna@mail.invalid";
  }));
  const OVResponse unverified = answer([](OVCompletionClosure done) {
    OVCustomerNetService::updateEmail(std::string("eve@mail.invalid"), std::string("888888"), std::nullopt,
                                      std::nullopt, done);
  });
  EXPECT_NE(unverified.responseCode, 200) << "a bound address is not replaced without its code";

  profile->didSelectRowAtIndexPath(*profile->tableView(), ui::IndexPath::forRow(*profile->rowIndexOfType(OVCustomerInfoViewController::kEmailRow), 0));
  auto verify = waitForTop<OVApplicationVerifyOriginEmailController>();
  ASSERT_TRUE(verify);
  verify->view()->layoutIfNeeded();
  type(*verify->smsCodeInputView()->textField(), "888888");
  shot("email-verify");
  verify->p_onNextAction();
  auto change = waitForTop<OVApplicationEmailEditController>();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->location(), 1);
  EXPECT_EQ(change->oldCode(), std::optional<std::string>("888888"));
  change->view()->layoutIfNeeded();
  type(*change->emailInputView()->textField(), "anna.new@mail.invalid");
  type(*change->codeInputView()->textField(), "888888");
  saved = false;
  change->saveAnswerBlock = [&](const OVResponse&) { saved = true; };
  change->p_onNextAction();
  awaitAnswer(saved);
  EXPECT_EQ(lastRequest("/user/info/update/email").at("params").as_object().at("oldCode").as_string(), "888888");
  EXPECT_TRUE(topIs(profile)) << "a change ends on the profile page";
}

// Nickname -------------------------------------------------------------------------------------------

TEST_F(AccountSecurityFlow, SavesTheNicknameAndAnnouncesItBeforeThePop) {
  registerAndLogIn("81-13900000016");
  ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  auto profile = push(std::make_shared<OVCustomerInfoViewController>());
  profile->didSelectRowAtIndexPath(*profile->tableView(), ui::IndexPath::forRow(*profile->rowIndexOfType(OVCustomerInfoViewController::kNicknameRow), 0));
  auto screen = waitForTop<OVApplicationEditUserNameController>();
  ASSERT_TRUE(screen);
  screen->view()->layoutIfNeeded();
  screen->nameTextField->setText("Ann\\a Zoë");
  shot("nickname");
  resttest::NotificationCounter notes;
  bool announcedBeforePop = false;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserInfoChangeNotification",
      [&](const foundation::Notification&) { announcedBeforePop = navigation->topViewController() == screen; });
  bool saved = false;
  screen->saveAnswerBlock = [&](const OVResponse&) { saved = true; };
  screen->p_onCheckAction();
  awaitAnswer(saved);
  EXPECT_EQ(lastRequest("/user/info/update").at("params").as_object().at("nickname").as_string(), "Ann\\a Zoë");
  EXPECT_TRUE(announcedBeforePop);
  EXPECT_EQ(OVCustomerManager::sharedManager().user()->nickname, "Ann\\a Zoë");
  EXPECT_TRUE(topIs(profile));
  auto nicknameCell = profile->tableView()->cellForRowAtIndexPath(
      ui::IndexPath::forRow(*profile->rowIndexOfType(OVCustomerInfoViewController::kNicknameRow), 0));
  ASSERT_TRUE(nicknameCell);
  EXPECT_EQ(nicknameCell->detailTextLabel()->text(), "Ann\\a Zoë");
  EXPECT_EQ(journalCount("attribution.event editUserName"), 1u);
}

// Code pages -----------------------------------------------------------------------------------------

TEST_F(AccountSecurityFlow, TheCodePageResendsToTheUsersNumberAndCountsAgain) {
  logIn();
  ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  auto page = std::make_shared<OVApplicationCommonCodeController>();
  page->type = 0;
  push(page);
  page->codeView->codeView->typeText("123");
  shot("code-page");
  foundation::RunLoop::main().runPending();
  page->p_resend();
  ASSERT_TRUE(waitFor([&] { return hudText(page->view()).has_value(); }));
  EXPECT_EQ(hudText(page->view()), OVLocalizedString("Register_Code_Title"));
  const auto sent = lastRequest("/user/vcode/send").at("params").as_object();
  EXPECT_EQ(sent.at("dest").as_string(), "81-13800000001");
  EXPECT_EQ(sent.at("type").as_string(), "PHONE");
  EXPECT_FALSE(page->codeView->codeButton->isEnabled());
}

TEST_F(AccountSecurityFlow, TheSmsPageSendsThePhoneAndPasswordItWasGivenAndTheServerDecidesOnTheCode) {
  auto page = push(OVApplicationSmsCodeVerifyController::initPhone("81-13900000017", "Secret123"));
  page->unitFiled->typeText("8888");
  shot("sms-page");
  // The demo gateway's code has six digits: a short code is still sent and the server decides.
  bool answered = false;
  page->registerAnswerBlock = [&](const OVResponse&) { answered = true; };
  page->p_onSubmitAction();
  awaitAnswer(answered);
  const auto params = lastRequest("/user/auth/register").at("params").as_object();
  EXPECT_EQ(params.at("verificationCode").as_string(), "8888");
  EXPECT_EQ(params.at("mobile").as_string(), "81-13900000017");
  EXPECT_EQ(params.at("password").as_string(), "Secret123");
  EXPECT_FALSE(params.contains("inviteCode"));
  EXPECT_EQ(navigation->topViewController(), page) << "refused: the page stays with the code";
  EXPECT_EQ(page->unitFiled->text(), "8888");
  EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin());
}

// Domain suggestions ---------------------------------------------------------------------------------

TEST_F(AccountSecurityFlow, DomainSuggestionsUnderAnAddress) {
  auto screen = push(std::make_shared<OVApplicationBaseViewController>());
  auto tips = OVApplicationEmailTipView::create();
  tips->setFrame({20, 120, tips->frame().width(), tips->frame().height()});
  screen->view()->addSubview(tips);
  tips->setText("anna@ya");
  shot("email-domain-tips");
  EXPECT_FALSE(tips->isHidden());
}

}  // namespace
