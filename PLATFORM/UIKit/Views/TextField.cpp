#include "UIKit/Views/TextField.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Text/FormEditing.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Gestures/Touch.h"

#include <algorithm>
#include <memory>

namespace ui {
namespace {
constexpr double kClearButtonSize = 19;
constexpr const char* kSecureDot = "\xE2\x80\xA2";  // •
}  // namespace

TextField::TextField() { style_.lineBreakMode = LineBreakMode::Clip; }

TextField::TextField(const Rect& frame) : EditableText(frame) { style_.lineBreakMode = LineBreakMode::Clip; }

void TextField::setText(const std::string& text) {
  assignText(text);
  contentChanged();
}

void TextField::setFont(const Font& f) {
  style_.font = f;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void TextField::setTextColor(const Color& c) {
  style_.color = c;
  setNeedsDisplay();
}

void TextField::setTextAlignment(TextAlignment a) {
  style_.alignment = a;
  setNeedsDisplay();
}

std::string TextField::displayedText() const {
  if (!secure_) return text_;
  std::string dots;
  for (size_t i = codePointCount(text_); i > 0; --i) dots += kSecureDot;
  return dots;
}

void TextField::setSecureTextEntry(bool s) {
  secure_ = s;
  setNeedsDisplay();
}

void TextField::setLeftView(ViewPtr v, TextFieldViewMode mode) {
  if (left_) left_->removeFromSuperview();
  left_ = std::move(v);
  leftMode_ = mode;
  if (left_) addSubview(left_);
  setNeedsLayout();
}

void TextField::setRightView(ViewPtr v, TextFieldViewMode mode) {
  if (right_) right_->removeFromSuperview();
  right_ = std::move(v);
  rightMode_ = mode;
  if (right_) addSubview(right_);
  setNeedsLayout();
}

void TextField::setClearButtonMode(TextFieldViewMode mode) {
  clearMode_ = mode;
  setNeedsLayout();
}

const std::shared_ptr<Button>& TextField::clearButton() {
  if (!clearButton_) {
    clearButton_ = std::make_shared<Button>();
    clearButton_->setTitle("\xC3\x97");  // ×
    clearButton_->setTitleColor(Color::white(0.45));  // a grey that reads on a white field
    auto weak = foundation::weakSelf(this);
    clearButton_->addTarget(
        [weak](Control&, ControlEvent) {
          if (auto self = weak.lock()) self->clear();
        },
        ControlEventTouchUpInside);
    addSubview(clearButton_);
  }
  return clearButton_;
}

bool TextField::shows(TextFieldViewMode mode) const {
  switch (mode) {
    case TextFieldViewMode::Never: return false;
    case TextFieldViewMode::WhileEditing: return editing_;
    case TextFieldViewMode::UnlessEditing: return !editing_;
    case TextFieldViewMode::Always: return true;
  }
  return false;
}

bool TextField::showsClearButton() const { return !text_.empty() && shows(clearMode_); }

bool TextField::canBecomeFirstResponder() {
  if (!isEnabled()) return false;
  auto d = delegate_.lock();
  return !d || d->textFieldShouldBeginEditing(*this);
}

bool TextField::canResignFirstResponder() {
  auto d = delegate_.lock();
  return !editing_ || !d || d->textFieldShouldEndEditing(*this);
}

void TextField::didBecomeFirstResponder() {
  editing_ = true;
  setNeedsLayout();
  setNeedsDisplay();
  if (auto d = delegate_.lock()) d->textFieldDidBeginEditing(*this);
  sendActionsForControlEvents(ControlEventEditingDidBegin);
}

void TextField::didResignFirstResponder() {
  if (!editing_) return;
  editing_ = false;
  setNeedsLayout();
  setNeedsDisplay();
  if (auto d = delegate_.lock()) d->textFieldDidEndEditing(*this);
  sendActionsForControlEvents(ControlEventEditingDidEnd);
}

void TextField::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  bool wasTracking = isTracking();
  Control::touchesEnded(touches, event);
  if (!wasTracking || touches.empty()) return;
  if (bounds().contains(touches.front()->locationInView(this))) becomeFirstResponder();
}

bool TextField::delegateAllowsEdit(TextRange range, const std::string& valid) {
  auto d = delegate_.lock();
  return !d || d->shouldChangeCharactersInRange(*this, range, valid);
}

void TextField::didEdit() { sendActionsForControlEvents(ControlEventEditingChanged); }

void TextField::insertText(const std::string& text) {
  if (!editing_) return;
  edit(selection_, text);
}

void TextField::deleteBackward() {
  if (!editing_) return;
  if (auto range = backwardDeletionRange(text_, selection_)) edit(*range, "");
}

void TextField::returnKey() {
  auto d = delegate_.lock();
  if (d && !d->textFieldShouldReturn(*this)) return;
  auto keep = shared_from_this();  // a target may take the field off screen
  sendActionsForControlEvents(ControlEventEditingDidEndOnExit);
  if (auto form = FormEditing::of(*this)) form->returnPressed(*this);
}

void TextField::clear() {
  auto d = delegate_.lock();
  if (d && !d->textFieldShouldClear(*this)) return;
  if (text_.empty()) return;
  text_.clear();
  selection_ = {0, 0};
  contentChanged();
  sendActionsForControlEvents(ControlEventEditingChanged);
}

void TextField::contentChanged() {
  setNeedsLayout();  // the clear button follows the text
  setNeedsDisplay();
}

Rect TextField::leftViewRect() const {
  if (!left_ || !shows(leftMode_)) return {};
  Size s = left_->bounds().size;
  return {0, (bounds().size.height - s.height) / 2, s.width, s.height};
}

Rect TextField::rightViewRect() const {
  if (!right_ || !shows(rightMode_)) return {};
  Size s = right_->bounds().size;
  return {bounds().size.width - s.width, (bounds().size.height - s.height) / 2, s.width, s.height};
}

Rect TextField::textRectForBounds(const Rect& b) const {
  double left = leftViewRect().size.width, right = rightViewRect().size.width;
  if (showsClearButton()) right += kClearButtonSize + 4;
  return {b.origin.x + left, b.origin.y, std::max(0.0, b.size.width - left - right), b.size.height};
}

Size TextField::intrinsicContentSize() const {
  return {kNoIntrinsicMetric, std::ceil(style_.font.lineHeight()) + 4};
}

void TextField::layoutSubviews() {
  Control::layoutSubviews();
  if (left_) {
    left_->setHidden(!shows(leftMode_));
    left_->setFrame(leftViewRect());
  }
  if (right_) {
    right_->setHidden(!shows(rightMode_));
    right_->setFrame(rightViewRect());
  }
  bool clearShown = showsClearButton();
  if (clearShown || clearButton_) {
    auto& b = clearButton();
    b->setHidden(!clearShown);
    double x = bounds().size.width - rightViewRect().size.width - kClearButtonSize - 2;
    b->setFrame({x, (bounds().size.height - kClearButtonSize) / 2, kClearButtonSize, kClearButtonSize});
  }
}

std::unique_ptr<TextLayout> TextField::placeholderLayout(double width, double* scale) const {
  TextStyle style = style_;
  style.numberOfLines = 1;
  style.color = placeholderColor_;
  *scale = 1;
  const AttributedString hint(placeholder_);
  auto natural = [&](double at) {
    TextStyle measured = style;
    measured.font = style_.font.withSize(style_.font.pointSize * at);
    measured.lineBreakMode = LineBreakMode::Clip;
    return TextLayout(hint, measured, -1).size().width;
  };
  const double full = natural(1);
  if (full <= width || full <= 0) return std::make_unique<TextLayout>(hint, style, -1);
  // A hint wider than the field shrinks; fonts scale about linearly, a few steps absorb rounding.
  constexpr double kFloor = 0.75;
  double at = std::max(kFloor, width / full);
  for (int i = 0; i < 4; ++i) {
    const double w = natural(at);
    if (w <= width + 1e-6 || at <= kFloor) break;
    at = std::max(kFloor, at * width / w * 0.999);
  }
  *scale = at;
  style.font = style_.font.withSize(style_.font.pointSize * at);
  style.lineBreakMode = LineBreakMode::TruncateTail;
  return std::make_unique<TextLayout>(hint, style, width);
}

double TextField::placeholderScale() const {
  double scale = 1;
  placeholderLayout(textRectForBounds(bounds()).size.width, &scale);
  return scale;
}

void TextField::draw(Canvas& canvas, const Rect&) {
  Rect r = textRectForBounds(bounds());
  if (r.size.width <= 0) return;
  bool placeholder = text_.empty();
  TextStyle style = style_;
  style.numberOfLines = 1;
  double scale = 1;
  std::unique_ptr<TextLayout> owned =
      placeholder ? placeholderLayout(r.size.width, &scale)
                  : std::make_unique<TextLayout>(AttributedString(displayedText()), style, -1);
  const TextLayout& layout = *owned;
  Size s = layout.size();
  double x = r.origin.x;
  if (style_.alignment == TextAlignment::Center) x += (r.size.width - s.width) / 2;
  else if (style_.alignment == TextAlignment::Right) x += r.size.width - s.width;
  // Past the right edge the end of the text stays in view while typing.
  if (s.width > r.size.width && !placeholder) x = r.maxX() - s.width;
  canvas.save();
  canvas.clipToRect(r);
  canvas.drawTextLayout(layout, {x, r.origin.y + (r.size.height - s.height) / 2});
  canvas.restore();
}

}  // namespace ui
