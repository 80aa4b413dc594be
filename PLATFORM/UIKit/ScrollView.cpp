#include "UIKit/ScrollView.h"

#include <algorithm>

namespace ui {

ScrollView::ScrollView() { setClipsToBounds(true); }

ScrollView::ScrollView(const Rect& frame) : View(frame) { setClipsToBounds(true); }

void ScrollView::setContentSize(Size s) {
  if (s == contentSize_) return;
  contentSize_ = s;
  setNeedsLayout();
}

void ScrollView::setContentOffset(Point p) {
  if (p == contentOffset()) return;
  setBounds({p, bounds().size});
  didScroll();
  if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Point p, bool /*animated*/) { setContentOffset(p); }

void ScrollView::setContentInset(const EdgeInsets& e) {
  if (e == contentInset_) return;
  contentInset_ = e;
  setNeedsLayout();
}

Point ScrollView::minContentOffset() const { return {-contentInset_.left, -contentInset_.top}; }

Point ScrollView::maxContentOffset() const {
  const Point min = minContentOffset();
  const Size view = bounds().size;
  return {std::max(min.x, contentSize_.width + contentInset_.right - view.width),
          std::max(min.y, contentSize_.height + contentInset_.bottom - view.height)};
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
  const Rect visible = bounds();
  Point target = visible.origin;
  if (rect.maxX() > visible.maxX()) target.x = rect.maxX() - visible.width();
  if (rect.minX() < target.x) target.x = rect.minX();
  if (rect.maxY() > visible.maxY()) target.y = rect.maxY() - visible.height();
  if (rect.minY() < target.y) target.y = rect.minY();
  const Point min = minContentOffset(), max = maxContentOffset();
  target.x = std::clamp(target.x, min.x, max.x);
  target.y = std::clamp(target.y, min.y, max.y);
  setContentOffset(target, animated);
}

}  // namespace ui
