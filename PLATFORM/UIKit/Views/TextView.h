#pragma once
// An editable, scrolling multi-line text: text with a font, colour and alignment inside insets,
// a placeholder (plain or attributed) shown while the text is empty, and a delegate that may
// veto or rewrite each edit (ranges in UTF-16 units, as for TextField). The text wraps at the
// width and scrolls inside a fixed height once it is taller. Edits arrive through
// insertText/deleteBackward from the keyboard, or from panels (emoji) while the keyboard is
// down, so they only need the view to be editable. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/EditableText.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class TextView;

// Optional hooks; every default allows. A text view's delegate is its scroll delegate too.
class TextViewDelegate : public ScrollViewDelegate {
 public:
  virtual bool textViewShouldBeginEditing(TextView&) { return true; }
  virtual void textViewDidBeginEditing(TextView&) {}
  virtual bool textViewShouldEndEditing(TextView&) { return true; }
  virtual void textViewDidEndEditing(TextView&) {}
  // `range` is in UTF-16 units of the current text; false drops the edit (the delegate may
  // have set a text of its own meanwhile). The return key arrives here as "\n".
  virtual bool shouldChangeTextInRange(TextView&, TextRange, const std::string&) { return true; }
  // After every edit the user made (not after setText).
  virtual void textViewDidChange(TextView&) {}
};

// The text, placeholder, selection, keyboard traits and editing state are EditableText's.
class TextView : public EditableText<ScrollView> {
 public:
  TextView();
  explicit TextView(const Rect& frame);
  ~TextView() override;

  // Content -----------------------------------------------------------------------------------
  // Programmatic: no delegate call, as on the device; the caret goes to the end.
  void setText(const std::string& text);
  void setFont(const Font& f);
  void setTextColor(const Color& c);
  TextAlignment textAlignment() const { return style_.alignment; }
  void setTextAlignment(TextAlignment a);
  // Space between the bounds and the text (a further 5 points of line padding sit left and right).
  const EdgeInsets& textContainerInset() const { return inset_; }
  void setTextContainerInset(const EdgeInsets& e);

  // Shown text --------------------------------------------------------------------------------
  // Styles the shown text without changing its characters (a code drawn as its picture), so
  // editing, ranges and text() still see what was typed. A result whose characters differ
  // from the text is not used.
  using TextDecorator = std::function<AttributedString(const std::string& text)>;
  void setTextDecorator(TextDecorator decorator);
  // The text as drawn.
  AttributedString displayedText() const { return shown(text_); }

  // Placeholder -------------------------------------------------------------------------------
  // Wins over the plain placeholder while set.
  void setAttributedPlaceholder(std::optional<AttributedString> p);
  bool isShowingPlaceholder() const { return text_.empty(); }

  // Input traits ------------------------------------------------------------------------------
  bool isEditable() const { return editable_; }
  void setEditable(bool e);

  // Editing -----------------------------------------------------------------------------------
  // Held weakly, for the text and the scroll calls both.
  void setDelegate(const std::shared_ptr<TextViewDelegate>& d);
  // At the selection; nothing while not editable.
  void insertText(const std::string& text) override;
  void deleteBackward() override;
  // First responder: a tap that does not scroll starts editing.
  bool canBecomeFirstResponder() override;
  bool canResignFirstResponder() override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  // Marked text: what an input method is still composing. It stands in the text (and the
  // delegate hears each change) until unmarkText commits it or insertText replaces it.
  std::optional<TextRange> markedTextRange() const { return marked_; }
  // Replaces the marked part (or the selection when nothing is marked) and marks the new text.
  void setMarkedText(const std::string& text);
  // Keeps the marked text as typed; the delegate hears the change once more.
  void unmarkText();
  // Scrolls the least amount that shows the line holding the end of `range`.
  void scrollRangeToVisible(TextRange range);

  // Geometry ----------------------------------------------------------------------------------
  // The box the text wraps in, in content coordinates.
  Rect textRect() const;
  Size sizeThatFits(Size size) const override;
  void layoutSubviews() override;
  void draw(Canvas& canvas, const Rect& rect) override;

 protected:
  void boundsSizeChanged() override;
  void didBecomeFirstResponder() override;
  void didResignFirstResponder() override;
  bool delegateAllowsEdit(TextRange range, const std::string& valid) override;
  void didEdit() override;
  void contentChanged() override;

 private:
  static constexpr double kLinePadding = 5;
  double wrapWidth(double viewWidth) const;
  const TextLayout& layout() const;
  AttributedString shown(const std::string& text) const;

  std::optional<AttributedString> attributedPlaceholder_;
  EdgeInsets inset_{8, 0, 8, 0};
  std::optional<TextRange> marked_;
  bool editable_ = true;
  std::weak_ptr<TextViewDelegate> textDelegate_;
  TextDecorator decorator_;
  mutable std::unique_ptr<TextLayout> layout_;  // of the text at the current width
};

}  // namespace ui
