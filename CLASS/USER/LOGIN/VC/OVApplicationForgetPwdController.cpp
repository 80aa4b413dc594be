#include "USER/LOGIN/VC/OVApplicationForgetPwdController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VC/OVApplicationSetNewPwdController.h"
#include "USER/LOGIN/VC/OVPasswordRules.h"
#include "USER/LOGIN/VC/OVSignInFormParts.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
}

const std::shared_ptr<OVApplicationPhoneInputView>& OVApplicationForgetPwdController::phoneInputView() {
  if (!phoneInputView_) {
    phoneInputView_ = OVApplicationNomalInputView::create<OVApplicationPhoneInputView>();
    phoneInputView_->textField()->setAccessibilityIdentifier("phone number");
    auto weak = foundation::weakSelf(this);
    phoneInputView_->setInputValueChangeBlock(
        [weak](const std::string& regionPhone, const std::string&, const std::string& phone) {
          auto self = weak.lock();
          if (!self) return;
          self->phoneNumberString_ = phone;
          self->smdCodeInputView()->updateDest(regionPhone, true);
          self->p_checkInputValid();
        });
  }
  return phoneInputView_;
}

const std::shared_ptr<OVApplicationSMSCodeInputView>& OVApplicationForgetPwdController::smdCodeInputView() {
  if (!smdCodeInputView_) {
    smdCodeInputView_ = OVApplicationSMSCodeInputView::create();
    smdCodeInputView_->setDestInputView(phoneInputView());
    smdCodeInputView_->updateDest(std::string(), true);
    smdCodeInputView_->textField()->setReturnKeyType(ui::ReturnKeyType::Send);
    smdCodeInputView_->textField()->setAccessibilityIdentifier("verification code");
    auto weak = foundation::weakSelf(this);
    smdCodeInputView_->valueChangedBlock = [weak](const std::string& text) {
      auto self = weak.lock();
      if (!self) return;
      self->smsCodeString_ = text;
      self->p_checkInputValid();
    };
  }
  return smdCodeInputView_;
}

void OVApplicationForgetPwdController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  buildBodyViews();
  p_checkInputValid();
}

void OVApplicationForgetPwdController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  if (auto* navigation = navigationController())
    phoneInputView()->setWeakNaigationController(
        std::static_pointer_cast<ui::NavigationController>(navigation->shared_from_this()));
}

void OVApplicationForgetPwdController::buildBodyViews() {
  setTitle(OVLocalizedString("Pwd_Forget_Subtitle"));
  OVSetPopLeftBarButton(*this, "icon_close_black", false);
  auto root = view();
  auto title = OVAddFormTitle(*this, OVLocalizedString("Pwd_Forget_Subtitle"));

  auto& phone = phoneInputView();
  root->addSubview(phone);
  ui::makeConstraints(*phone, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(20);
  });
  auto& code = smdCodeInputView();
  root->addSubview(code);
  ui::makeConstraints(*code, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(phone);
    m.height().equalTo(ui::anchor(phone, A::Height));
    m.top().equalTo(ui::anchor(phone, A::Bottom));
  });

  nextButton_ = plainStyle(OVLocalizedString("Pwd_Forget_Btn_Next"));
  nextButton_->setAccessibilityIdentifier("next");
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*nextButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onNextAction();
  });
  root->addSubview(nextButton_);
  ui::makeConstraints(*nextButton_, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(phone);
    m.height().equalTo(42);
    m.top().equalTo(ui::anchor(code, A::Bottom)).offset(60);
  });
}

bool OVApplicationForgetPwdController::p_checkInputValid() {
  const bool valid = int64_t(phoneNumberString_.size()) >= OVPhoneLength() && !smsCodeString_.empty();
  if (nextButton_) nextButton_->setEnabled(valid);
  return valid;
}

void OVApplicationForgetPwdController::p_onNextAction() {
  auto& phone = phoneInputView();
  if (int64_t(phone->phone().size()) < OVPhoneLength()) {
    phone->showWarnMessage(OVLocalizedString("Login_Msg_Phone_InValid"));
    return;
  }
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::checkCodeWithdest(phone->regionPhone(), std::string("PHONE"), smsCodeString_, std::nullopt,
                                          [weak](const OVResponse& response) {
                                            auto self = weak.lock();
                                            if (!self) return;
                                            ov_dismissHUDLoading(self->view());
                                            if (response.responseCode == 200) {
                                              self->gotoResetPwdController();
                                            } else {
                                              if (response.responseCode == 630 || response.responseCode == 631)
                                                self->smdCodeInputView()->showRedErrorLineAndShake();
                                              ov_showHUDMessage(self->view(), response.responseMessage);
                                            }
                                            if (self->verifyAnswerBlock) self->verifyAnswerBlock(response);
                                          });
}

void OVApplicationForgetPwdController::gotoResetPwdController() {
  auto next = OVApplicationSetNewPwdController::initWithPhone(phoneInputView()->regionPhone(),
                                                              smdCodeInputView()->textField()->text());
  next->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(next, true);
}
