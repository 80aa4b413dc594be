// The nickname screen's rules, the e-mail screens' local checks and titles, the success page's way
// back, and the change-password checks, where no answer of the back end is needed (the REST base
// points at a closed port; the flows with answers are in the integration tests).
#include "USER/ME/VC/OVApplicationEditUserNameController.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ME/VC/OVApplicationEmailEmailSuccessController.h"
#include "USER/ME/VC/OVApplicationVerifyOriginEmailController.h"
#include "USER/ME/VC/OVCustomerInfoViewController.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "SETTING/VC/OVApplicationEditPwdController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "USER/OfflineScreenTesting.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class AccountEditScreen : public OfflineScreenTest {
 protected:
  AccountEditScreen() {
    OVSetLocalizedStringsStandIn({{"_", "_"}});  // every other key answers itself
  }
  ~AccountEditScreen() override { OVSetLocalizedStringsStandIn({}); }
  void signInWithEmail(const std::string& email) {
    auto user = std::make_shared<OVCustomerModel>();
    user->email = email;
    user->nickname = "Anna";
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
};

// Nickname ----------------------------------------------------------------------------------------

TEST_F(AccountEditScreen, NicknameRulesInOrder) {
  auto screen = push(OVApplicationEditUserNameController::initWithUserName("Anna"));
  EXPECT_EQ(screen->nameTextField->text(), "Anna");
  EXPECT_TRUE(screen->nameTextField->isEditing());
  struct Case {
    const char* name;
    std::optional<std::string> refusal;  // "" only shakes
  } cases[] = {
      {"", ""},
      {"Anna", ""},
      {"A", "UserName_Edit_Length_Limit"},
      {"abcdefghijklmnopqrstuvwx", std::nullopt},
      {"Ann_a", "UserName_Edit_Special_Characters_Tip"},
      {"Ann-a", "UserName_Edit_Special_Characters_Tip"},
      {"Ann.a", "UserName_Edit_Special_Characters_Tip"},
      {"Anna \u00A9", "UserName_Edit_Special_Characters_Tip"},
      {"Anna \u00AE", "UserName_Edit_Special_Characters_Tip"},
      {"Anna 1\uFE0F\u20E3", "UserName_Edit_Special_Characters_Tip"},
      {"Anna \U0001F600", "UserName_Edit_Special_Characters_Tip"},
      {"Ann\\a", std::nullopt},
      {"Anna Maria", std::nullopt},
      {"Zoë", std::nullopt},
      {"\u82B1\u5B50", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(screen->refusalOf(c.name), c.refusal) << c.name;
}

TEST_F(AccountEditScreen, NicknameFieldRefusesAnEditBeyond24UnitsWhole) {
  auto screen = push(OVApplicationEditUserNameController::initWithUserName(""));
  auto& field = *screen->nameTextField;
  field.setText("abcdefghijklmnopqrstuvw");
  field.insertText("x");
  EXPECT_EQ(field.text().size(), 24u);
  field.insertText("y");
  EXPECT_EQ(field.text().size(), 24u) << "a 25th character cannot be typed";
  field.setText("abcdefghijklmnopqrstuv");
  field.insertText("xyz");
  EXPECT_EQ(field.text(), "abcdefghijklmnopqrstuv") << "a paste that would pass 24 is refused whole";
}

TEST_F(AccountEditScreen, NicknameRefusalsShowTheirWarningAndAShakeOnlyKeepsIt) {
  auto screen = push(OVApplicationEditUserNameController::initWithUserName("Anna"));
  screen->nameTextField->setText("A");
  screen->p_onCheckAction();
  EXPECT_FALSE(screen->warningLabel->isHidden());
  EXPECT_EQ(screen->warningLabel->text(), "UserName_Edit_Length_Limit");
  screen->nameTextField->setText("Anna");
  screen->p_onCheckAction();
  EXPECT_EQ(screen->warningLabel->text(), "UserName_Edit_Length_Limit") << "a shake keeps the last warning";
}

// E-mail -------------------------------------------------------------------------------------------

TEST_F(AccountEditScreen, TheProfileRowOpensEditOrVerifyByTheBoundAddress) {
  struct Case {
    const char* email;
    bool verify;
  } cases[] = {{"", false}, {"anna@demo.invalid", true}};
  for (const auto& c : cases) {
    signInWithEmail(c.email);
    auto profile = push(std::make_shared<OVCustomerInfoViewController>());
    profile->didSelectRowAtIndexPath(*profile->tableView(), ui::IndexPath::forRow(*profile->rowIndexOfType(OVCustomerInfoViewController::kEmailRow), 0));
    settle();
    auto top = navigation->topViewController();
    if (c.verify) {
      auto verify = std::dynamic_pointer_cast<OVApplicationVerifyOriginEmailController>(top);
      ASSERT_TRUE(verify);
      verify->view()->layoutIfNeeded();
      EXPECT_EQ(verify->smsCodeInputView()->dest(), std::optional<std::string>(c.email));
    } else {
      auto edit = std::dynamic_pointer_cast<OVApplicationEmailEditController>(top);
      ASSERT_TRUE(edit);
      EXPECT_EQ(edit->headViewTitle(), "Email_Add_Title");
      EXPECT_EQ(edit->location(), 0);
    }
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(AccountEditScreen, EmailLocalChecks) {
  struct Case {
    const char* address;
    const char* code;
    const char* addressWarning;
    const char* codeWarning;
  } cases[] = {
      {"abc", "888888", "Email_Msg_Invalid", ""},
      {"a@", "88", "", "Login_Msg_CodeLength_Min"},
      {"a@", "888", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address + std::string(" ") + c.code);
    auto edit = push(std::make_shared<OVApplicationEmailEditController>());
    edit->emailInputView()->textField()->setText(c.address);
    edit->codeInputView()->textField()->setText(c.code);
    edit->p_onNextAction();
    EXPECT_EQ(warning(*edit->emailInputView()), c.addressWarning);
    EXPECT_EQ(warning(*edit->codeInputView()), c.codeWarning);
    navigation->popToRootViewController(false);
    settle();
    advance(2);
  }
  signInWithEmail("anna@demo.invalid");
  auto verify = push(std::make_shared<OVApplicationVerifyOriginEmailController>());
  verify->smsCodeInputView()->textField()->setText("888");
  verify->p_onNextAction();
  EXPECT_EQ(warning(*verify->smsCodeInputView()), "Login_Msg_CodeLength_Min") << "the old address needs four";
}

TEST_F(AccountEditScreen, TitlesFollowTheLocation) {
  struct Case {
    int64_t location;
    const char* title;
  } cases[] = {{0, "Email_Add_Title"}, {1, "Email_Edit_Title"}, {2, "Email_Add_Title"},
               {3, "Market_Analysize_Subscribe_Bind_Mail"}, {4, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(OVApplicationEmailEditController::initWithLocation(c.location)->headViewTitle(), c.title) << c.location;
}

TEST_F(AccountEditScreen, TheSuccessPageReturnsToTheScreenThatOpenedTheFlow) {
  struct Case {
    const char* name;
    std::vector<std::string> between;  // P profile, V verify, E edit
    size_t expectedIndex;
  } cases[] = {
      {"root, edit, success", {"E"}, 0},
      {"root, profile, edit, success", {"P", "E"}, 1},
      {"root, profile, verify, edit, success", {"P", "V", "E"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ui::ViewControllerPtr> stack{first};
    for (const auto& s : c.between) {
      if (s == "P") stack.push_back(std::make_shared<OVCustomerInfoViewController>());
      if (s == "V") stack.push_back(std::make_shared<OVApplicationVerifyOriginEmailController>());
      if (s == "E") stack.push_back(std::make_shared<OVApplicationEmailEditController>());
    }
    auto success = std::make_shared<OVApplicationEmailEmailSuccessController>();
    stack.push_back(success);
    navigation->setViewControllers(stack, false);
    settle();
    success->view()->layoutIfNeeded();
    EXPECT_TRUE(success->navigationItem()->hidesBackButton());
    success->onConfirmAciton();
    settle();
    advance(1);
    settle();
    EXPECT_EQ(navigation->topViewController(), stack[c.expectedIndex]);
  }
}

// Change password -----------------------------------------------------------------------------------

TEST_F(AccountEditScreen, ChangePasswordChecksInOrder) {
  struct Case {
    const char* name;
    const char* fresh;
    const char* again;
    int row;  // 1 new, 2 repeated
    const char* key;
  } cases[] = {
      {"seven characters", "abc1234", "abc1234", 1, "Login_Msg_PwdLength_Min"},
      {"a blank", "abcd 1234", "abcd 1234", 1, "Register_Pwd_RuleTips"},
      {"empty repetition", "Secret123", "", 2, "Login_Msg_Pwd_Null"},
      {"different repetition", "Secret123", "Secret124", 2, "Pwd_Msg_NotSame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = push(std::make_shared<OVApplicationEditPwdController>());
    ASSERT_TRUE(screen->originInputView && screen->pwdNewInputView && screen->confirmInputView);
    window->layoutIfNeeded();
    EXPECT_GT(screen->originInputView->frame().width(), 300) << "the rows fill their cells";
    EXPECT_EQ(screen->originInputView->textLengthLimit, 0);
    EXPECT_EQ(screen->pwdNewInputView->textLengthLimit, 24);
    screen->pwdNewInputView->textField()->setText(c.fresh);
    screen->confirmInputView->textField()->setText(c.again);
    screen->p_onNextAction();
    EXPECT_EQ(warning(*screen->pwdNewInputView), c.row == 1 ? c.key : "");
    EXPECT_EQ(warning(*screen->confirmInputView), c.row == 2 ? c.key : "");
    navigation->popToRootViewController(false);
    settle();
  }
}

}  // namespace
