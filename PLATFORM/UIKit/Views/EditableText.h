#pragma once
// What a text field and a text view both keep while text is edited in them: the text (always
// valid UTF-8), the selection in UTF-16 units, the text style, the placeholder and its colour,
// whether editing is on, the keyboard's traits, and the one way an edit lands: repaired, offered
// to the view's delegate, put over its range with the caret after it. `Base` is the view the
// editor is (a control, a scroll view). Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/TextInput.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/View.h"

#include <string>

namespace ui {

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress, DecimalPad };
enum class ReturnKeyType { Default, Go, Next, Search, Send, Done };

template <class Base>
class EditableText : public Base, public TextInput {
 public:
  using Base::Base;

  const std::string& text() const { return text_; }
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& p) {
    placeholder_ = p;
    this->setNeedsDisplay();
  }
  void setPlaceholderColor(const Color& c) {
    placeholderColor_ = c;
    this->setNeedsDisplay();
  }
  const Font& font() const { return style_.font; }
  const Color& textColor() const { return style_.color; }
  // The selection (the caret when empty), in UTF-16 units; kept inside the text.
  TextRange selectedRange() const { return selection_; }
  void setSelectedRange(TextRange r) { selection_ = clampUtf16Range(text_, r); }

  KeyboardType keyboardType() const { return keyboard_; }
  void setKeyboardType(KeyboardType k) { keyboard_ = k; }
  ReturnKeyType returnKeyType() const { return returnKey_; }
  void setReturnKeyType(ReturnKeyType r) { returnKey_ = r; }

  bool isEditing() const { return editing_; }
  // Become and resign first responder; false when the view or its delegate refuses.
  bool beginEditing() { return this->becomeFirstResponder(); }
  bool endEditing() { return this->resignFirstResponder(); }
  using View::endEditing;

 protected:
  // A text set by code: repaired if not UTF-8, the caret at its end; no delegate hears it.
  void assignText(const std::string& text) {
    text_ = AttributedString(text).string();
    selection_ = {utf16Length(text_), 0};
  }
  // Puts `replacement` over UTF-16 `range` when the delegate allows, then tells the view.
  void edit(TextRange range, const std::string& replacement) {
    const std::string valid = AttributedString(replacement).string();
    if (!delegateAllowsEdit(range, valid)) return;
    selection_ = {replaceUtf16Range(text_, range, valid), 0};
    contentChanged();
    didEdit();
  }
  // The delegate's say on an edit of `range` to `valid`; it may set a text of its own meanwhile,
  // so the range is clamped against what is there after.
  virtual bool delegateAllowsEdit(TextRange range, const std::string& valid) = 0;
  // After an edit the user made, once the text and caret are in place.
  virtual void didEdit() = 0;
  // After every change of the text, set or edited: the view lays out and redraws.
  virtual void contentChanged() = 0;

  std::string text_, placeholder_;
  Color placeholderColor_ = Color::white(0.7);
  TextStyle style_;
  TextRange selection_;
  bool editing_ = false;
  KeyboardType keyboard_ = KeyboardType::Default;
  ReturnKeyType returnKey_ = ReturnKeyType::Default;
};

}  // namespace ui
