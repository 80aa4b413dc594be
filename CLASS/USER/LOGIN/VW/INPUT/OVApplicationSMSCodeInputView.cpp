#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/API/OVCustomerNetService.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"

namespace {

using A = ui::LayoutAttribute;

constexpr int64_t kCountdownSeconds = 60;

}  // namespace

std::shared_ptr<OVApplicationSMSCodeInputView> OVApplicationSMSCodeInputView::createWithType(const ui::Rect& frame,
                                                                                             bool type,
                                                                                             bool openAccountFlow) {
  auto row = OVApplicationNomalInputView::create<OVApplicationSMSCodeInputView>(frame);
  row->type_ = type;
  row->isInOpenAccountFlow_ = openAccountFlow;
  return row;
}

OVApplicationSMSCodeInputView::~OVApplicationSMSCodeInputView() { stopTimer(); }

void OVApplicationSMSCodeInputView::onInitView() {
  OVApplicationNomalInputView::onInitView();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto& field = textField();
  remakeFieldConstraints([](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
  });

  auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 80, 25});
  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(theme.separatorColor_new);
  container->addSubview(separator);
  ui::makeConstraints(*separator, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.width().equalTo(1);
    m.height().equalTo(ui::anchor(container, A::Height)).multipliedBy(0.7);
    m.centerY().equalTo(0);
  });

  sendCodeButton_ = std::make_shared<ui::Button>();
  sendCodeButton_->setTitle(OVLocalizedString("Pwd_Forget_Btn_RequestCode"), ui::ControlStateNormal);
  sendCodeButton_->titleLabel()->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  sendCodeButton_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  sendCodeButton_->setTitleColor(theme.titleColor, ui::ControlStateNormal);
  sendCodeButton_->setTitleColor(theme.subTitleColor_new_lighter, ui::ControlStateSelected);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*sendCodeButton_, ui::ControlEventTouchUpInside, [weak](ui::Button& button) {
    if (auto self = weak.lock()) self->p_sendCodeAction(button);
  });
  ov_setShowLoadingWhenDisabled(*sendCodeButton_, true);
  container->addSubview(sendCodeButton_);
  ui::makeConstraints(*sendCodeButton_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(separator, A::Right)).offset(10);
    m.right().equalTo(-3);
    m.width().greaterThanOrEqualTo(60);
    m.centerY().equalTo(0);
  });
  field->setRightView(container, ui::TextFieldViewMode::Always);
  field->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  field->setPlaceholder(OVLocalizedString("Pwd_Forget_VerifyCode_PlaceHolder"));
  field->setPlaceholderColor(theme.subTitleColor);
  nameLabel()->setText(OVLocalizedString("Input_VerifiyCode_Title"));
  type_ = true;
}

std::shared_ptr<OVApplicationNomalInputView> OVApplicationSMSCodeInputView::warningRow() {
  if (auto row = destInputView_.lock()) return row;
  return std::static_pointer_cast<OVApplicationNomalInputView>(shared_from_this());
}

std::optional<std::string> OVApplicationSMSCodeInputView::destRefusal() const {
  if (!type_) {
    if (!dest_ || dest_->find('@') == std::string::npos) return OVLocalizedString("Email_Msg_Invalid");
    return std::nullopt;
  }
  // An absent or empty number is refused too: a code must never go to nobody.
  if (!dest_ || dest_->empty()) return OVLocalizedString("Login_Msg_Phone_InValid");
  const auto dash = dest_->find('-');
  std::string number = *dest_;
  if (dash != std::string::npos) {
    if (dest_->find('-', dash + 1) != std::string::npos) return std::nullopt;
    number = dest_->substr(dash + 1);
  }
  const auto setting = OVApplicationRunInfo::sharedManager().settingModel();
  const int64_t minimum = setting ? setting->phoneLength : 0;
  if (int64_t(number.size()) < minimum) return OVLocalizedString("Login_Msg_Phone_InValid");
  return std::nullopt;
}

void OVApplicationSMSCodeInputView::p_sendCodeAction(ui::Button& button) {
  if (isInOpenAccountFlow_) OVApplicationAnalytics::ov_logEvent("bindEmailSendCode");
  if (auto refusal = destRefusal()) {
    warningRow()->showWarnMessage(*refusal);
    return;
  }
  button.setEnabled(false);
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::sendCodeWithdest(dest_, std::string(type_ ? "PHONE" : "EMAIL"), std::nullopt,
                                         [weak](const OVResponse& response) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           self->sendCodeButton_->setEnabled(true);
                                           if (response.responseCode == 200) {
                                             self->startTimer();
                                             if (!self->type_ && !self->isInOpenAccountFlow_) self->p_showCodeTip();
                                             if (self->sendCodeSuccessBlock_) self->sendCodeSuccessBlock_();
                                             return;
                                           }
                                           self->sendCodeButton_->setSelected(false);
                                           if (response.responseCode == 632) self->showRedErrorLineAndShake();
                                           ov_showHUDMessage(response.responseMessage);
                                         });
}

void OVApplicationSMSCodeInputView::startTimer() {
  stopTimer();
  currentTime_ = kCountdownSeconds;
  auto weak = foundation::weakSelf(this);
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(1, true, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->p_handleTimer();
  });
  timer_->fire();
}

void OVApplicationSMSCodeInputView::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void OVApplicationSMSCodeInputView::p_handleTimer() {
  --currentTime_;
  if (currentTime_ > 0) {
    sendCodeButton_->setSelected(true);
    sendCodeButton_->setUserInteractionEnabled(false);
    sendCodeButton_->setTitle(std::to_string(currentTime_) + " s", ui::ControlStateSelected);
    return;
  }
  stopTimer();
  sendCodeButton_->setUserInteractionEnabled(true);
  sendCodeButton_->setSelected(false);
  sendCodeButton_->setTitle(OVLocalizedString("Pwd_Forget_Btn_ReSend"), ui::ControlStateNormal);
}

void OVApplicationSMSCodeInputView::p_showCodeTip() {
  auto popup = OVPopup::viewWithTitle(
      OVLocalizedString("Setting_Logout_Alert_Title"), OVLocalizedString("Open_Add_Email_Tip"), std::string("Spam"), 1,
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr)});
  if (auto top = OVCommon::currentViewController()) popup->ov_showAlertPopupOn(top);
}
