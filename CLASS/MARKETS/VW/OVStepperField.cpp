#include "MARKETS/VW/OVStepperField.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVInputCheckTool.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OVStepperField::~OVStepperField() {
  if (timer_) timer_->invalidate();
}

void OVStepperField::buildParts(ui::Size buttonSize, bool repeat) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto makeButton = [&](const char* image, bool add) {
    auto button = std::make_shared<ui::Button>();
    button->setImage(ui::Image::named(image));
    button->setTitleColor(theme.subTitleColor);
    button->setFrame({{0, 0}, buttonSize});
    // Icon only: a screen reader says what it does.
    button->setAccessibilityLabel(OVLocalizedString(add ? "Stepper_Increase" : "Stepper_Decrease"));
    ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak, add](ui::Button&) {
      auto self = weak.lock();
      if (!self) return;
      if (add) self->p_onAddAction();
      else self->p_onMinusAction();
    });
    if (repeat) {
      auto press = std::make_shared<ui::LongPressGestureRecognizer>();
      press->addTarget([weak, add](ui::GestureRecognizer& r) {
        auto self = weak.lock();
        if (!self) return;
        const auto state = r.state();
        if (state != ui::GestureRecognizerState::Began && state != ui::GestureRecognizerState::Ended &&
            state != ui::GestureRecognizerState::Cancelled && state != ui::GestureRecognizerState::Failed)
          return;
        const bool began = state == ui::GestureRecognizerState::Began;
        if (add) self->p_onLongTapAddAction(began);
        else self->p_onLongTapMinusAction(began);
      });
      button->addGestureRecognizer(press);
    }
    addSubview(button);
    return button;
  };
  minusButton = makeButton("deal_sub_icon", false);
  addButton = makeButton("deal_add_icon", true);

  textField = std::make_shared<OVActionDisabledInput>();
  textField->setTextAlignment(ui::TextAlignment::Center);
  textField->setFont(ui::Font::systemFont(20, ui::FontWeight::Medium));
  textField->setTextColor(theme.titleColor);
  textField->setReturnKeyType(ui::ReturnKeyType::Done);
  textField->setKeyboardType(ui::KeyboardType::NumberPad);
  textField->setPlaceholder(OVLocalizedString("SLTP_NotSet"));
  textField->setPlaceholderColor(theme.subTitleColor);
  textField->setDelegate(std::static_pointer_cast<OVStepperField>(shared_from_this()));
  textField->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->textFieldDidTextValueChanged();
      },
      ui::ControlEventEditingChanged);
  addSubview(textField);

  auto keyboard = OVDigitalKeyboard::defaultKeyboard();
  keyboard->setDelegate(std::static_pointer_cast<OVStepperField>(shared_from_this()));
  keyboard->setInputResponder(textField);
  textField->setInputView(keyboard);
}

void OVStepperField::layoutParts(ui::Size buttonSize, double gap, double fieldTop, double fieldHeight) {
  auto self = shared_from_this();
  ui::makeConstraints(*textField, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(minusButton, ui::LayoutAttribute::Right)).offset(gap);
    make.right().equalTo(ui::anchor(addButton, ui::LayoutAttribute::Left)).offset(-gap);
    make.top().equalTo(self).offset(fieldTop);
    make.height().equalTo(fieldHeight);
  });
  ui::makeConstraints(*minusButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self);
    make.size().equalTo(buttonSize);
    make.centerY().equalTo(textField);
  });
  ui::makeConstraints(*addButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(self);
    make.size().equalTo(buttonSize);
    make.centerY().equalTo(minusButton);
  });
}

const std::shared_ptr<foundation::Timer>& OVStepperField::timer() {
  if (!timer_) {
    auto weak = foundation::weakSelf(this);
    timer_ = foundation::Timer::scheduledTimerWithTimeInterval(0.1, true, [weak](foundation::Timer&) {
      auto self = weak.lock();
      if (!self) return;
      if (self->isLongTapAdd) self->p_onAddAction();
      else self->p_onMinusAction();
    });
    timer_->setFireDate(foundation::Timer::distantFuture);
  }
  return timer_;
}

void OVStepperField::p_onLongTapAddAction(bool began) {
  if (began) isLongTapAdd = true;
  timer()->setFireDate(began ? foundation::Timer::distantPast : foundation::Timer::distantFuture);
}

void OVStepperField::p_onLongTapMinusAction(bool began) {
  if (began) isLongTapAdd = false;
  timer()->setFireDate(began ? foundation::Timer::distantPast : foundation::Timer::distantFuture);
}

bool OVStepperField::p_filter(ui::TextRange range, const std::string& replacement) {
  const auto answer = OVInputCheckTool::isValidAboutInputText(textField->text(), {range.location, range.length},
                                                              replacement, int64_t(decimalPlaces));
  if (answer.replacedText) {
    // The filter wrote the text itself (a digit over a lone "0"): an edit like any other.
    textField->setText(*answer.replacedText);
    textField->sendActionsForControlEvents(ui::ControlEventEditingChanged);
    return false;
  }
  return answer.shouldChange;
}

bool OVStepperField::shouldChangeCharactersInRange(ui::TextField&, ui::TextRange range, const std::string& replacement) {
  return p_filter(range, replacement);
}

bool OVStepperField::numberKeyBoard(OVDigitalKeyboard&, ui::TextRange range, const std::string& replacement) {
  return p_filter(range, replacement);
}

void OVStepperField::textFieldDidTextValueChanged() { p_report(); }

void OVStepperField::p_report() {
  if (valueChangeBlock) valueChangeBlock(textField->text());
}

int OVStepperField::compare(const std::string& str1, const std::string& str2) {
  return OVMarketsUtil::compare(str1, str2);
}

std::string OVStepperField::checkAndCorrectValue(const std::string& value, const std::string& step) {
  const auto quotient = mx_decimalWithType(3, value, step);
  if (!quotient) return value;
  const auto whole = mx_decimalWithType(1, *quotient, "0", 0, 1, std::nullopt);  // toward zero
  return mx_decimalWithType(2, whole.value_or("0"), step).value_or(value);
}

std::string OVStepperField::p_sum(const std::string& one, const std::string& two, bool add) const {
  const int64_t type = add ? 0 : 1;
  if (decimalPlaces > 0) return mx_decimalWithType(type, one, two, int64_t(decimalPlaces)).value_or("");
  return mx_decimalWithType(type, one, two).value_or("");
}
