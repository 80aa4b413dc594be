#include "UIKit/Views/BadgeView.h"

#include <algorithm>
#include <cmath>

namespace ui {

BadgeView::BadgeView() : BadgeView(Style::Count) {}

BadgeView::BadgeView(Style style) : style_(style) {
  setBackgroundColor(Color::rgb255(255, 59, 48));
  setTextColor(Color::whiteColor());
  setFont(Font::systemFont(11));
  setTextAlignment(TextAlignment::Center);
  setClipsToBounds(true);
  refresh();
}

std::string BadgeView::textForCount(int64_t count, const std::optional<int64_t>& maximum) {
  if (maximum && count > *maximum) return std::to_string(*maximum) + "+";
  return std::to_string(count);
}

void BadgeView::setStyle(Style style) {
  if (style == style_) return;
  style_ = style;
  refresh();
}

void BadgeView::setCount(int64_t count) {
  count_ = count;
  refresh();
}

void BadgeView::setMaximumCount(std::optional<int64_t> maximum) {
  maximum_ = maximum;
  refresh();
}

void BadgeView::setBadgeHeight(double height) {
  height_ = std::max(0.0, height);
  invalidateIntrinsicContentSize();
  setCornerRadius(bounds().size.height / 2);
}

void BadgeView::setWidthIncrement(double increment) {
  increment_ = increment;
  invalidateIntrinsicContentSize();
}

void BadgeView::setRoundsSingleDigit(bool round) {
  roundSingle_ = round;
  invalidateIntrinsicContentSize();
}

void BadgeView::refresh() {
  setText(style_ == Style::Count && count_ > 0 ? textForCount(count_, maximum_) : "");
  setHidden(count_ <= 0);
  invalidateIntrinsicContentSize();
}

Size BadgeView::sizeThatFits(Size) const {
  if (style_ == Style::Dot) return {height_, height_};
  if (roundSingle_ && count_ < 10) return {height_, height_};
  double textWidth = Label::sizeThatFits({0, 0}).width;
  return {std::max(height_, std::ceil(textWidth + increment_)), height_};
}

void BadgeView::boundsSizeChanged() {
  Label::boundsSizeChanged();
  setCornerRadius(bounds().size.height / 2);
}

}  // namespace ui
