#pragma once
// A view whose bounds origin is a movable window onto larger content: content size, offset
// and insets, the scrolling flags, and the delegate calls. Dragging, deceleration, bounce and
// paging are driven by the scroll view's own pan handling on the run loop's clock. Table and
// collection views build on it. Main thread only.

#include "UIKit/View.h"

#include <memory>

namespace ui {

class ScrollView;

// Optional calls, in the order a drag produces them: willBeginDragging, didScroll...,
// willEndDragging (may move the target), didEndDragging, then didEndDecelerating when the
// drag ended with speed.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView&) {}
  virtual void scrollViewWillBeginDragging(ScrollView&) {}
  virtual void scrollViewWillEndDragging(ScrollView&, Point /*velocity*/, Point& /*targetContentOffset*/) {}
  virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) {}
  virtual void scrollViewWillBeginDecelerating(ScrollView&) {}
  virtual void scrollViewDidEndDecelerating(ScrollView&) {}
  virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
};

class ScrollView : public View {
 public:
  ScrollView();
  explicit ScrollView(const Rect& frame);

  // Content ---------------------------------------------------------------------------------
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s);
  Point contentOffset() const { return bounds().origin; }
  void setContentOffset(Point p);
  // Animated moves glide on the clock and end with scrollViewDidEndScrollingAnimation.
  virtual void setContentOffset(Point p, bool animated);
  EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(const EdgeInsets& e);
  // The insets scrolling honours (the content inset; the safe area is not added).
  EdgeInsets adjustedContentInset() const { return contentInset_; }
  // The offsets that keep the content (with insets) filling the bounds.
  Point minContentOffset() const;
  Point maxContentOffset() const;
  // Scrolls the least amount that makes `rect` (in content coordinates) visible.
  void scrollRectToVisible(const Rect& rect, bool animated);

  // Behaviour flags -------------------------------------------------------------------------
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool e) { scrollEnabled_ = e; }
  bool bounces() const { return bounces_; }
  void setBounces(bool b) { bounces_ = b; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool b) { alwaysBounceVertical_ = b; }
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool b) { alwaysBounceHorizontal_ = b; }
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool p) { pagingEnabled_ = p; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool s) { showsVertical_ = s; }
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool s) { showsHorizontal_ = s; }
  bool scrollsToTop() const { return scrollsToTop_; }
  void setScrollsToTop(bool s) { scrollsToTop_ = s; }

  // State -----------------------------------------------------------------------------------
  bool isTracking() const { return tracking_; }
  bool isDragging() const { return dragging_; }
  bool isDecelerating() const { return decelerating_; }

  // Delegate --------------------------------------------------------------------------------
  std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<ScrollViewDelegate>& d) { delegate_ = d; }

 protected:
  // After every change of the offset, before the delegate hears of it; lists place rows here.
  virtual void didScroll() {}
  void setTracking(bool t) { tracking_ = t; }
  void setDragging(bool d) { dragging_ = d; }
  void setDecelerating(bool d) { decelerating_ = d; }

 private:
  Size contentSize_;
  EdgeInsets contentInset_;
  bool scrollEnabled_ = true, bounces_ = true, pagingEnabled_ = false;
  bool alwaysBounceVertical_ = false, alwaysBounceHorizontal_ = false;
  bool showsVertical_ = true, showsHorizontal_ = true, scrollsToTop_ = true;
  bool tracking_ = false, dragging_ = false, decelerating_ = false;
  std::weak_ptr<ScrollViewDelegate> delegate_;
};

}  // namespace ui
