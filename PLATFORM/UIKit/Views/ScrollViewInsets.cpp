// The scroll view's insets: its own, the safe area it lies under and the keyboard's overlap.
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>

namespace ui {

namespace {
EdgeInsets sum(const EdgeInsets& a, const EdgeInsets& b) {
  return {a.top + b.top, a.left + b.left, a.bottom + b.bottom, a.right + b.right};
}
}  // namespace

void ScrollView::setContentInset(const EdgeInsets& e) {
  if (e == contentInset_) return;
  contentInset_ = e;
  setNeedsLayout();
}

void ScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior b) {
  if (b == adjustmentBehavior_) return;
  adjustmentBehavior_ = b;
  adjustmentMayHaveChanged();
}

void ScrollView::setKeyboardOverlap(double overlap) {
  overlap = std::max(0.0, overlap);
  if (overlap == keyboardOverlap_) return;
  keyboardOverlap_ = overlap;
  adjustmentMayHaveChanged();
}

void ScrollView::setAlwaysBounceVertical(bool b) {
  alwaysBounceVertical_ = b;
  adjustmentMayHaveChanged();
}

void ScrollView::setAlwaysBounceHorizontal(bool b) {
  alwaysBounceHorizontal_ = b;
  adjustmentMayHaveChanged();
}

bool ScrollView::scrollsSideways() const { return alwaysBounceHorizontal_ || contentSize_.width > bounds().width(); }

bool ScrollView::scrollsUpAndDown() const {
  return alwaysBounceVertical_ || contentSize_.height > bounds().height();
}

bool ScrollView::answersForSafeAreaInside() const { return scrollsUpAndDown() || !scrollsSideways(); }

EdgeInsets ScrollView::takenSafeArea() const {
  using B = ContentInsetAdjustmentBehavior;
  const bool sideways = scrollsSideways(), upAndDown = scrollsUpAndDown();
  bool vertical = true, horizontal = true;
  switch (adjustmentBehavior_) {
    case B::Never: return {};
    case B::Always: break;
    case B::ScrollableAxes:
      vertical = upAndDown;
      horizontal = sideways;
      break;
    case B::Automatic:
      vertical = answersForSafeAreaInside();
      horizontal = sideways;
      break;
  }
  return {vertical ? safeArea_.top : 0, horizontal ? safeArea_.left : 0, vertical ? safeArea_.bottom : 0,
          horizontal ? safeArea_.right : 0};
}

EdgeInsets ScrollView::automaticAdjustment() const {
  EdgeInsets a = takenSafeArea();
  a.bottom = std::max(a.bottom, keyboardOverlap_);
  return a;
}

EdgeInsets ScrollView::adjustedContentInset() const { return sum(contentInset_, automaticAdjustment()); }

EdgeInsets ScrollView::adjustedScrollIndicatorInsets() const {
  return adjustsIndicators_ ? sum(indicatorInsets_, automaticAdjustment()) : indicatorInsets_;
}

Point ScrollView::minContentOffset() const {
  const EdgeInsets in = adjustedContentInset();
  return {-in.left, -in.top};
}

Point ScrollView::maxContentOffset() const {
  const EdgeInsets in = adjustedContentInset();
  const Point min{-in.left, -in.top};
  const Size view = bounds().size;
  return {std::max(min.x, contentSize_.width + in.right - view.width),
          std::max(min.y, contentSize_.height + in.bottom - view.height)};
}

// Safe area -----------------------------------------------------------------------------------

EdgeInsets ScrollView::safeAreaOverlap() const {
  Window* window = this->window();
  if (!window) return {};
  // Inside content that moves up and down, the outer scroll view answers for the safe area
  // (taking it or not), even where that content has since scrolled under a bar; a sideways pager
  // leaves it to its pages.
  for (auto s = superview(); s; s = s->superview())
    if (auto outer = std::dynamic_pointer_cast<ScrollView>(s); outer && outer->answersForSafeAreaInside())
      return {};
  ViewController* owner = enclosingViewController(*this);
  const View* ownerView = owner ? owner->viewIfLoaded().get() : nullptr;
  Rect safe = window->bounds().inset(Screen::mainScreen().safeAreaInsets());
  if (ownerView) safe = ownerView->convertRectTo(ownerView->bounds(), nullptr).inset(owner->safeAreaInsets());
  const Rect f = convertRectTo(bounds(), nullptr);
  return {std::clamp(safe.minY() - f.minY(), 0.0, f.height()), std::clamp(safe.minX() - f.minX(), 0.0, f.width()),
          std::clamp(f.maxY() - safe.maxY(), 0.0, f.height()), std::clamp(f.maxX() - safe.maxX(), 0.0, f.width())};
}

void ScrollView::updateSafeAreaInsets() {
  const EdgeInsets next = safeAreaOverlap();
  if (next == safeArea_) return;
  safeArea_ = next;
  adjustmentMayHaveChanged();
}

void ScrollView::adjustmentMayHaveChanged() {
  const EdgeInsets taken = takenSafeArea(), now = automaticAdjustment();
  const bool answers = answersForSafeAreaInside();
  const bool insideMoved = taken != lastTaken_ || answers != lastAnswers_;
  if (now == lastAdjustment_ && !insideMoved) return;
  const EdgeInsets was = lastAdjustment_;
  lastAdjustment_ = now;
  lastTaken_ = taken;
  lastAnswers_ = answers;
  // Content resting at its top or left edge stays at that edge (below the bar).
  if (motion_ == Motion::None && !dragging_) {
    const Point o = contentOffset();
    Point next = o;
    if (o.y == -(contentInset_.top + was.top)) next.y = -(contentInset_.top + now.top);
    if (o.x == -(contentInset_.left + was.left)) next.x = -(contentInset_.left + now.left);
    if (next != o) moveOffset(next);
  }
  setNeedsLayout();
  // Scroll views inside may take the safe area now, or no longer.
  if (insideMoved)
    for (const auto& sub : std::vector<ViewPtr>(subviews())) safeAreaDidChangeInTree(*sub);
}

void ScrollView::safeAreaDidChangeInTree(View& root) {
  if (auto* scroll = dynamic_cast<ScrollView*>(&root)) scroll->updateSafeAreaInsets();
  for (const auto& sub : std::vector<ViewPtr>(root.subviews())) safeAreaDidChangeInTree(*sub);
}

void ScrollView::layoutSubviews() {
  updateSafeAreaInsets();
  View::layoutSubviews();
}

void ScrollView::boundsSizeChanged() {
  View::boundsSizeChanged();
  // Whether the content scrolls, and so which axes take the safe area, depends on the size.
  adjustmentMayHaveChanged();
  updateTrailingFade();
}

}  // namespace ui
