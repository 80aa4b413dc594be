// The registration screen, its two popups, the SMS verification page and the two steps of the
// forgotten password where no answer of the back end is needed (the REST base points at a closed
// port; the flows with answers are in the integration tests).
#include "USER/LOGIN/VC/OVApplicationForgetPwdController.h"
#include "USER/LOGIN/VC/OVApplicationRegisterController.h"
#include "USER/LOGIN/VC/OVApplicationSetNewPwdController.h"
#include "USER/LOGIN/VC/OVApplicationSmsCodeVerifyController.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/INPUT/OVCodeBoxInputView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Views/Label.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSecurityCodeInputView.h"
#include "USER/LOGIN/VW/POPUP/OVApplicationQuitRegisterPopup.h"
#include "USER/LOGIN/VW/POPUP/OVApplicationRegisterSuccessPopup.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/OfflineScreenTesting.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/TemporaryDataRoot.h"
#include "support/TouchDriver.h"
#include "support/WelcomeBonus.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class RegistrationScreen : public OfflineScreenTest {
 protected:
  RegistrationScreen() {
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({{"Bonus_Cash_Bonus", "Cash Bonus"}, {"Register_Code_Btn_ResendAfter", "in %@"}});
    testsupport::clearListedPopups();
  }
  ~RegistrationScreen() override {
    testsupport::clearListedPopups();
    testsupport::forgetWelcomeBonus();
    OVSetLocalizedStringsStandIn({});
  }
  std::shared_ptr<OVApplicationRegisterController> pushRegister() {
    return push(std::make_shared<OVApplicationRegisterController>());
  }
  static void type(ui::TextField& field, const std::string& text) {
    field.beginEditing();
    field.insertText(text);
    field.endEditing();
  }
};

// Registration ------------------------------------------------------------------------------------

