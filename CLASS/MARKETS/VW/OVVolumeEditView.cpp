#include "MARKETS/VW/OVVolumeEditView.h"

#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVPresetLotButtons.h"

std::shared_ptr<OVVolumeEditView> OVVolumeEditView::create(const ui::Rect& frame) {
  auto view = std::make_shared<OVVolumeEditView>();
  view->setFrame(frame);
  view->onInitView();
  return view;
}

void OVVolumeEditView::onInitView() {
  decimalPlaces = 2;
  buildParts({40, 30}, false);
  layoutParts({40, 30}, 20, 10, 25);
  auto weak = foundation::weakSelf(this);
  valuesBtnArray = ovMakePresetLotButtons(shared_from_this(), textField, 10, 5, [weak](ui::Button& sender) {
    if (auto s = weak.lock()) s->p_onValueButtonAction(sender);
  });
}

void OVVolumeEditView::setDefaultValue(const std::string& value) {
  defaultValue = value;
  textField->setText(value);
  ovMarkPresetLotButtons(valuesBtnArray, optionsArray, value);
}

void OVVolumeEditView::setOptionsArray(std::vector<std::string> options) {
  optionsArray = std::move(options);
  ovTitlePresetLotButtons(valuesBtnArray, optionsArray);
  ovMarkPresetLotButtons(valuesBtnArray, optionsArray, textField->text());
}

void OVVolumeEditView::p_onAddAction() {
  const std::string candidate = p_sum(textField->text(), step, true);
  if (compare(candidate, maxValue) > 0) return;
  textField->setText(candidate);
  ovMarkPresetLotButtons(valuesBtnArray, optionsArray, candidate);
  p_report();
}

void OVVolumeEditView::p_onMinusAction() {
  const std::string candidate = p_sum(textField->text(), step, false);
  if (compare(candidate, minValue) < 0) return;
  textField->setText(candidate);
  ovMarkPresetLotButtons(valuesBtnArray, optionsArray, candidate);
  p_report();
}

void OVVolumeEditView::p_onValueButtonAction(ui::Button& sender) {
  const auto lots = ovPresetLotOfButton(sender, optionsArray);
  if (!lots) return;
  textField->setText(*lots);
  ovMarkPresetLotButtons(valuesBtnArray, optionsArray, *lots);
  p_report();
}
