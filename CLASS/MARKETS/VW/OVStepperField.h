#pragma once
// What the decimal steppers of order entry share: a number field on the application keypad
// between a minus and a plus button, every proposed edit filtered to a decimal with a fixed
// number of places, the host told each user change through one closure, and (where a stepper
// wants it) hold-to-repeat on a parked 0.1-second timer that never keeps the stepper alive.
// Subclasses decide what a step does. Owned by its host view; main thread only.

#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "COMPONENT/KEYBOARD/OVDigitalKeyboard.h"

#include <functional>
#include <memory>
#include <string>

namespace foundation {
class Timer;
}

class OVStepperField : public ui::View, public ui::TextFieldDelegate, public OVDigitalKeyboardDelegate {
 public:
  ~OVStepperField() override;

  // Parts ---
  std::shared_ptr<OVActionDisabledInput> textField;
  std::shared_ptr<ui::Button> addButton;
  std::shared_ptr<ui::Button> minusButton;

  // Settings ---
  uint64_t decimalPlaces = 0;
  std::function<void(const std::string&)> valueChangeBlock;
  void setValueChangeBlock(std::function<void(const std::string&)> block) { valueChangeBlock = std::move(block); }

  // Steps (also what the buttons and the repeat run) ---
  virtual void p_onAddAction() = 0;
  virtual void p_onMinusAction() = 0;

  // Hold to repeat ---
  bool isLongTapAdd = false;
  const std::shared_ptr<foundation::Timer>& timer();
  void p_onLongTapAddAction(bool began);
  void p_onLongTapMinusAction(bool began);

  // Editing (the field's delegate, the keypad's delegate and the editing-changed event) ---
  bool shouldChangeCharactersInRange(ui::TextField&, ui::TextRange range, const std::string& replacement) override;
  bool numberKeyBoard(OVDigitalKeyboard&, ui::TextRange range, const std::string& replacement) override;
  virtual void textFieldDidTextValueChanged();

  // Helpers ---
  // -1, 0 or 1 by exact decimal value.
  static int compare(const std::string& str1, const std::string& str2);
  // The value cut down to a whole multiple of `step`.
  static std::string checkAndCorrectValue(const std::string& value, const std::string& step);
  // `one` plus or minus `two`, at `decimalPlaces` places when they are above 0, else exact.
  std::string p_sum(const std::string& one, const std::string& two, bool add) const;
  void p_report();

 protected:
  // Builds field and buttons (`buttonSize` wide and high) and binds a keypad; `repeat` adds the
  // long presses.
  void buildParts(ui::Size buttonSize, bool repeat);
  // Minus at the left edge, plus at the right, both centred on the field between them `gap` away;
  // the field `fieldTop` below the top and `fieldHeight` high.
  void layoutParts(ui::Size buttonSize, double gap, double fieldTop, double fieldHeight);

 private:
  bool p_filter(ui::TextRange range, const std::string& replacement);
  std::shared_ptr<foundation::Timer> timer_;
};
