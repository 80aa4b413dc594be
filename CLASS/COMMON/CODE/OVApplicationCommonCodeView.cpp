#include "COMMON/CODE/OVApplicationCommonCodeView.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/INPUT/OVCodeBoxInputView.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstdio>

namespace {
using A = ui::LayoutAttribute;
constexpr int kBoxes = 4;
constexpr double kBox = 60;

double shortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

// Where the code goes: the signed-in user's own number, masked ("" when none is known).
std::string destinationText() {
  auto user = OVCustomerManager::sharedManager().user();
  const std::string mobile = user ? user->mobile : "";
  const auto dash = mobile.find('-');
  const std::string region = dash == std::string::npos ? "" : mobile.substr(0, dash) + " ";
  return "To +" + region + OVCommon::phoneMarkedFormatterWith(mobile);
}

}  // namespace

std::shared_ptr<OVApplicationCommonCodeView> OVApplicationCommonCodeView::create() {
  auto view = std::make_shared<OVApplicationCommonCodeView>();
  view->p_setupViews();
  view->p_setupTimer();
  return view;
}

OVApplicationCommonCodeView::~OVApplicationCommonCodeView() {
  if (timer_) timer_->invalidate();
}

void OVApplicationCommonCodeView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double side = shortSide();
  auto self = shared_from_this();

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Setting_Write_Off_Code_Tip"));
  titleLabel->setFont(ui::Font::systemFont(20, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);
  descLabel = std::make_shared<ui::Label>();
  descLabel->setText(OVLocalizedString("Setting_Write_Off_Code_Send_To"));
  descLabel->setFont(ui::Font::systemFont(14));
  descLabel->setTextColor(theme.subTitleColor);
  descLabel->setTextAlignment(ui::TextAlignment::Center);
  descLabel->setNumberOfLines(0);

  auto container = std::make_shared<ui::View>();
  phoneLabel = std::make_shared<ui::Label>();
  phoneLabel->setText(destinationText());
  phoneLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Regular", 16));
  phoneLabel->setTextColor(theme.titleColor);
  codeButton = std::make_shared<ui::Button>();
  codeButton->setTitle(OVLocalizedString("Pwd_Forget_Btn_RequestCode"), ui::ControlStateNormal);
  codeButton->setTitleColor(theme.mainTextColor, ui::ControlStateNormal);
  codeButton->setTitleColor(theme.subTitleColor, ui::ControlStateDisabled);
  codeButton->titleLabel()->setFont(ui::Font::systemFont(14));
  codeButton->setAccessibilityIdentifier("resend code");
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*codeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto s = weak.lock();
    if (s && s->resendBlock) s->resendBlock();
  });
  container->addSubview(phoneLabel);
  container->addSubview(codeButton);

  OVCodeBoxInputView::Style style;
  style.boxSize = {kBox, kBox};
  style.normalBackground = style.filledBackground = style.selectedBackground = theme.backgroundColor;
  style.digitColor = theme.titleColor;
  style.cursorColor = theme.mainColor;
  style.underlineFilled = style.underlineSelected = theme.mainColor;
  style.underlineNormal = ui::Color::black().withAlpha(0.2);
  const double gap = (side - kBoxes * kBox) / 6;
  const double boxesWidth = kBoxes * kBox + 3 * gap;
  codeView = OVCodeBoxInputView::create(kBoxes, boxesWidth, style);

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, descLabel, container, codeView}) addSubview(v);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(30);
    m.left().equalTo(15);
    m.width().equalTo(side - 30);
  });
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(10);
  });
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.left().equalTo(15);
    m.top().equalTo(ui::anchor(descLabel, A::Bottom)).offset(10);
  });
  ui::makeConstraints(*phoneLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(container);
    m.top().equalTo(container);
  });
  ui::makeConstraints(*codeButton, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(container);
    m.top().equalTo(ui::anchor(phoneLabel, A::Bottom)).offset(10);
    m.bottom().equalTo(container);
  });
  ui::makeConstraints(*codeView, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.top().equalTo(ui::anchor(container, A::Bottom)).offset(30);
    m.size().equalTo(ui::Size{boxesWidth, kBox});
    m.bottom().equalTo(-20);
  });
  setFrame({0, 0, side, ui::fittingHeight(*this, side).value_or(0)});
}

void OVApplicationCommonCodeView::p_setupTimer() {
  auto weak = foundation::weakSelf(this);
  timer_ = foundation::Timer::timerWithTimeInterval(1, true, [weak](foundation::Timer&) {
    if (auto s = weak.lock()) s->p_tick();
  });
  foundation::RunLoop::main().addTimer(timer_, foundation::RunLoopMode::Common);
  timer_->setFireDate(foundation::Timer::distantPast);
}

void OVApplicationCommonCodeView::p_tick() {
  if (count_ > 0) {
    if (codeButton->isEnabled()) codeButton->setEnabled(false);
    --count_;
    const std::string format = OVLocalizedString("Register_Code_Btn_ResendAfter");
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(count_));
    std::string title = format;
    if (const auto at = title.find("%@"); at != std::string::npos) title.replace(at, 2, digits);
    codeButton->setTitle(title, ui::ControlStateDisabled);
    return;
  }
  timer_->setFireDate(foundation::Timer::distantFuture);
  codeButton->setEnabled(true);
  count_ = 60;
}

void OVApplicationCommonCodeView::requestCodeCompletion() {
  codeButton->setEnabled(false);
  timer_->setFireDate(foundation::Timer::distantPast);
}
