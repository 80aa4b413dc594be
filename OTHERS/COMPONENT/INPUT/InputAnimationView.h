#pragma once
// A one-line input whose placeholder is a label over the empty field: it rises above the field
// and shrinks to 80 % when editing starts or text arrives, and drops back when editing ends on an
// empty field. A caller flags a wrong value with a red underline and a shake; the next keystroke
// clears it. Made by create(), which builds the parts once owned. Main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class InputAnimationView : public ui::View, public ui::TextFieldDelegate {
 public:
  static constexpr double kOffYPadding = 3;
  static constexpr double kTextFieldHeight = 25;
  static constexpr double kLableHeight = 15;

  static std::shared_ptr<InputAnimationView> create(const ui::Rect& frame = {});
  void layoutSubviews() override;
  ui::Size intrinsicContentSize() const override { return {ui::kNoIntrinsicMetric, kLableHeight + kTextFieldHeight + kOffYPadding}; }

  const std::shared_ptr<ui::TextField>& textField();
  const std::shared_ptr<ui::Label>& titleLabel();
  ui::ViewPtr bottomLineView;
  ui::Point originCenter;
  bool isTitleSmallState = false;

  std::string placeHolder();
  // Only the label shows it: the field's own placeholder is cleared.
  void setPlaceHolder(const std::string& text);
  void setPlaceHolderColor(const ui::Color& color);
  // Sets the text from code and raises the label (nothing when both are empty); no block call.
  void updateTextFildText(const std::string& text);
  void shakeAndShowBottomRedLine();
  std::function<void(const std::string&)> valueChangedBlock;

  // Field events ---
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override;
  void textFieldDidTextValueChanged();

 private:
  void build();
  void p_animateionWithEditing(bool raise);
  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<ui::Label> titleLabel_;
};
