#pragma once
// A view whose bounds origin is a movable window onto larger content: content size, offset
// and insets, the scrolling flags, and the delegate calls. Its own pan recognizer drags the
// content (rubber-banding past the edges when it bounces); a release with speed decelerates on
// the display link, bounces back from the edges, or snaps to pages. The scroll view is the
// delegate of its own pan: subclasses answer the recognizer questions (simultaneous recognition
// with a back swipe). Table and collection views build on it. Main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Views/ScrollPhysics.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class ScrollView;

// Optional calls, in the order a drag produces them: willBeginDragging, didScroll...,
// willEndDragging (velocity in points per millisecond in the direction the offset moves; the
// target may be moved), didEndDragging, then willBeginDecelerating, didScroll... and
// didEndDecelerating when the content moves on after the finger lifts.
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

class DisplayLink;
class PanGestureRecognizer;

class ScrollView : public View, public GestureRecognizerDelegate {
 public:
  ScrollView();
  explicit ScrollView(const Rect& frame);
  ~ScrollView() override;

  // Content ---------------------------------------------------------------------------------
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s);
  Point contentOffset() const { return bounds().origin; }
  // Stops an offset animation; moving content decelerates on from the new offset.
  void setContentOffset(Point p);
  // Animated moves glide on the clock and end with scrollViewDidEndScrollingAnimation; either
  // form stops a deceleration in progress.
  virtual void setContentOffset(Point p, bool animated);
  static constexpr double kScrollAnimationDuration = 0.3;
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
  void setScrollEnabled(bool e);
  bool bounces() const { return bounces_; }
  void setBounces(bool b) { bounces_ = b; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool b) { alwaysBounceVertical_ = b; }
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool b) { alwaysBounceHorizontal_ = b; }
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool p) { pagingEnabled_ = p; }
  // Velocity kept per millisecond of free flight (ScrollAxisMotion::kDecelerationRate by default).
  double decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(double r) { decelerationRate_ = r; }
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

  // Observers (components that ride on a scroll view: refresh header, load-more footer) --------
  // Called after every offset change and when a drag ends, after the delegate; the scroll view
  // owns them for its lifetime.
  using ScrollObserver = std::function<void(ScrollView&)>;
  void addScrollObserver(ScrollObserver observer) { observers_.push_back(std::move(observer)); }

  // Gestures --------------------------------------------------------------------------------
  // The drag recognizer; its delegate questions come to this scroll view.
  const std::shared_ptr<PanGestureRecognizer>& panGestureRecognizer() const { return pan_; }
  // View and recognizer-delegate hook at once (both bases ask it). A touch that stopped moving
  // content only stops it: the scroll view's other recognizers (a list's row tap) do not begin.
  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;
  // Whether this scroll view's pan may recognise together with another recognizer: the
  // process-wide rule when one is set (the full-screen back swipe), else no. Subclasses may answer
  // themselves.
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer& own,
                                                                           GestureRecognizer& other) override;
  using SimultaneousRule = std::function<bool(ScrollView&, GestureRecognizer& own, GestureRecognizer& other)>;
  static void setSimultaneousRecognitionRule(SimultaneousRule rule);

 protected:
  // After every change of the offset, before the delegate hears of it; lists place rows here.
  virtual void didScroll() {}
  void setTracking(bool t) { tracking_ = t; }
  void setDragging(bool d) { dragging_ = d; }
  void setDecelerating(bool d) { decelerating_ = d; }
  // The latest finger went down on moving content and stopped it: its lift is no tap.
  bool touchCaughtMovingContent() const { return caughtMotion_; }

 private:
  class Pan;
  class PanDelegate;
  friend class Pan;
  void setUp();
  // Moves the offset without stopping any motion (the physics' own steps).
  void moveOffset(Point p);
  bool canScrollHorizontally() const;
  bool canScrollVertically() const;
  // The pan's handlers.
  void touchDown();
  void touchUpWithoutDrag();
  void panChanged(PanGestureRecognizer& pan);
  void beginDrag();
  void drag(Point translation);
  Point unbandedOffset(Point offset) const;
  void endDrag(Point fingerVelocity);
  Point pagingTarget(Point offset, Point velocity) const;
  // Motion after the finger.
  enum class Motion { None, Decelerating, Animating };
  void startMotion(Motion kind);
  void stopMotion();
  void frame(double timestamp);
  void finishMotion();
  void setTrackingMode(bool on);
  void notifyObservers();

  Size contentSize_;
  EdgeInsets contentInset_;
  bool scrollEnabled_ = true, bounces_ = true, pagingEnabled_ = false;
  bool alwaysBounceVertical_ = false, alwaysBounceHorizontal_ = false;
  bool showsVertical_ = true, showsHorizontal_ = true, scrollsToTop_ = true;
  bool tracking_ = false, dragging_ = false, decelerating_ = false;
  std::weak_ptr<ScrollViewDelegate> delegate_;
  std::vector<ScrollObserver> observers_;
  double decelerationRate_ = ScrollAxisMotion::kDecelerationRate;

  std::shared_ptr<PanGestureRecognizer> pan_;
  std::shared_ptr<PanDelegate> panDelegate_;
  uint64_t panTarget_ = 0;
  // Where the finger holds the content, rubber band undone; moved by each step of the drag and taken
  // afresh when someone else moved the offset meanwhile (a nested pager holding a list still).
  Point dragRaw_;
  Point dragLastOffset_;
  Point dragLastTranslation_;
  Point dragStartOffset_;     // the offset itself, for paging
  Point dragBeganTranslation_;
  ScrollAxisMotion motionX_, motionY_;
  Motion motion_ = Motion::None;
  std::unique_ptr<DisplayLink> link_;
  double lastFrame_ = 0;
  bool inTrackingMode_ = false;
  bool caughtMotion_ = false;
};

}  // namespace ui
