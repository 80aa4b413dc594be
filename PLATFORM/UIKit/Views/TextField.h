#pragma once
// A one-line editable text: text and placeholder, secure entry (shown as dots, never logged),
// keyboard and return key types, a clear button, left and right views, a custom input view,
// and a delegate that may veto or rewrite each edit before it lands (ranges in UTF-16 units).
// Edits arrive through insertText/deleteBackward from the keyboard; editing is being the first
// responder: a tap, beginEditing or becomeFirstResponder starts it. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Text/TextInput.h"
#include "UIKit/Text/TextLayout.h"

#include <memory>
#include <string>

namespace ui {

class TextField;

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress, DecimalPad };
enum class ReturnKeyType { Default, Go, Next, Search, Send, Done };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

// Optional hooks; every default allows.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
  virtual void textFieldDidBeginEditing(TextField&) {}
  virtual bool textFieldShouldEndEditing(TextField&) { return true; }
  virtual void textFieldDidEndEditing(TextField&) {}
  // `range` is in UTF-16 units of the current text. Returning false drops the edit; the
  // delegate may have set a text of its own meanwhile (an amount filter reformatting input).
  virtual bool shouldChangeCharactersInRange(TextField&, TextRange, const std::string&) { return true; }
  virtual bool textFieldShouldClear(TextField&) { return true; }
  virtual bool textFieldShouldReturn(TextField&) { return true; }
};

class TextField : public Control, public TextInput {
 public:
  TextField();
  explicit TextField(const Rect& frame);

  // Content -----------------------------------------------------------------------------------
  const std::string& text() const { return text_; }
  // Programmatic: no delegate call and no event, as on the device.
  void setText(const std::string& text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& p);
  void setPlaceholderColor(const Color& c);
  // The font scale the placeholder is drawn at: below 1 where the hint is wider than the field,
  // down to 0.75, past which it ends in "…" instead of being clipped.
  double placeholderScale() const;
  const Font& font() const { return style_.font; }
  void setFont(const Font& f);
  const Color& textColor() const { return style_.color; }
  void setTextColor(const Color& c);
  void setTextAlignment(TextAlignment a);
  // What the field shows: the text, or one dot per character while secure.
  std::string displayedText() const;
  // The selection (the caret when empty), in UTF-16 units; kept inside the text.
  TextRange selectedRange() const { return selection_; }
  void setSelectedRange(TextRange r);

  // Edit menu (TextFieldEditMenu.cpp) ---
  // Whether the edit menu may offer `action` ("cut:", "copy:", "paste:", "select:", "selectAll:"
  // and the like); every one by default.
  virtual bool canPerformAction(const std::string& action) const;
  // Puts the pasteboard's text over the selection when "paste:" is allowed; false otherwise.
  bool paste();

  // Input traits ------------------------------------------------------------------------------
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool s);
  KeyboardType keyboardType() const { return keyboard_; }
  void setKeyboardType(KeyboardType k) { keyboard_ = k; }
  ReturnKeyType returnKeyType() const { return returnKey_; }
  void setReturnKeyType(ReturnKeyType r) { returnKey_ = r; }
  // A view shown instead of the system keyboard (the order ticket's digit pad).
  const ViewPtr& inputView() const { return inputView_; }
  void setInputView(ViewPtr v) { inputView_ = std::move(v); }
  const ViewPtr& inputAccessoryView() const { return accessoryView_; }
  void setInputAccessoryView(ViewPtr v) { accessoryView_ = std::move(v); }

  // Side views --------------------------------------------------------------------------------
  void setLeftView(ViewPtr v, TextFieldViewMode mode = TextFieldViewMode::Always);
  void setRightView(ViewPtr v, TextFieldViewMode mode = TextFieldViewMode::Always);
  const ViewPtr& leftView() const { return left_; }
  const ViewPtr& rightView() const { return right_; }
  void setClearButtonMode(TextFieldViewMode mode);
  // The clear button, made on first use; tapping it runs clear().
  const std::shared_ptr<Button>& clearButton();

  // Editing -----------------------------------------------------------------------------------
  void setDelegate(std::weak_ptr<TextFieldDelegate> d) { delegate_ = std::move(d); }
  bool isEditing() const { return editing_; }
  // Become and resign first responder; false when the delegate refuses.
  bool beginEditing();
  bool endEditing();
  using View::endEditing;
  // Keyboard input: replaces the selection, after asking the delegate.
  void insertText(const std::string& text) override;
  void deleteBackward() override;
  ViewPtr keyboardInputView() const override { return inputView_; }
  ViewPtr keyboardAccessoryView() const override { return accessoryView_; }

  // First responder ---------------------------------------------------------------------------
  bool canBecomeFirstResponder() override;
  bool canResignFirstResponder() override;
  // A tap that lifts on the field starts editing.
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  // The return key: asks the delegate, then sends EditingDidEndOnExit; inside a form, focus then
  // moves to the next field (FormEditing.h).
  void returnKey();
  // The clear button's action.
  void clear();

  // Geometry ----------------------------------------------------------------------------------
  virtual Rect textRectForBounds(const Rect& bounds) const;
  Rect leftViewRect() const;
  Rect rightViewRect() const;
  Size intrinsicContentSize() const override;
  void layoutSubviews() override;
  void draw(Canvas& canvas, const Rect& rect) override;

 protected:
  void didBecomeFirstResponder() override;
  void didResignFirstResponder() override;

 private:
  bool shows(TextFieldViewMode mode) const;
  bool showsClearButton() const;
  // Applies an edit of UTF-16 range `range` when the delegate allows it.
  void edit(TextRange range, const std::string& replacement);
  void contentChanged();
  // The placeholder laid out for a text rect `width` wide, at the scale it goes in at.
  std::unique_ptr<TextLayout> placeholderLayout(double width, double* scale) const;

  std::string text_, placeholder_;
  Color placeholderColor_ = Color::white(0.7);
  TextStyle style_;
  TextRange selection_;
  bool secure_ = false, editing_ = false;
  KeyboardType keyboard_ = KeyboardType::Default;
  ReturnKeyType returnKey_ = ReturnKeyType::Default;
  ViewPtr inputView_, accessoryView_, left_, right_;
  TextFieldViewMode leftMode_ = TextFieldViewMode::Never, rightMode_ = TextFieldViewMode::Never;
  TextFieldViewMode clearMode_ = TextFieldViewMode::Never;
  std::shared_ptr<Button> clearButton_;
  std::weak_ptr<TextFieldDelegate> delegate_;
};

}  // namespace ui
