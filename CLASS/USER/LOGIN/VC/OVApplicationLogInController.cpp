#include "USER/LOGIN/VC/OVApplicationLogInController.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "Services/ServiceKits.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/ScrollView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VC/OVApplicationForgetPwdController.h"
#include "USER/LOGIN/VC/OVApplicationRegisterController.h"
#include "USER/LOGIN/VC/OVSessionAnswer.h"
#include "USER/LOGIN/VC/OVSignInFormParts.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;

// The session part of a successful answer, which holds whether or not the screen is still there.
// False when the answer carries no usable token: then nothing has changed.
bool openSession(const OVResponse& response) {
  if (!OVSessionTakeToken(response)) return false;
  AttributionKit::setCustomerUserID(OVSessionUserIdText(response.responseData));
  OVApplicationAnalytics::ov_logEvent("login", boost::json::object{{"method", "phone"}});
  return true;
}

}  // namespace

OVApplicationLogInController::~OVApplicationLogInController() {
  if (deallocBlock) deallocBlock();
}

// Parts ------------------------------------------------------------------------------------------

const std::shared_ptr<OVApplicationPwdInputView>& OVApplicationLogInController::pwdInputView() {
  if (!pwdInputView_) {
    pwdInputView_ = p_makePasswordField(OVLocalizedString("Login_Pwd_PlaceHolder"),
                                        OVApplicationThemeManager::sharedManager().subTitleColor);
    pwdInputView_->textField()->setAccessibilityIdentifier("password");
  }
  return pwdInputView_;
}

const std::shared_ptr<ui::Button>& OVApplicationLogInController::loginButton() {
  if (!loginButton_) {
    auto weak = foundation::weakSelf(this);
    loginButton_ = OVSignInSubmitButton(OVLocalizedString("Login"), "log in", [weak] {
      if (auto self = weak.lock()) self->p_onLoginAction();
    });
  }
  return loginButton_;
}

const std::shared_ptr<ui::Button>& OVApplicationLogInController::forgetPwdButton() {
  if (!forgetPwdButton_) {
    auto weak = foundation::weakSelf(this);
    forgetPwdButton_ = ov_buttonInitWithTitle(OVLocalizedString("Login_Btn_ForgetPwd"),
                                              OVApplicationThemeManager::sharedManager().subTitleColor_new,
                                              ui::Font::systemFont(12, ui::FontWeight::Medium), [weak](ui::Button&) {
                                                if (auto self = weak.lock()) self->p_OnForgetPassword();
                                              });
  }
  return forgetPwdButton_;
}

const std::shared_ptr<ui::Button>& OVApplicationLogInController::registerButton() {
  if (!registerButton_) {
    auto weak = foundation::weakSelf(this);
    registerButton_ = OVSignInSwitchButton(OVLocalizedString("Register"), [weak] {
      if (auto self = weak.lock()) self->p_gotoRegister();
    });
  }
  return registerButton_;
}

// Life cycle -------------------------------------------------------------------------------------

void OVApplicationLogInController::p_setupViews() {
  const auto content = p_buildPage(registerButton(), OVLocalizedString("Login") + " " + OVCommon::appName());
  auto& phone = phoneInputView();
  auto& pwd = pwdInputView();
  content->addSubview(pwd);
  ui::makeConstraints(*pwd, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(phone, A::Left));
    m.right().equalTo(ui::anchor(phone, A::Right));
    m.top().equalTo(ui::anchor(phone, A::Bottom));
  });

  auto& forget = forgetPwdButton();
  content->addSubview(forget);
  ui::makeConstraints(*forget, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(pwd, A::Bottom)).offset(12);
    m.right().equalTo(ui::anchor(pwd, A::Right));
    m.height().equalTo(16);
  });

  // Hidden on this page; its code (empty unless set) still goes with the request.
  auto& invitation = invitationView();
  invitation->setHidden(true);
  content->addSubview(invitation);
  const ui::Size invitationSize = invitation->frame().size;
  ui::makeConstraints(*invitation, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(invitationSize);
    m.left().equalTo(0);
    m.top().equalTo(ui::anchor(forget, A::Bottom)).offset(10);
  });

  auto& login = loginButton();
  content->addSubview(login);
  ui::makeConstraints(*login, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(forget, A::Bottom)).offset(32);
    m.left().equalTo(ui::anchor(phone, A::Left));
    m.right().equalTo(ui::anchor(phone, A::Right));
    m.height().equalTo(42);
  });

  auto& help = needHelpButton();
  content->addSubview(help);
  const ui::Size helpSize = help->frame().size;
  ui::makeConstraints(*help, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(login, A::Bottom)).offset(20);
    m.centerX().equalTo(0);
    if (helpSize.width > 0) m.size().equalTo(helpSize);
  });
}

