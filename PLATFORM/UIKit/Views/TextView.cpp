#include "UIKit/Views/TextView.h"

#include "UIKit/Text/TextUnits.h"

#include <algorithm>
#include <cmath>

namespace ui {

TextView::TextView() : TextView(Rect{}) {}

TextView::TextView(const Rect& frame) : EditableText(frame) {
  style_.numberOfLines = 0;
  style_.lineBreakMode = LineBreakMode::WordWrap;
  style_.font = Font::systemFont(12);
}

TextView::~TextView() = default;

void TextView::setText(const std::string& text) {
  assignText(text);
  marked_.reset();
  contentChanged();
}

void TextView::setFont(const Font& f) {
  style_.font = f;
  contentChanged();
}

void TextView::setTextColor(const Color& c) {
  style_.color = c;
  layout_.reset();
  setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment a) {
  style_.alignment = a;
  contentChanged();
}

void TextView::setTextContainerInset(const EdgeInsets& e) {
  inset_ = e;
  contentChanged();
}

void TextView::setAttributedPlaceholder(std::optional<AttributedString> p) {
  attributedPlaceholder_ = std::move(p);
  setNeedsDisplay();
}

void TextView::setEditable(bool e) {
  editable_ = e;
  if (!e) endEditing();
}

bool TextView::canBecomeFirstResponder() {
  if (!editable_) return false;
  auto d = textDelegate_.lock();
  return !d || d->textViewShouldBeginEditing(*this);
}

bool TextView::canResignFirstResponder() {
  auto d = textDelegate_.lock();
  return !editing_ || !d || d->textViewShouldEndEditing(*this);
}

void TextView::didBecomeFirstResponder() {
  editing_ = true;
  if (auto d = textDelegate_.lock()) d->textViewDidBeginEditing(*this);
}

void TextView::didResignFirstResponder() {
  if (!editing_) return;
  editing_ = false;
  if (auto d = textDelegate_.lock()) d->textViewDidEndEditing(*this);
}

void TextView::touchesEnded(const TouchSet&, const TouchEvent&) { becomeFirstResponder(); }

void TextView::setDelegate(const std::shared_ptr<TextViewDelegate>& d) {
  textDelegate_ = d;
  ScrollView::setDelegate(d);
}

void TextView::insertText(const std::string& text) {
  if (!editable_) return;
  const TextRange range = marked_ ? *marked_ : selection_;
  marked_.reset();
  edit(range, text);
}

void TextView::setMarkedText(const std::string& text) {
  if (!editable_) return;
  const TextRange range = marked_ ? *marked_ : selection_;
  const std::string valid = AttributedString(text).string();
  if (!delegateAllowsEdit(range, valid)) return;
  const size_t end = replaceUtf16Range(text_, range, valid);
  selection_ = {end, 0};
  marked_ = TextRange{range.location, end - range.location};
  if (marked_->length == 0) marked_.reset();
  contentChanged();
  didEdit();
}

void TextView::unmarkText() {
  if (!marked_) return;
  marked_.reset();
  if (auto d = textDelegate_.lock()) d->textViewDidChange(*this);
}

void TextView::deleteBackward() {
  if (!editable_) return;
  marked_.reset();
  if (auto range = backwardDeletionRange(text_, selection_)) edit(*range, "");
}

bool TextView::delegateAllowsEdit(TextRange range, const std::string& valid) {
  auto d = textDelegate_.lock();
  return !d || d->shouldChangeTextInRange(*this, range, valid);
}

void TextView::didEdit() {
  layoutIfNeeded();
  scrollRangeToVisible(selection_);
  if (auto d = textDelegate_.lock()) d->textViewDidChange(*this);
}

void TextView::contentChanged() {
  layout_.reset();
  setNeedsLayout();
  setNeedsDisplay();
}

void TextView::boundsSizeChanged() {
  layout_.reset();
  ScrollView::boundsSizeChanged();
}

double TextView::wrapWidth(double viewWidth) const {
  return std::max(0.0, viewWidth - inset_.horizontal() - 2 * kLinePadding);
}

void TextView::setTextDecorator(TextDecorator decorator) {
  decorator_ = std::move(decorator);
  contentChanged();
}

AttributedString TextView::shown(const std::string& text) const {
  if (decorator_) {
    AttributedString decorated = decorator_(text);
    if (decorated.string() == text) return decorated;
  }
  return AttributedString(text);
}

const TextLayout& TextView::layout() const {
  double width = wrapWidth(bounds().size.width);
  if (!layout_ || layout_->width() != width) layout_ = std::make_unique<TextLayout>(shown(text_), style_, width);
  return *layout_;
}

Rect TextView::textRect() const {
  double h = text_.empty() ? style_.font.lineHeight() : layout().size().height;
  return {inset_.left + kLinePadding, inset_.top, wrapWidth(bounds().size.width), std::ceil(h)};
}

Size TextView::sizeThatFits(Size size) const {
  double width = size.width > 0 ? size.width : bounds().size.width;
  double h = text_.empty() ? style_.font.lineHeight()
                           : TextLayout::measure(shown(text_), style_, wrapWidth(width)).height;
  return {width, std::ceil(h) + inset_.vertical()};
}

void TextView::layoutSubviews() {
  ScrollView::layoutSubviews();
  Rect r = textRect();
  setContentSize({bounds().size.width, r.maxY() + inset_.bottom});
  // A shrunk text must not leave the view scrolled past its end.
  Point max = maxContentOffset();
  Point offset = contentOffset();
  if (offset.y > max.y) setContentOffset({offset.x, max.y});
}

void TextView::scrollRangeToVisible(TextRange range) {
  // The line holding the end of the range: measure the text up to there.
  std::string head = text_.substr(0, byteOffsetOfUtf16(text_, range.end()));
  double lineHeight = style_.font.lineHeight();
  double bottom =
      head.empty()
          ? lineHeight
          : TextLayout::measure(shown(head), style_, wrapWidth(bounds().size.width)).height;
  // Rounded as the content size is, so the end of the text scrolls exactly to the end.
  double y = inset_.top + std::ceil(bottom);
  scrollRectToVisible({0, y - lineHeight, 1, lineHeight + inset_.bottom}, false);
}

void TextView::draw(Canvas& canvas, const Rect&) {
  Rect r = textRect();
  if (r.size.width <= 0) return;
  if (!text_.empty()) {
    canvas.drawTextLayout(layout(), r.origin);
    return;
  }
  TextStyle style = style_;
  style.color = placeholderColor_;
  AttributedString placeholder =
      attributedPlaceholder_ ? *attributedPlaceholder_ : AttributedString(placeholder_);
  if (placeholder.empty()) return;
  TextLayout shown(placeholder, style, r.size.width);
  canvas.drawTextLayout(shown, r.origin);
}

}  // namespace ui
