#include "UIKit/Views/PageControl.h"

#include <algorithm>

namespace ui {
namespace {
constexpr double kDot = 7;
constexpr double kPitch = 16;  // dot plus gap
constexpr double kHeight = 26;
}  // namespace

PageControl::PageControl() = default;

PageControl::PageControl(const Rect& frame) : Control(frame) {}

void PageControl::setNumberOfPages(int64_t n) {
  pages_ = std::max<int64_t>(0, n);
  current_ = std::clamp<int64_t>(current_, 0, std::max<int64_t>(0, pages_ - 1));
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void PageControl::setCurrentPage(int64_t page) {
  page = std::clamp<int64_t>(page, 0, std::max<int64_t>(0, pages_ - 1));
  if (page == current_) return;
  current_ = page;
  setNeedsDisplay();
}

void PageControl::setHidesForSinglePage(bool h) {
  hidesForSinglePage_ = h;
  setNeedsDisplay();
}

void PageControl::setPageIndicatorTintColor(const Color& c) {
  dot_ = c;
  setNeedsDisplay();
}

void PageControl::setCurrentPageIndicatorTintColor(const Color& c) {
  currentDot_ = c;
  setNeedsDisplay();
}

Size PageControl::sizeForNumberOfPages(int64_t pages) const {
  return {pages > 0 ? double(pages - 1) * kPitch + kDot : 0, kHeight};
}

Rect PageControl::dotRect(int64_t page) const {
  if (!showsDots() || page < 0 || page >= pages_) return {};
  const Rect& b = bounds();
  double left = b.midX() - sizeForNumberOfPages(pages_).width / 2;
  return {left + double(page) * kPitch, b.midY() - kDot / 2, kDot, kDot};
}

void PageControl::endTrackingWithTouch(Point p) {
  if (!bounds().contains(p) || !showsDots()) return;
  int64_t page = current_ + (p.x > dotRect(current_).midX() ? 1 : -1);
  page = std::clamp<int64_t>(page, 0, pages_ - 1);
  if (page == current_) return;
  setCurrentPage(page);
  sendActionsForControlEvents(ControlEventValueChanged);
}

void PageControl::draw(Canvas& canvas, const Rect&) {
  for (int64_t i = 0; showsDots() && i < pages_; ++i) {
    canvas.setFillColor(i == current_ ? currentDot_ : dot_);
    canvas.fill(Path::ellipse(dotRect(i)));
  }
}

}  // namespace ui
