// The code-entry page: titles by type, the confirm button and the four boxes, the countdown of
// the resend button and the destination line (no back end: the REST base is a closed port).
#include "COMMON/CODE/OVApplicationCommonCodeController.h"
#include "COMMON/CODE/OVApplicationCommonCodeView.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/INPUT/OVCodeBoxInputView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class CodePage : public testsupport::ControllerTest {
 protected:
  CodePage() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({{"Register_Code_Btn_ResendAfter", "in %@"}, {"Pwd_Forget_Btn_RequestCode", "Get code"}});
    auto user = std::make_shared<OVCustomerModel>();
    user->mobile = "81-13800000001";
    OVCustomerManager::sharedManager().updateUserInfo(user);
    OVCustomerManager::sharedManager().setLoginMobile(std::string("44-7700900123"));
    navigation = std::make_shared<OVApplicationNavigationController>(std::make_shared<OVApplicationBaseViewController>());
    show(navigation);
  }
  ~CodePage() override {
    OVSetLocalizedStringsStandIn({});
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  std::shared_ptr<OVApplicationCommonCodeController> pushPage(uint64_t type) {
    auto page = std::make_shared<OVApplicationCommonCodeController>();
    page->type = type;
    navigation->pushViewController(page, false);
    settle();
    return page;
  }

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(CodePage, TheTypeChoosesBothTitles) {
  struct Case {
    uint64_t type;
    const char* title;
    const char* button;
  } cases[] = {{0, "Setting_Write_Off", "Setting_Write_Off"}, {1, "User_Agent_Feedback", "Btn_Submit"}, {7, "", ""}};
  for (const auto& c : cases) {
    auto page = pushPage(c.type);
    EXPECT_EQ(page->title().value_or("?"), c.title) << c.type;
    EXPECT_EQ(page->submitButton->titleForState(ui::ControlStateNormal).value_or("?"), c.button) << c.type;
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(CodePage, FourDigitsEnableConfirmAndThePressHandsThemOver) {
  auto page = pushPage(0);
  std::vector<std::string> submitted;
  page->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  page->submitBlock = [&](const std::string& code) { submitted.push_back(code); };
  auto& boxes = *page->codeView->codeView;
  EXPECT_TRUE(boxes.textField()->isEditing()) << "the number pad shows at once";
  boxes.typeText("123");
  EXPECT_FALSE(page->submitButton->isEnabled());
  boxes.typeText("4");
  EXPECT_TRUE(page->submitButton->isEnabled());
  boxes.typeText("5");
  EXPECT_EQ(boxes.text(), "1234");
  page->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(submitted, std::vector<std::string>{"1234"});
  boxes.deleteBackward();
  EXPECT_FALSE(page->submitButton->isEnabled());
}

TEST_F(CodePage, TheResendButtonCountsFrom59To00ThenIsFree) {
  auto page = pushPage(1);
  auto& button = *page->codeView->codeButton;
  settle();
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(button.titleForState(ui::ControlStateDisabled), "in 59");
  advance(58);
  EXPECT_EQ(button.titleForState(ui::ControlStateDisabled), "in 01");
  advance(1);
  EXPECT_EQ(button.titleForState(ui::ControlStateDisabled), "in 00");
  EXPECT_FALSE(button.isEnabled());
  advance(1);
  EXPECT_TRUE(button.isEnabled());
  EXPECT_EQ(button.currentTitle(), "Get code");
  page->codeView->requestCodeCompletion();
  settle();
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(button.titleForState(ui::ControlStateDisabled), "in 59") << "a new code starts again";
}

TEST_F(CodePage, TheLineShowsTheMaskedNumberTheCodeGoesTo) {
  auto page = pushPage(0);
  EXPECT_EQ(page->codeView->phoneLabel->text(), "To +81 138****0001")
      << "the session user's own number, not the remembered log-in phone";
}

}  // namespace
