#pragma once
// A one-line editable text: text and placeholder, secure entry (shown as dots, never logged),
// keyboard and return key types, a clear button, left and right views, a custom input view,
// and a delegate that may veto or rewrite each edit before it lands (ranges in UTF-16 units).
// Edits arrive through insertText/deleteBackward from the keyboard; editing is being the first
// responder: a tap, beginEditing or becomeFirstResponder starts it. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/EditableText.h"

#include <memory>
#include <string>

namespace ui {

class TextField;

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

// The text, placeholder, selection, keyboard traits and editing state are EditableText's.
class TextField : public EditableText<Control> {
 public:
  TextField();
  explicit TextField(const Rect& frame);

  // Content -----------------------------------------------------------------------------------
  // Programmatic: no delegate call and no event, as on the device.
  void setText(const std::string& text);
  // The font scale the placeholder is drawn at: below 1 where the hint is wider than the field,
  // down to 0.75, past which it ends in "…" instead of being clipped.
  double placeholderScale() const;
  void setFont(const Font& f);
  void setTextColor(const Color& c);
  void setTextAlignment(TextAlignment a);
  // What the field shows: the text, or one dot per character while secure.
  std::string displayedText() const;

  // Edit menu (TextFieldEditMenu.cpp) ---
  // Whether the edit menu may offer `action` ("cut:", "copy:", "paste:", "select:", "selectAll:"
  // and the like); every one by default.
  virtual bool canPerformAction(const std::string& action) const;
  // Puts the pasteboard's text over the selection when "paste:" is allowed; false otherwise.
  bool paste();

  // Input traits ------------------------------------------------------------------------------
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool s);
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
  bool delegateAllowsEdit(TextRange range, const std::string& valid) override;
  void didEdit() override;
  void contentChanged() override;

 private:
  bool shows(TextFieldViewMode mode) const;
  bool showsClearButton() const;
  // The placeholder laid out for a text rect `width` wide, at the scale it goes in at.
  std::unique_ptr<TextLayout> placeholderLayout(double width, double* scale) const;

  bool secure_ = false;
  ViewPtr inputView_, accessoryView_, left_, right_;
  TextFieldViewMode leftMode_ = TextFieldViewMode::Never, rightMode_ = TextFieldViewMode::Never;
  TextFieldViewMode clearMode_ = TextFieldViewMode::Never;
  std::shared_ptr<Button> clearButton_;
  std::weak_ptr<TextFieldDelegate> delegate_;
};

}  // namespace ui
