#include "USER/LOGIN/VC/OVApplicationSmsCodeVerifyController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "COMPONENT/INPUT/OVCodeBoxInputView.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VC/OVSessionAnswer.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"

namespace {
using A = ui::LayoutAttribute;
constexpr int64_t kCountdown = 60;
constexpr double kUnitsWidth = 325;
}  // namespace

OVApplicationSmsCodeVerifyController::~OVApplicationSmsCodeVerifyController() { p_stopTimer(); }

void OVApplicationSmsCodeVerifyController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  onInitView();
  p_startTimer();
}

void OVApplicationSmsCodeVerifyController::onInitView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  auto weak = foundation::weakSelf(this);

  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setText(OVLocalizedString("Register_Code_Title"));
  infoLabel->setFont(ui::Font::systemFont(16));
  infoLabel->setTextColor(theme.titleColor);
  infoLabel->setTextAlignment(ui::TextAlignment::Center);
  phoneLabel = std::make_shared<ui::Label>();
  phoneLabel->setText(OVLocalizedString("Register_Code_To") + " +" + phone_);
  phoneLabel->setFont(ui::Font::boldSystemFont(24));
  phoneLabel->setTextColor(theme.titleColor);
  phoneLabel->setTextAlignment(ui::TextAlignment::Center);

  sendButton = std::make_shared<ui::Button>();
  sendButton->titleLabel()->setFont(ui::Font::systemFont(12));
  sendButton->setTitle(OVLocalizedString("Register_Code_Btn_Resend"), ui::ControlStateNormal);
  sendButton->setTitleColor(theme.mainTextColor, ui::ControlStateNormal);
  sendButton->setTitleColor(theme.subTitleColor, ui::ControlStateSelected);
  sendButton->setAccessibilityIdentifier("resend code");
  ov_addEvent(*sendButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onSendAction();
  });

  OVCodeBoxInputView::Style style;
  style.boxSize = {50, 50};
  style.normalBackground = style.filledBackground = style.selectedBackground = theme.backgroundColor;
  style.digitColor = theme.titleColor;
  style.cursorColor = theme.mainColor;
  style.underlineNormal = style.underlineSelected = theme.subTitleColor;
  style.underlineFilled = theme.mainColor;
  style.resignWhenComplete = true;
  unitFiled = OVCodeBoxInputView::create(4, kUnitsWidth, style);

  submitButton = std::make_shared<TransitionButton>();
  submitButton->setTitle(OVLocalizedString("Register_Code_Btn_Submit"), ui::ControlStateNormal);
  submitButton->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  submitButton->titleLabel()->setFont(ui::Font::boldSystemFont(16));
  submitButton->setBackgroundColor(theme.mainColor);
  submitButton->setCornerRadius(18);
  submitButton->setClipsToBounds(true);
  submitButton->setAccessibilityIdentifier("register");
  ov_addEvent(*submitButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onSubmitAction();
  });

  helpButton = ov_buttonInitWithTitle(OVLocalizedString("Register_Code_Btn_Help"), theme.titleColor,
                                      ui::Font::systemFont(14), [weak](ui::Button&) {
                                        if (auto self = weak.lock()) self->p_helpAction();
                                      });
  helpButton->setTitleColor(theme.titleColor, ui::ControlStateSelected);

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{infoLabel, phoneLabel, sendButton, unitFiled, submitButton,
                                                       helpButton})
    root->addSubview(v);
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(40);
    m.left().equalTo(56);
    m.right().equalTo(-56);
  });
  ui::makeConstraints(*phoneLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(infoLabel, A::Bottom)).offset(5);
  });
  ui::makeConstraints(*sendButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(25);
    m.right().equalTo(-25);
    m.top().equalTo(ui::anchor(phoneLabel, A::Bottom)).offset(10);
  });
  ui::makeConstraints(*unitFiled, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.size().equalTo(ui::Size{kUnitsWidth, 50});
    m.top().equalTo(ui::anchor(sendButton, A::Bottom)).offset(40);
  });
  ui::makeConstraints(*submitButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(25);
    m.right().equalTo(-25);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(89));
  });
  ui::makeConstraints(*helpButton, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(submitButton, A::Bottom)).offset(15);
  });
}

void OVApplicationSmsCodeVerifyController::showCounting() {
  sendButton->setSelected(true);
  sendButton->setUserInteractionEnabled(false);
  std::string title = OVLocalizedString("Register_Code_Btn_ResendAfter");
  if (const auto at = title.find("%@"); at != std::string::npos) title.replace(at, 2, std::to_string(currentTime_));
  sendButton->setTitle(title, ui::ControlStateSelected);
}

void OVApplicationSmsCodeVerifyController::p_startTimer() {
  p_stopTimer();
  currentTime_ = kCountdown;
  // The page opens right after a code went out: count from the start (59), free after 60 s.
  --currentTime_;
  showCounting();
  auto weak = foundation::weakSelf(this);
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(1, true, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->p_handleTimer();
  });
}

void OVApplicationSmsCodeVerifyController::p_handleTimer() {
  --currentTime_;
  if (currentTime_ < 1) {
    p_stopTimer();
    sendButton->setUserInteractionEnabled(true);
    sendButton->setSelected(false);
    return;
  }
  showCounting();
}

void OVApplicationSmsCodeVerifyController::p_stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void OVApplicationSmsCodeVerifyController::p_onSendAction() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::sendCodeWithdest(phone_, std::string("PHONE"), std::nullopt, [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (response.responseCode == 200) self->p_startTimer();
    else ov_showHUDMessage(self->view(), response.responseMessage);
  });
}

void OVApplicationSmsCodeVerifyController::p_onSubmitAction() {
  submitButton->startBtnAnimation();
  submitButton->setUserInteractionEnabled(false);
  auto self = std::static_pointer_cast<OVApplicationSmsCodeVerifyController>(shared_from_this());
  OVCustomerNetService::registerWithMobile(
      phone_, pwd_, unitFiled->text(), std::string(), std::nullopt, [self](const OVResponse& response) {
        self->submitButton->setUserInteractionEnabled(true);
        auto tell = [self, response] {
          if (self->registerAnswerBlock) self->registerAnswerBlock(response);
        };
        if (OVSessionTakeToken(response)) {
          self->submitButton->stopSuccessActionAnimationWithCompletion([self, tell] {
            if (auto* navigation = self->navigationController()) navigation->popToRootViewController(true);
            tell();
          });
          return;
        }
        // A 200 without a usable token registered nobody on this device: a failure like any other.
        const std::string message =
            response.responseCode == 200 ? OVLocalizedString("Net_Error") : response.responseMessage;
        self->submitButton->stopFailedActionAnimationWithCompletion([self, tell, message] {
          ov_showHUDMessage(self->view(), message);
          tell();
        });
      });
}

void OVApplicationSmsCodeVerifyController::p_helpAction() { gotoDefaultCustomServiceController(*this); }
