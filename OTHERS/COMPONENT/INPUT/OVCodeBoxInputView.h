#pragma once
// The code-entry boxes: a fixed number of boxes fed by one hidden number-pad field, each box
// showing one digit over an underline. Per-state box background and border colours (normal,
// filled, selected: the box where the next digit goes), digit colour and font, cursor colour and
// underline colours. Only digits are taken, never more than the box count; every accepted change
// reports the text and whether every box is filled. Made by create(); main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Label;
}

class OVCodeBoxInputView : public ui::View, public ui::TextFieldDelegate {
 public:
  struct Style {
    ui::Size boxSize{60, 60};
    ui::Color normalBackground = ui::Color::clear(), filledBackground = ui::Color::clear(),
              selectedBackground = ui::Color::clear();
    ui::Color normalBorder = ui::Color::clear(), filledBorder = ui::Color::clear(),
              selectedBorder = ui::Color::clear();
    ui::Color digitColor = ui::Color::black();
    ui::Font digitFont = ui::Font::systemFont(20, ui::FontWeight::Medium);
    ui::Color cursorColor = ui::Color::black();
    ui::Color underlineNormal = ui::Color::black(), underlineFilled = ui::Color::black(),
              underlineSelected = ui::Color::black();
    double underlineHeight = 1;
    // Gives up the keyboard once the last box is filled.
    bool resignWhenComplete = false;
  };

  // Boxes laid out left to right in `width` points, the gaps equal.
  static std::shared_ptr<OVCodeBoxInputView> create(int count, double width, const Style& style);
  OVCodeBoxInputView() = default;
  OVCodeBoxInputView(const OVCodeBoxInputView&) = delete;
  OVCodeBoxInputView& operator=(const OVCodeBoxInputView&) = delete;

  // The current text (digits only).
  const std::string& text() const { return textField_->text(); }
  int count() const { return count_; }
  // Types `digits` as the keyboard would (each character through the change rule).
  void typeText(const std::string& digits);
  void deleteBackward();
  // Takes the keyboard.
  void beginEdit();
  // Called with the text and whether every box is filled.
  std::function<void(const std::string&, bool)> textDidChangeBlock;

  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  const std::vector<std::shared_ptr<ui::Label>>& digitLabels() const { return labels_; }
  const std::vector<ui::ViewPtr>& boxes() const { return boxes_; }
  const std::vector<ui::ViewPtr>& underlines() const { return underlines_; }

  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::TouchEvent& event) override;

 private:
  void build(int count, double width);
  void refresh();

  Style style_;
  int count_ = 4;
  std::shared_ptr<ui::TextField> textField_;
  std::vector<std::shared_ptr<ui::Label>> labels_;
  std::vector<ui::ViewPtr> boxes_, underlines_;
  ui::ViewPtr cursor_;
};
