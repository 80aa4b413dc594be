#include "UIKit/Views/SegmentedControl.h"

#include "UIKit/Text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {
constexpr double kSegmentHeight = 32;
constexpr double kTitlePadding = 12;  // each side of the widest title
}  // namespace

SegmentedControl::SegmentedControl() = default;

SegmentedControl::SegmentedControl(const std::vector<std::string>& items) {
  for (auto& t : items) titles_.push_back(AttributedString(t).string());
  Size s = intrinsicContentSize();
  setBounds({0, 0, s.width, s.height});
}

void SegmentedControl::insertSegment(const std::string& title, size_t index) {
  index = std::min(index, titles_.size());
  titles_.insert(titles_.begin() + long(index), AttributedString(title).string());
  if (selected_ != kNoSegment && size_t(selected_) >= index) ++selected_;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void SegmentedControl::removeSegment(size_t index) {
  if (index >= titles_.size()) return;
  titles_.erase(titles_.begin() + long(index));
  if (selected_ == int64_t(index))
    selected_ = kNoSegment;
  else if (selected_ > int64_t(index))
    --selected_;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void SegmentedControl::removeAllSegments() {
  titles_.clear();
  selected_ = kNoSegment;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

std::string SegmentedControl::titleForSegment(size_t index) const {
  return index < titles_.size() ? titles_[index] : std::string();
}

void SegmentedControl::setTitle(const std::string& title, size_t index) {
  if (index >= titles_.size()) return;
  titles_[index] = AttributedString(title).string();
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void SegmentedControl::setSelectedSegmentIndex(int64_t index) {
  if (index != kNoSegment && (index < 0 || size_t(index) >= titles_.size())) return;
  if (index == selected_) return;
  selected_ = index;
  setNeedsDisplay();
}

void SegmentedControl::setTitleTextAttributes(const TextAttributes& attributes, uint8_t state) {
  attributes_[state] = attributes;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

TextAttributes SegmentedControl::titleTextAttributes(uint8_t state) const {
  TextAttributes base;
  base.font = Font::systemFont(13);
  base.foregroundColor = Color::black();
  if (auto it = attributes_.find(ControlStateNormal); it != attributes_.end())
    base = base.mergedWith(it->second);
  if (state != ControlStateNormal)
    if (auto it = attributes_.find(state); it != attributes_.end()) base = base.mergedWith(it->second);
  return base;
}

void SegmentedControl::setSelectedSegmentTintColor(std::optional<Color> c) {
  selectedTint_ = c;
  setNeedsDisplay();
}

Rect SegmentedControl::segmentRect(size_t index) const {
  if (index >= titles_.size()) return {};
  const Rect& b = bounds();
  double w = b.width() / double(titles_.size());
  return {b.minX() + w * double(index), b.minY(), w, b.height()};
}

int64_t SegmentedControl::segmentAt(Point p) const {
  if (titles_.empty() || !bounds().contains(p)) return kNoSegment;
  double w = bounds().width() / double(titles_.size());
  return std::min<int64_t>(int64_t((p.x - bounds().minX()) / w), int64_t(titles_.size()) - 1);
}

Size SegmentedControl::intrinsicContentSize() const {
  double widest = 0;
  for (size_t i = 0; i < titles_.size(); ++i) {
    uint8_t s = int64_t(i) == selected_ ? ControlStateSelected : ControlStateNormal;
    widest = std::max(
        widest, TextLayout::measure(AttributedString(titles_[i], titleTextAttributes(s)), {}, -1).width);
  }
  return {std::ceil(widest + 2 * kTitlePadding) * double(titles_.size()), kSegmentHeight};
}

void SegmentedControl::endTrackingWithTouch(Point p) {
  int64_t index = segmentAt(p);
  if (index == kNoSegment || index == selected_) return;
  selected_ = index;
  setNeedsDisplay();
  sendActionsForControlEvents(ControlEventValueChanged);
}

void SegmentedControl::draw(Canvas& canvas, const Rect&) {
  for (size_t i = 0; i < titles_.size(); ++i) {
    Rect r = segmentRect(i);
    bool selected = int64_t(i) == selected_;
    if (selected) {
      canvas.setFillColor(selectedTint_.value_or(tintColor()));
      canvas.fill(Path::roundedRect(r.inset({2, 2, 2, 2}), 6));
    }
    TextStyle style;
    style.alignment = TextAlignment::Center;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    TextLayout title(AttributedString(titles_[i], titleTextAttributes(selected ? ControlStateSelected
                                                                               : ControlStateNormal)),
                     style, std::max(0.0, r.width() - 8));
    canvas.drawTextLayout(title, {r.minX() + 4, r.midY() - title.size().height / 2});
  }
}

}  // namespace ui
