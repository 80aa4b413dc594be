#include "MARKETS/VW/OVNumberEditView.h"

#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

std::shared_ptr<OVNumberEditView> OVNumberEditView::create(const ui::Rect& frame) {
  auto view = std::make_shared<OVNumberEditView>();
  view->setFrame(frame);
  view->onInitView();
  return view;
}

void OVNumberEditView::onInitView() {
  decimalPlaces = 6;
  buildParts({30, 30}, true);
  layoutParts({30, 30}, 5, 0, 30);
  // The field sets the stepper's height.
  auto self = shared_from_this();
  ui::makeConstraints(*textField, [&](ui::ConstraintMaker& make) { make.bottom().equalTo(self); });
}

void OVNumberEditView::updateDefault(const std::string& d, const std::string& s, uint64_t places,
                                     const std::string& min, const std::string& max) {
  defaultValue = d;
  setStep(s);
  decimalPlaces = places;
  minValue = min;
  maxValue = max;
}

void OVNumberEditView::setStep(const std::optional<std::string>& s) {
  if (s) step = *s;
}

void OVNumberEditView::updateTextFiled(const std::string& text) { textField->setText(text); }

bool OVNumberEditView::isLegalValue() const {
  const std::string& text = textField->text();
  if (text.empty()) return false;
  return OVMarketsUtil::isValidStepValue(text, step) && compare(minValue, text) <= 0 && compare(text, maxValue) <= 0;
}

std::optional<std::string> OVNumberEditView::p_base() const {
  if (!textField->text().empty()) return textField->text();
  // Without a default there is nothing to step from: the field stays empty.
  if (defaultValue.empty()) return std::nullopt;
  return defaultValue;
}

void OVNumberEditView::p_onAddAction() {
  const auto base = p_base();
  if (!base) return;
  std::string candidate = p_sum(*base, step, true);
  if (compare(candidate, maxValue) > 0) return;
  if (compare(candidate, minValue) < 0) candidate = defaultValue;
  textField->setText(candidate);
  p_report();
}

void OVNumberEditView::p_onMinusAction() {
  const auto base = p_base();
  if (!base) return;
  std::string candidate = p_sum(*base, step, false);
  if (compare(candidate, minValue) < 0) return;
  if (compare(candidate, maxValue) > 0) candidate = defaultValue;
  textField->setText(candidate);
  p_report();
}

void OVNumberEditView::textFieldDidTextValueChanged() {
  if (!textField->text().empty() && compare(textField->text(), maxValue) > 0) textField->setText(maxValue);
  p_report();
}

bool OVNumberEditView::textFieldShouldBeginEditing(ui::TextField&) {
  const std::string& text = textField->text();
  if (text.empty() || text == "0") {
    textField->setText(defaultValue);
    p_report();
  }
  return true;
}
