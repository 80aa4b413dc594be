#pragma once
// A row of boxes for a verification code, one character each: typing fills them from the left,
// delete empties the last filled one, a paste fills what is free, and a tap takes the keyboard.
// Boxes are drawn by state (normal, selected: the next to fill while editing, filled) with their
// own background, border and underline colours; secure entry shows a dot per character. Every
// change calls changeHandler with the text and whether every box is filled. Main thread only.

#include "UIKit/Text/Font.h"
#include "UIKit/Text/TextInput.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class CodeEntryView : public View, public TextInput {
 public:
  enum class BoxState { Normal, Selected, Filled };
  struct BoxStyle {
    Color background = Color::clear();
    Color border = Color::clear();
    Color underline = Color::clear();
  };

  explicit CodeEntryView(int length = 4);
  CodeEntryView(int length, const Rect& frame);

  // Content -----------------------------------------------------------------------------------
  int length() const { return length_; }
  std::string text() const;
  // Programmatic: keeps the first `length` characters (digits only on a number pad); no handler call.
  void setText(const std::string& text);
  bool isComplete() const { return int(characters_.size()) == length_; }
  std::function<void(const std::string& text, bool complete)> changeHandler;

  // Input traits ------------------------------------------------------------------------------
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool secure);
  // A number pad takes digits only.
  KeyboardType keyboardType() const { return keyboard_; }
  void setKeyboardType(KeyboardType keyboard) { keyboard_ = keyboard; }
  // Gives up the keyboard when the last box fills.
  bool resignsWhenComplete() const { return resignsWhenComplete_; }
  void setResignsWhenComplete(bool resigns) { resignsWhenComplete_ = resigns; }

  // Look --------------------------------------------------------------------------------------
  // Boxes keep this size; the gaps between them share the rest of the width.
  Size boxSize() const { return boxSize_; }
  void setBoxSize(Size size);
  const BoxStyle& boxStyle(BoxState state) const { return styles_[int(state)]; }
  void setBoxStyle(BoxState state, const BoxStyle& style);
  double boxCornerRadius() const { return boxRadius_; }
  void setBoxCornerRadius(double radius);
  double boxBorderWidth() const { return boxBorder_; }
  void setBoxBorderWidth(double width);
  // 0: no underlines.
  double underlineHeight() const { return underline_; }
  void setUnderlineHeight(double height);
  void setFont(const Font& font);
  void setTextColor(const Color& color);
  void setCursorColor(const Color& color);
  // Each box in bounds, left to right.
  Rect boxRect(int index) const;
  BoxState boxState(int index) const;

  // Editing -----------------------------------------------------------------------------------
  void insertText(const std::string& text) override;
  void deleteBackward() override;
  bool canBecomeFirstResponder() override { return true; }
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;

  Size intrinsicContentSize() const override;
  void draw(Canvas& canvas, const Rect& rect) override;

 protected:
  void didBecomeFirstResponder() override { setNeedsDisplay(); }
  void didResignFirstResponder() override { setNeedsDisplay(); }

 private:
  // Characters that may go into a box, split from UTF-8 text.
  std::vector<std::string> acceptable(const std::string& text) const;
  void changed();

  int length_;
  std::vector<std::string> characters_;
  bool secure_ = false, resignsWhenComplete_ = false;
  KeyboardType keyboard_ = KeyboardType::NumberPad;
  Size boxSize_{45, 45};
  BoxStyle styles_[3];
  double boxRadius_ = 4, boxBorder_ = 1, underline_ = 0;
  Font font_ = Font::systemFont(20, FontWeight::Medium);
  Color textColor_ = Color::black();
  Color cursorColor_ = Color::rgb255(0, 122, 255);
};

}  // namespace ui
