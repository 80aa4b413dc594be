#include "SETTING/VC/OVApplicationEditPwdController.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VC/OVPasswordRules.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"

OVPwdChangeScreen::Row OVApplicationEditPwdController::rowAt(int64_t row) const {
  switch (row) {
    case 0: return {0, OVLocalizedString("Pwd_Edit_Old_PlaceHolder"), "Pwd_Edit_Old_InputTitle"};
    case 1: return {OVMaxPwdLength(), OVPwdPlaceholder("Pwd_Edit_New_PlaceHolder"), "Pwd_Edit_New_InputTitle"};
    default: return {OVMaxPwdLength(), OVPwdPlaceholder("Pwd_Edit_Confirm_PlaceHolder"), "Pwd_Edit_Confirm_InputTitle"};
  }
}

void OVApplicationEditPwdController::p_onNextAction() {
  if (!originInputView || !pwdNewInputView || !confirmInputView) return;
  const std::string fresh = pwdNewInputView->textField()->text();
  if (!OVPwdLengthInBounds(fresh)) {
    pwdNewInputView->showWarnMessage(OVLocalizedString("Login_Msg_PwdLength_Min"));
    return;
  }
  if (!isValidPwd(fresh)) {
    pwdNewInputView->showWarnMessage(OVLocalizedString("Register_Pwd_RuleTips"));
    return;
  }
  if (!p_confirmationMatches(fresh)) return;
  nextButton()->startBtnAnimation();
  auto self = std::static_pointer_cast<OVApplicationEditPwdController>(shared_from_this());
  OVCustomerNetService::modifyPwdWithOriginPwd(originInputView->textField()->text(), fresh, std::nullopt,
                                               [self](const OVResponse& response) {
                                                 self->p_handleModifyResponse(response);
                                               });
}

void OVApplicationEditPwdController::p_handleModifyResponse(const OVResponse& response) {
  auto self = std::static_pointer_cast<OVApplicationEditPwdController>(shared_from_this());
  auto tell = [self, response] {
    if (self->modifyAnswerBlock) self->modifyAnswerBlock(response);
  };
  const int64_t code = response.responseCode;
  if (code == 200) {
    OVApplicationAnalytics::ov_logEvent("userSetPwd");
    OVCustomerManager::sharedManager().logout();
    nextButton()->stopSuccessActionAnimationWithCompletion([self, tell] {
      auto* navigation = self->navigationController();
      if (navigation && !navigation->viewControllers().empty()) {
        auto login = std::make_shared<OVApplicationLogInController>();
        login->setHidesBottomBarWhenPushed(true);
        const ui::ViewControllerPtr root = navigation->viewControllers().front();
        navigation->pushViewController(login, true);
        navigation->setViewControllers({root, login}, false);
      }
      tell();
    });
    return;
  }
  p_showRefusal(code, [self, tell, message = response.responseMessage] {
    ov_showHUDMessage(self->view(), message);
    tell();
  });
}
