#pragma once
// The decimal stepper of order entry (lot, stop-loss and take-profit rows, position closing,
// pending-order editing, price alerts): steps its decimal text by `step` within `minValue` and
// `maxValue`, repeats while a button is held, cuts typed values to the maximum, and fills the
// default value when editing starts on an empty or "0" field. The empty text is the not-set state.
// The host checks `isLegalValue` before it submits. Owned by its host; main thread only.

#include "MARKETS/VW/OVStepperField.h"

#include <memory>
#include <optional>
#include <string>

class OVNumberEditView : public OVStepperField {
 public:
  // A 30-point-high stepper: minus, field, plus.
  static std::shared_ptr<OVNumberEditView> create(const ui::Rect& frame = {});

  // Settings ---
  std::string minValue = "0";
  std::string maxValue = "10000000";
  std::string step = "0.1";
  std::string defaultValue;
  void updateDefault(const std::string& defaultValue, const std::string& step, uint64_t decimalPlace,
                     const std::string& minValue, const std::string& maxValue);
  // An absent step keeps the previous one.
  void setStep(const std::optional<std::string>& step);
  // Shows a host's value: no check, no closure.
  void updateTextFiled(const std::string& text);

  // Whether the text is a multiple of the step within the bounds; the empty text is not.
  bool isLegalValue() const;

  // Steps and editing ---
  void p_onAddAction() override;
  void p_onMinusAction() override;
  void textFieldDidTextValueChanged() override;
  bool textFieldShouldBeginEditing(ui::TextField&) override;

 private:
  void onInitView();
  // The base of a step: the text, else the default value; none when neither exists.
  std::optional<std::string> p_base() const;
};
