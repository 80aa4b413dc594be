#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <limits>

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawZotaFillCodeTableViewCell);

namespace {

using A = ui::LayoutAttribute;

constexpr double kButtonHeight = 24;
constexpr double kButtonPadding = 24;

double titleWidth(const std::string& title) {
  return boundingSizeWithAttributes(title, ui::TextAttributes{.font = ui::Font::systemFont(15)},
                                    {std::numeric_limits<double>::max(), kButtonHeight},
                                    StringDrawingUsesLineFragmentOrigin)
      .width;
}

}  // namespace

OVApplicationWithdrawZotaFillCodeTableViewCell::~OVApplicationWithdrawZotaFillCodeTableViewCell() { p_stopTimer(); }

void OVApplicationWithdrawZotaFillCodeTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& content = contentView();
  auto weak = foundation::weakSelf(this);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Input_VerifiyCode_Title"));
  titleLabel->setFont(ui::Font::systemFont(15));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  content->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(20);
    make.height().equalTo(20);
  });

  sendButton = std::make_shared<TransitionButton>();
  sendButton->setTitle(OVLocalizedString("Btn_Send"), ui::ControlStateNormal);
  sendButton->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  sendButton->titleLabel()->setFont(ui::Font::systemFont(15));
  sendButton->setBackgroundColor(theme.mainColor);
  sendButton->setCornerRadius(4);
  sendButton->setClipsToBounds(true);
  sendButton->sizeToFit();
  ov_addEvent(*sendButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_sendAction();
  });
  content->addSubview(sendButton);
  const double buttonWidth = sendButton->frame().size.width + kButtonPadding;
  ui::makeConstraints(*sendButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(4);
    make.height().equalTo(kButtonHeight);
    make.width().equalTo(buttonWidth);
  });

  field = std::make_shared<ui::TextField>();
  field->setFont(ui::Font::systemFont(15));
  field->setTextColor(ui::Color::hexOr("333333", ui::Color::black()));
  field->setPlaceholder(OVLocalizedString("Email_Edit_VerifyCodePlaceHolder"));
  field->setPlaceholderColor(ui::Color::hexOr("B2B2B2", ui::Color::black()));
  field->setKeyboardType(ui::KeyboardType::Default);
  field->setDelegate(foundation::weakSelf(this));
  field->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->fieldValueChanged();
      },
      ui::ControlEventEditingChanged);
  content->addSubview(field);
  ui::makeConstraints(*field, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(ui::anchor(sendButton, A::Left)).offset(-15);
    make.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(5);
    make.height().equalTo(30);
  });

  bottomLine = std::make_shared<ui::View>();
  bottomLine->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  content->addSubview(bottomLine);
  ui::makeConstraints(*bottomLine, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(field, A::Bottom));
    make.height().equalTo(1 / ui::Screen::mainScreen().scale());
    make.bottom().equalTo(-23.5).priority(900);
  });
}

void OVApplicationWithdrawZotaFillCodeTableViewCell::fieldValueChanged() {
  code_ = field->text();
  if (valueChangedBlock) valueChangedBlock();
}

void OVApplicationWithdrawZotaFillCodeTableViewCell::shakeAndShowBottomRedLine() {
  bottomLine->setBackgroundColor(ui::Color::rgba(1, 0, 0));
  ui::shake(*this);
}

void OVApplicationWithdrawZotaFillCodeTableViewCell::p_sendAction() {
  // One request at a time: a second tap must not send a second SMS.
  sendButton->setEnabled(false);
  std::optional<std::string> mobile;
  if (auto user = OVCustomerManager::sharedManager().user()) mobile = user->mobile;
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::sendCodeWithdest(mobile, std::string("PHONE"), std::nullopt, [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode != 200) {
      self->sendButton->setEnabled(true);
      ov_showHUDMessage(response.responseMessage);
      return;
    }
    self->sendButton->setBackgroundColor(ui::Color::black().withAlpha(0.2));
    self->p_startTimer();
  });
}

void OVApplicationWithdrawZotaFillCodeTableViewCell::p_startTimer() {
  count_ = kCountdownSeconds;
  p_stopTimer();
  auto weak = foundation::weakSelf(this);
  timer_ = foundation::Timer::timerWithTimeInterval(1, true, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->p_onTimer();
  });
  // Common modes: it keeps counting while a list scrolls.
  foundation::RunLoop::main().addTimer(timer_, foundation::RunLoopMode::Common);
  timer_->setFireDate(foundation::Timer::distantPast);
}

void OVApplicationWithdrawZotaFillCodeTableViewCell::p_stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void OVApplicationWithdrawZotaFillCodeTableViewCell::p_onTimer() {
  --count_;
  if (count_ >= 0) {
    sendButton->setTitle(std::to_string(count_) + " s", ui::ControlStateDisabled);
    return;
  }
  p_stopTimer();
  sendButton->setEnabled(true);
  sendButton->setBackgroundColor(OVApplicationThemeManager::sharedManager().mainColor);
  const std::string resend = OVLocalizedString("Btn_ReSend");
  sendButton->setTitle(resend, ui::ControlStateNormal);
  p_setButtonWidth(titleWidth(resend) + kButtonPadding);
}

void OVApplicationWithdrawZotaFillCodeTableViewCell::p_setButtonWidth(double width) {
  ui::updateConstraints(*sendButton, [&](ui::ConstraintMaker& make) { make.width().equalTo(width); });
  auto weak = foundation::weakSelf(this);
  ui::animate(0.5, [weak] {
    if (auto self = weak.lock()) self->layoutIfNeeded();
  });
}