TEST_F(RegistrationScreen, ChecksRunInOrderAndTheFirstFailureStopsOnItsRow) {
  struct Case {
    const char* name;
    const char* number;
    const char* code;
    const char* password;
    const char* confirmation;
    int row;  // 0 phone, 1 code, 2 password, 3 confirmation
    const char* key;
  } cases[] = {
      {"number too short, all else wrong too", "12", "", "short", "x", 0, "Login_Msg_Phone_InValid"},
      {"no code, password too short", "13900000009", "", "short", "x", 1, "Login_Msg_Code_Null"},
      {"seven characters", "13900000009", "888888", "abc1234", "abc1234", 2, "Login_Msg_PwdLength_Min"},
      {"twenty-five characters", "13900000009", "888888", "abcdefghij0123456789abcde", "x", 2,
       "Login_Msg_PwdLength_Min"},
      {"a space", "13900000009", "888888", "abcd 12345", "abcd 12345", 2, "Register_Pwd_RuleTips"},
      {"an accented letter", "13900000009", "888888", "abcdé12345", "abcdé12345", 2, "Register_Pwd_RuleTips"},
      {"letter case differs", "13900000009", "888888", "Secret123", "secret123", 3, "Pwd_Reset_NotSame_Tips"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = pushRegister();
    screen->phoneInputView()->setPhone(c.number);
    screen->smsCodeInputView()->textField()->setText(c.code);
    // Set directly: the row's own limit would refuse a 25th character.
    screen->pwdInputView()->textField()->setText(c.password);
    screen->pwdConfirmInputView()->textField()->setText(c.confirmation);
    screen->p_onCheckAction();
    OVApplicationNomalInputView* rows[] = {screen->phoneInputView().get(), screen->smsCodeInputView().get(),
                                           screen->pwdInputView().get(), screen->pwdConfirmInputView().get()};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(warning(*rows[i]), i == c.row ? c.key : "") << "row " << i;
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(RegistrationScreen, TheButtonNeedsAllFourFieldsAndARememberedPhoneIsOffered) {
  OVCustomerManager::sharedManager().setLoginMobile(std::string("44-7700900123"));
  auto screen = pushRegister();
  EXPECT_EQ(screen->phoneInputView()->region(), "44");
  EXPECT_EQ(screen->phoneInputView()->phone(), "7700900123");
  EXPECT_EQ(screen->smsCodeInputView()->dest(), std::optional<std::string>("44-7700900123"))
      << "the code goes to the number shown";
  EXPECT_FALSE(screen->checkButton()->isEnabled());
  type(*screen->smsCodeInputView()->textField(), "888888");
  type(*screen->pwdInputView()->textField(), "Secret123");
  EXPECT_FALSE(screen->checkButton()->isEnabled());
  type(*screen->pwdConfirmInputView()->textField(), "Secret123");
  EXPECT_TRUE(screen->checkButton()->isEnabled());
  EXPECT_EQ(screen->pwdInputView()->textLengthLimit, 24);
}

// The invitation field starts folded, the button 26 below its caption, and every control of the
// form (the field's small check box beside its caption among them) is a whole touch target.
TEST_F(RegistrationScreen, TheFoldedFormsControlsAreWholeTouchTargets) {
  auto screen = pushRegister();
  const auto& field = screen->invitationView();
  EXPECT_EQ(field->frame().height(), field->normalHeight());
  EXPECT_EQ(screen->checkButton()->frame().minY(), field->frame().maxY() + 26);
  ui::AuditOptions options;
  options.kinds = {ui::AuditKind::TouchTarget};
  for (const auto& f : ui::auditScreen(*window, options)) ADD_FAILURE() << ui::auditFindingLine(f);
}

// Filled, both password rows keep their titles: the second one says it repeats the password.
TEST_F(RegistrationScreen, TheConfirmationRowIsTitledApartFromThePasswordRow) {
  auto screen = pushRegister();
  type(*screen->pwdInputView()->textField(), "Secret123");
  type(*screen->pwdConfirmInputView()->textField(), "Secret123");
  EXPECT_EQ(screen->pwdInputView()->nameLabel()->text(), "Input_Pwd_Title");
  EXPECT_EQ(screen->pwdConfirmInputView()->nameLabel()->text(), "Pwd_Edit_Confirm_InputTitle");
  EXPECT_FALSE(screen->pwdConfirmInputView()->nameLabel()->isHidden());
}

TEST_F(RegistrationScreen, DoneInThePasswordFieldChecksTheFormDoneInTheConfirmationDoesNothing) {
  auto screen = pushRegister();
  screen->phoneInputView()->setPhone("13900000009");
  type(*screen->smsCodeInputView()->textField(), "888888");
  auto& pwd = *screen->pwdInputView()->textField();
  type(pwd, "Secret123");
  pwd.beginEditing();
  pwd.returnKey();
  EXPECT_EQ(warning(*screen->pwdConfirmInputView()), "Pwd_Reset_NotSame_Tips");
  screen->pwdConfirmInputView()->dismissWarnMessage();
  auto& confirm = *screen->pwdConfirmInputView()->textField();
  confirm.beginEditing();
  confirm.returnKey();
  EXPECT_EQ(warning(*screen->pwdConfirmInputView()), "");
}

TEST_F(RegistrationScreen, TheBackButtonAndAQuickRightSwipeAskFirstGiveUpLeavesContinueKeepsAll) {
  auto screen = pushRegister();
  type(*screen->smsCodeInputView()->textField(), "123");
  EXPECT_TRUE(navigation->isNavigationBarHidden());
  screen->backButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto popups = testsupport::listedPopups<OVApplicationQuitRegisterPopup>();
  ASSERT_EQ(popups.size(), 1u) << "the back button asks";
  EXPECT_EQ(navigation->topViewController(), screen);
  popups[0]->continueButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  advance(1);
  settle();
  EXPECT_EQ(navigation->topViewController(), screen);
  EXPECT_EQ(screen->smsCodeInputView()->textField()->text(), "123") << "continue keeps the fields";

  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  testsupport::clearListedPopups();
  finger.pan({60, 760}, {90, 760}, 1.5);
  settle();
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationQuitRegisterPopup>().empty()) << "a slow drag does not ask";
  EXPECT_EQ(navigation->topViewController(), screen);
  EXPECT_EQ(navigation->fullScreenPopGestureRecognizer()->delegate().get(),
            static_cast<ui::GestureRecognizerDelegate*>(screen.get()))
      << "the quit popup over the screen did not cover it";
  finger.swipe({60, 760}, {300, 760});
  settle();
  EXPECT_EQ(testsupport::listedPopups<OVApplicationQuitRegisterPopup>().size(), 1u) << "a quick swipe asks";
  EXPECT_EQ(navigation->topViewController(), screen);
  testsupport::listedPopups<OVApplicationQuitRegisterPopup>().at(0)->continueButton->sendActionsForControlEvents(
      ui::ControlEventTouchUpInside);
  advance(1);
  settle();

  ASSERT_TRUE(testsupport::listedPopups<OVApplicationQuitRegisterPopup>().empty());
  screen->navigationShouldPopOnBackButton();
  settle();
  testsupport::listedPopups<OVApplicationQuitRegisterPopup>().at(0)->cancelButton->sendActionsForControlEvents(
      ui::ControlEventTouchUpInside);
  advance(1);
  settle();
  advance(1);
  settle();
  EXPECT_EQ(navigation->topViewController(), first) << "give up pops exactly the registration screen";
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(RegistrationScreen, CoveredOnceTheSwipeNoLongerAsks) {
  auto screen = pushRegister();
  push(std::make_shared<OVApplicationBaseViewController>());
  EXPECT_NE(navigation->fullScreenPopGestureRecognizer()->delegate().get(),
            static_cast<ui::GestureRecognizerDelegate*>(screen.get()));
}

// Popups -------------------------------------------------------------------------------------------

TEST_F(RegistrationScreen, PopupsShowTheCachedBonusAsMoneyAndAre315Wide) {
  struct Case {
    const char* name;
    std::optional<std::string> cash, total;
    const char* badge;
    const char* reward;
  } cases[] = {{"loaded", "50.00", "100.00", "$50.00 Cash Bonus", "$100.00"},
               {"not loaded", std::nullopt, std::nullopt, "$0.00 Cash Bonus", "$0.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::forgetWelcomeBonus();
    if (c.cash) {
      auto& bonus = testsupport::knownWelcomeBonus();
      bonus.openAccountCashBonus = *c.cash;
      bonus.totalWelcomeBonus = *c.total;
    }
    auto success = OVApplicationRegisterSuccessPopup::popup();
    EXPECT_EQ(success->cashBonusLabel->text(), c.badge);
    EXPECT_DOUBLE_EQ(success->frame().width(), 315);
    EXPECT_GT(success->frame().height(), 200);
    auto quit = OVBasePopup::create<OVApplicationQuitRegisterPopup>();
    EXPECT_EQ(quit->rewardLabel->text(), c.reward);
    EXPECT_DOUBLE_EQ(quit->frame().width(), 315);
  }
}

// The welcome card is as tall as its texts: the steps' label keeps its own height, so no wide
// empty bands open above and below the steps (the picture behind does not set the height).
TEST_F(RegistrationScreen, TheWelcomeCardIsAsTallAsItsTexts) {
  auto success = OVApplicationRegisterSuccessPopup::popup();
  success->layoutIfNeeded();
  const auto& steps = *success->flowLabel;
  EXPECT_NEAR(steps.frame().height(), steps.sizeThatFits({steps.bounds().width(), 0}).height, 1);
  EXPECT_NEAR(steps.frame().minY(), success->cashBonusLabel->frame().maxY() + 24, 1);
  EXPECT_NEAR(success->button->frame().minY(), steps.frame().maxY() + 48, 1);
}

// Forgotten password -------------------------------------------------------------------------------

TEST_F(RegistrationScreen, ForgottenPasswordNextNeedsAPhoneOfThePhoneLengthAndACode) {
  auto screen = push(std::make_shared<OVApplicationForgetPwdController>());
  EXPECT_FALSE(screen->nextButton()->isEnabled());
  screen->phoneInputView()->setRegion("81");
  screen->phoneInputView()->setPhone("123");
  type(*screen->smdCodeInputView()->textField(), "8");
  EXPECT_TRUE(screen->nextButton()->isEnabled());
  EXPECT_EQ(screen->smdCodeInputView()->dest(), std::optional<std::string>("81-123"));
  screen->phoneInputView()->setRegion("44");
  EXPECT_EQ(screen->smdCodeInputView()->dest(), std::optional<std::string>("44-123"))
      << "another calling code changes where the code goes";
  screen->smdCodeInputView()->textField()->beginEditing();
  screen->smdCodeInputView()->clearButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(screen->nextButton()->isEnabled());
  screen->phoneInputView()->setPhone("12");
  screen->p_onNextAction();
  EXPECT_EQ(warning(*screen->phoneInputView()), "Login_Msg_Phone_InValid");
}

TEST_F(RegistrationScreen, NewPasswordChecksRunInOrder) {
  struct Case {
    const char* name;
    const char* fresh;
    const char* again;
    bool onConfirm;
    const char* key;
  } cases[] = {
      {"seven characters before the rule", "ab 1234", "ab 1234", false, "Login_Msg_PwdLength_Min"},
      {"a blank", "abcd 1234", "abcd 1234", false, "Register_Pwd_RuleTips"},
      {"an accented letter", "abcdé1234", "abcdé1234", false, "Register_Pwd_RuleTips"},
      {"short repetition", "Secret123", "Secret", true, "Login_Msg_PwdLength_Min"},
      {"case differs", "Secret123", "secret123", true, "Pwd_Reset_NotSame_Tips"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = push(OVApplicationSetNewPwdController::initWithPhone("81-13800000001", "888888"));
    EXPECT_FALSE(screen->saveButton()->isEnabled());
    type(*screen->pwdInputView()->textField(), c.fresh);
    type(*screen->confirmPwdInputView()->textField(), c.again);
    EXPECT_TRUE(screen->saveButton()->isEnabled());
    screen->p_onSaveAction();
    EXPECT_EQ(warning(*screen->pwdInputView()), c.onConfirm ? "" : c.key);
    EXPECT_EQ(warning(*screen->confirmPwdInputView()), c.onConfirm ? c.key : "");
    navigation->popToRootViewController(false);
    settle();
  }
}

// SMS verification page ----------------------------------------------------------------------------

TEST_F(RegistrationScreen, SmsPageCountsFromTheStartAndFreesTheButtonAfterwards) {
  auto page = push(OVApplicationSmsCodeVerifyController::initPhone("81-13900000009", "Secret123"));
  EXPECT_EQ(page->phoneLabel->text(), "Register_Code_To +81-13900000009");
  EXPECT_TRUE(page->sendButton->isSelected()) << "no second SMS right after the first";
  EXPECT_FALSE(page->sendButton->isUserInteractionEnabled());
  EXPECT_EQ(page->sendButton->titleForState(ui::ControlStateSelected), "in 59");
  advance(57);
  EXPECT_EQ(page->sendButton->titleForState(ui::ControlStateSelected), "in 2");
  advance(1);
  EXPECT_EQ(page->sendButton->titleForState(ui::ControlStateSelected), "in 1");
  advance(1);
  EXPECT_FALSE(page->sendButton->isSelected());
  EXPECT_TRUE(page->sendButton->isUserInteractionEnabled());
  EXPECT_FALSE(page->isCounting());
  page->unitFiled->typeText("12345");
  EXPECT_EQ(page->unitFiled->text(), "1234") << "four units only";
}

TEST_F(RegistrationScreen, SecurityCodeFieldRefusesAFifthCharacterAndReportsCompleteness) {
  auto field = OVApplicationSecurityCodeInputView::create({0, 0, 240, 50});
  std::vector<bool> finished;
  std::string latest;
  field->finishInput = [&](bool done) { finished.push_back(done); };
  field->newCodeString = [&](const std::string& code) { latest = code; };
  auto& input = *field->inputTextField();
  input.beginEditing();
  for (const char* digit : {"1", "2", "3", "4", "5"}) input.insertText(digit);
  EXPECT_EQ(field->code(), "1234");
  EXPECT_EQ(finished, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(field->labels()[3]->text(), "4");
  input.deleteBackward();
  EXPECT_EQ(finished.back(), false);
  EXPECT_EQ(latest, "123");
  EXPECT_EQ(field->labels()[3]->text(), "") << "a deleted digit clears its label";
}

}  // namespace
