#pragma once
// A view whose bounds origin is a movable window onto larger content: content size, offset
// and insets, the scrolling flags, and the delegate calls. Its own pan recognizer drags the
// content (rubber-banding past the edges when it bounces); a release with speed decelerates on
// the display link, bounces back from the edges, or snaps to pages. Its insets grow by the safe
// area it lies under (bars, status bar, home indicator) and by the keyboard. The scroll view is the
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

// How the safe area a scroll view lies under adds to its content inset. Automatic: top and bottom
// always, unless the content scrolls sideways only (a pager, whose pages take it instead), and the
// sides where it scrolls sideways; ScrollableAxes: each axis where the content scrolls; Never; Always.
enum class ContentInsetAdjustmentBehavior { Automatic, ScrollableAxes, Never, Always };

class ScrollView : public View, public GestureRecognizerDelegate {
 public:
  ScrollView();
  explicit ScrollView(const Rect& frame);
  ~ScrollView() override;

  // Content ---------------------------------------------------------------------------------
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s);
  // A strip of items: its content fades out over its last kTrailingFadeWidth points while more of
  // it lies beyond the right edge, so an item running past the edge reads as more, not as a cut
  // word; scrolled to the end it shows whole. Off by default.
  static constexpr double kTrailingFadeWidth = 24;
  void setFadesTrailingEdge(bool fades);
  bool fadesTrailingEdge() const { return fadesTrailingEdge_; }
  Point contentOffset() const { return bounds().origin; }
  // Stops an offset animation; moving content decelerates on from the new offset.
  void setContentOffset(Point p);
  // Animated moves glide on the clock and end with scrollViewDidEndScrollingAnimation; either
  // form stops a deceleration in progress.
  virtual void setContentOffset(Point p, bool animated);
  static constexpr double kScrollAnimationDuration = 0.3;
  // Scrolls the least amount that makes `rect` (in content coordinates) visible between the
  // adjusted insets.
  void scrollRectToVisible(const Rect& rect, bool animated);

  // Insets ----------------------------------------------------------------------------------
  // The screen's own insets; setting them leaves the offset where it is.
  EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(const EdgeInsets& e);
  ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return adjustmentBehavior_; }
  void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior b);
  // The insets scrolling honours: the content inset plus the safe area the behaviour takes, and at
  // the bottom the keyboard's overlap where it covers more than the safe area. Content resting at
  // its top (or left) edge follows a change of the adjustment.
  EdgeInsets adjustedContentInset() const;
  // The safe area that lies over this scroll view in the window: none inside content that
  // scrolls up and down (the outer scroll view answers for it). Read again on each layout pass
  // and by safeAreaDidChangeInTree.
  const EdgeInsets& safeAreaInsets() const { return safeArea_; }
  // How much of the bottom the keyboard covers (keyboard avoidance sets it).
  double keyboardOverlap() const { return keyboardOverlap_; }
  void setKeyboardOverlap(double overlap);
  // The offsets that keep the content (with the adjusted insets) filling the bounds.
  Point minContentOffset() const;
  Point maxContentOffset() const;
  // Where the scroll indicators run: their own insets, plus the adjustment of the content inset
  // while automaticallyAdjustsScrollIndicatorInsets (the default).
  EdgeInsets scrollIndicatorInsets() const { return indicatorInsets_; }
  void setScrollIndicatorInsets(const EdgeInsets& e) { indicatorInsets_ = e; }
  bool automaticallyAdjustsScrollIndicatorInsets() const { return adjustsIndicators_; }
  void setAutomaticallyAdjustsScrollIndicatorInsets(bool a) { adjustsIndicators_ = a; }
  EdgeInsets adjustedScrollIndicatorInsets() const;
  // Containers call this when their bars move: every scroll view in `root`'s tree reads its safe
  // area again.
  static void safeAreaDidChangeInTree(View& root);
  // Reads the safe area again before the subviews are placed.
  void layoutSubviews() override;

  // Behaviour flags -------------------------------------------------------------------------
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool e);
  bool bounces() const { return bounces_; }
  void setBounces(bool b) { bounces_ = b; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool b);
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool b);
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
  // Called after every change of the content size (what sits at the content's end moves with it).
  void addContentSizeObserver(ScrollObserver observer) { sizeObservers_.push_back(std::move(observer)); }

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
  void boundsSizeChanged() override;
  // After every change of the offset, before the delegate hears of it; lists place rows here.
  virtual void didScroll() {}
  void setTracking(bool t) { tracking_ = t; }
  void setDragging(bool d) { dragging_ = d; }
  void setDecelerating(bool d) { decelerating_ = d; }
  // The latest finger went down on moving content and stopped it: its lift is no tap.
  bool touchCaughtMovingContent() const { return caughtMotion_; }

 private:
  void updateTrailingFade();
  bool fadesTrailingEdge_ = false;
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
  static void notify(ScrollView& self, const std::vector<ScrollObserver>& observers);
  void notifyObservers() { notify(*this, observers_); }
  // Insets (ScrollViewInsets.cpp).
  void updateSafeAreaInsets();
  EdgeInsets safeAreaOverlap() const;
  bool scrollsSideways() const;
  bool scrollsUpAndDown() const;
  // Content that moves up and down (all but a sideways-only pager): scroll views inside it take
  // no safe area of their own.
  bool answersForSafeAreaInside() const;
  // The safe area the behaviour takes now (it depends on the content size).
  EdgeInsets takenSafeArea() const;
  EdgeInsets automaticAdjustment() const;
  // Moves resting content along with a changed adjustment; scroll views inside follow.
  void adjustmentMayHaveChanged();

  Size contentSize_;
  EdgeInsets contentInset_;
  ContentInsetAdjustmentBehavior adjustmentBehavior_ = ContentInsetAdjustmentBehavior::Automatic;
  EdgeInsets safeArea_;
  double keyboardOverlap_ = 0;
  EdgeInsets lastAdjustment_, lastTaken_;  // the automatic part and its safe area, as last applied
  bool lastAnswers_ = true;
  EdgeInsets indicatorInsets_;
  bool adjustsIndicators_ = true;
  bool scrollEnabled_ = true, bounces_ = true, pagingEnabled_ = false;
  bool alwaysBounceVertical_ = false, alwaysBounceHorizontal_ = false;
  bool showsVertical_ = true, showsHorizontal_ = true, scrollsToTop_ = true;
  bool tracking_ = false, dragging_ = false, decelerating_ = false;
  std::weak_ptr<ScrollViewDelegate> delegate_;
  std::vector<ScrollObserver> observers_;
  std::vector<ScrollObserver> sizeObservers_;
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
