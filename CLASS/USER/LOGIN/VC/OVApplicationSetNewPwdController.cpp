#include "USER/LOGIN/VC/OVApplicationSetNewPwdController.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VC/OVPasswordRules.h"
#include "USER/LOGIN/VC/OVSignInFormParts.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "UIKit/Text/TextUnits.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVApplicationPwdInputView> OVApplicationSetNewPwdController::makeRow(const char* placeholderKey) {
  auto row = OVApplicationNomalInputView::create<OVApplicationPwdInputView>();
  row->textLengthLimit = OVMaxPwdLength();
  auto& field = row->textField();
  field->setReturnKeyType(ui::ReturnKeyType::Done);
  field->setPlaceholder(OVPwdPlaceholder(placeholderKey));
  field->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  auto weak = foundation::weakSelf(this);
  row->valueChangedBlock = [weak](const std::string&) {
    if (auto self = weak.lock()) self->textFieldDidTextValueChanged();
  };
  return row;
}

const std::shared_ptr<OVApplicationPwdInputView>& OVApplicationSetNewPwdController::pwdInputView() {
  if (!pwdInputView_) {
    pwdInputView_ = makeRow("Pwd_Reset_NewPlaceHoler");
    pwdInputView_->textField()->setAccessibilityIdentifier("new password");
  }
  return pwdInputView_;
}

const std::shared_ptr<OVApplicationPwdInputView>& OVApplicationSetNewPwdController::confirmPwdInputView() {
  if (!confirmPwdInputView_) {
    confirmPwdInputView_ = makeRow("Pwd_Reset_ConfirmPlaceHoler");
    confirmPwdInputView_->nameLabel()->setText(OVLocalizedString("Pwd_Edit_Confirm_InputTitle"));
    confirmPwdInputView_->textField()->setAccessibilityIdentifier("confirm password");
  }
  return confirmPwdInputView_;
}

void OVApplicationSetNewPwdController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  buildBodyViews();
  textFieldDidTextValueChanged();
}

void OVApplicationSetNewPwdController::buildBodyViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Pwd_Reset_Subtitle"));
  OVSetPopLeftBarButton(*this, "icon_close", true);
  auto root = view();
  auto title = OVAddFormTitle(*this, OVLocalizedString("Pwd_Reset_Subtitle"));

  auto rule = std::make_shared<ui::Label>();
  rule->setText(OVLocalizedString("Pwd_Reset_RuleTips"));
  rule->setFont(ui::Font::systemFont(12));
  rule->setTextColor(theme.subTitleColor_new_lighter);
  rule->setNumberOfLines(0);
  root->addSubview(rule);
  ui::makeConstraints(*rule, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.right().equalTo(-24);
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(6);
  });

  auto& pwd = pwdInputView();
  root->addSubview(pwd);
  ui::makeConstraints(*pwd, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(ui::anchor(rule, A::Bottom)).offset(20);
  });
  auto& confirm = confirmPwdInputView();
  root->addSubview(confirm);
  ui::makeConstraints(*confirm, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(pwd);
    m.height().equalTo(ui::anchor(pwd, A::Height));
    m.top().equalTo(ui::anchor(pwd, A::Bottom));
  });

  saveButton_ = plainStyle(OVLocalizedString("Pwd_Reset_Btn_Save"));
  saveButton_->setAccessibilityIdentifier("save");
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*saveButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onSaveAction();
  });
  root->addSubview(saveButton_);
  ui::makeConstraints(*saveButton_, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(pwd);
    m.height().equalTo(42);
    m.top().equalTo(ui::anchor(confirm, A::Bottom)).offset(60);
  });
}

void OVApplicationSetNewPwdController::textFieldDidTextValueChanged() {
  if (!saveButton_) return;
  saveButton_->setEnabled(!pwdInputView()->textField()->text().empty() &&
                          !confirmPwdInputView()->textField()->text().empty());
}

void OVApplicationSetNewPwdController::p_onSaveAction() {
  const std::string fresh = pwdInputView()->textField()->text();
  const std::string again = confirmPwdInputView()->textField()->text();
  if (int64_t(ui::utf16Length(fresh)) < OVMinPwdLength()) {
    pwdInputView()->showWarnMessage(OVLocalizedString("Login_Msg_PwdLength_Min"));
    return;
  }
  if (!isValidPwd(fresh)) {
    pwdInputView()->showWarnMessage(OVLocalizedString("Register_Pwd_RuleTips"));
    return;
  }
  if (int64_t(ui::utf16Length(again)) < OVMinPwdLength()) {
    confirmPwdInputView()->showWarnMessage(OVLocalizedString("Login_Msg_PwdLength_Min"));
    return;
  }
  if (fresh != again) {
    confirmPwdInputView()->showWarnMessage(OVLocalizedString("Pwd_Reset_NotSame_Tips"));
    return;
  }
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::resetPwdWithMobile(phone_, fresh, code_, std::nullopt, [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    self->p_handleResetResponse(response);
    if (self->resetAnswerBlock) self->resetAnswerBlock(response);
  });
}

void OVApplicationSetNewPwdController::p_handleResetResponse(const OVResponse& response) {
  const int64_t code = response.responseCode;
  if (code == 200) {
    auto* navigation = navigationController();
    if (!navigation) return ov_showHUDMessage(view(), OVLocalizedString("Pwd_Reset_Done_Toast"));
    // Said on the screen the user is taken back to, which tells why they are there.
    ui::ViewControllerPtr back = navigation->viewControllers().front();
    for (const auto& screen : navigation->viewControllers())
      if (std::dynamic_pointer_cast<OVApplicationLogInController>(screen)) back = screen;
    navigation->popToViewController(*back, true);
    ov_showHUDMessage(back->view(), OVLocalizedString("Pwd_Reset_Done_Toast"));
    return;
  }
  if (code == 500) {
    ov_showHUDMessage(view(), response.responseMessage);
    return;
  }
  // A refused or expired code is not the password's fault: the close button leads back to step 1.
  if (code != 630 && code != 631) pwdInputView()->showRedErrorLineAndShake();
  ov_showHUDMessage(response.responseMessage);
}