// Actions ----------------------------------------------------------------------------------------

bool OVApplicationLogInController::p_checkInputValid() {
  const bool valid = !phoneInputView()->phone().empty() && !pwdInputView()->textField()->text().empty();
  loginButton()->setEnabled(valid);
  return valid;
}

void OVApplicationLogInController::p_onLoginAction() {
  const auto setting = OVApplicationRunInfo::sharedManager().settingModel();
  const int64_t minimum = setting ? setting->phoneLength : 0;
  auto& phone = phoneInputView();
  if (int64_t(phone->phone().size()) < minimum) {
    phone->showWarnMessage(OVLocalizedString("Login_Msg_Phone_InValid"));
    return;
  }
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::loginWithMobile(phone->regionPhone(), pwdInputView()->textField()->text(),
                                        invitationView()->code(), std::nullopt, [weak](const OVResponse& response) {
                                          const bool opened = openSession(response);
                                          auto self = weak.lock();
                                          if (!self) return;
                                          ov_dismissHUDLoading(self->view());
                                          if (opened) self->p_close();
                                          else self->p_handleLoginResponse(response);
                                          if (self->loginAnswerBlock) self->loginAnswerBlock(response);
                                        });
}

void OVApplicationLogInController::p_handleLoginResponse(const OVResponse& response) {
  if (response.responseCode == 200) {
    // A 200 without a usable token opened nothing: the screen stays, as after a failure.
    p_showMessage(OVLocalizedString("Net_Error"));
    return;
  }
  if (response.responseCode == 603 || response.responseCode == 604) pwdInputView()->showRedErrorLineAndShake();
  p_showMessage(response.responseMessage);
}

void OVApplicationLogInController::p_showMessage(const std::string& text) {
  ov_showHUDMessage(view(), text);
  auto hud = ui::ProgressHUD::forView(*view());
  if (!hud) return;
  // Below the buttons: in the middle of the screen the message lay over the Log in button.
  hud->layoutIfNeeded();
  const auto& help = *needHelpButton();
  const double below = help.convertRectTo(help.bounds(), view().get()).maxY() + 24;
  hud->setOffset({0, below + hud->box()->frame().height() / 2 - view()->bounds().midY()});
}

void OVApplicationLogInController::p_close() {
  auto* navigation = navigationController();
  if (!navigation) return;
  const auto& stack = navigation->viewControllers();
  auto at = std::find_if(stack.begin(), stack.end(), [this](const ui::ViewControllerPtr& c) { return c.get() == this; });
  const size_t index = at == stack.end() ? stack.size() - 1 : size_t(at - stack.begin());
  if (stack.size() >= 3 && index >= 2 && std::dynamic_pointer_cast<OVApplicationRegisterController>(stack[index - 1])) {
    navigation->popToViewController(*stack[index - 2], true);
    return;
  }
  navigation->popViewController(true);
}

void OVApplicationLogInController::p_gotoRegister() {
  p_switchToForm<OVApplicationRegisterController>("/app/login/register");
}

void OVApplicationLogInController::p_OnForgetPassword() {
  auto forget = std::make_shared<OVApplicationForgetPwdController>();
  forget->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(forget, true);
}

bool OVApplicationLogInController::textFieldShouldReturn(ui::TextField& field) {
  if (&field != pwdInputView()->textField().get()) return true;
  // Return logs in only when the button would; otherwise it just closes the keyboard.
  const bool valid = p_checkInputValid();
  field.endEditing();
  if (valid) p_onLoginAction();
  return true;
}
