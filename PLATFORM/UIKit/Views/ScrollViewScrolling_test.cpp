#include "UIKit/Views/ScrollView.h"

#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/Application/Window.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui {
namespace {

// Writes down the delegate calls by name (didScroll once per run of them).
struct OrderLog : ScrollViewDelegate {
  std::vector<std::string> calls;
  std::vector<Point> offsets;
  Point velocity;
  Point proposedTarget;
  std::optional<Point> replaceTarget;
  bool willDecelerate = false;
  void note(const std::string& s) {
    if (s == "didScroll" && !calls.empty() && calls.back() == s) return;
    calls.push_back(s);
  }
  void scrollViewDidScroll(ScrollView& s) override {
    offsets.push_back(s.contentOffset());
    note("didScroll");
  }
  void scrollViewWillBeginDragging(ScrollView&) override { note("willBeginDragging"); }
  void scrollViewWillEndDragging(ScrollView&, Point v, Point& target) override {
    velocity = v;
    proposedTarget = target;
    if (replaceTarget) target = *replaceTarget;
    note("willEndDragging");
  }
  void scrollViewDidEndDragging(ScrollView& s, bool decelerate) override {
    willDecelerate = decelerate;
    EXPECT_FALSE(s.isDragging());
    note(decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
  }
  void scrollViewWillBeginDecelerating(ScrollView&) override { note("willBeginDecelerating"); }
  void scrollViewDidEndDecelerating(ScrollView&) override { note("didEndDecelerating"); }
  void scrollViewDidEndScrollingAnimation(ScrollView&) override { note("didEndScrollingAnimation"); }
};

class ScrollingTest : public testsupport::ManualClockTest {
 protected:
  ScrollingTest() {
    window->addSubview(scroll);
    scroll->setContentSize({375, 2000});
    scroll->setDelegate(log);
  }
  std::vector<std::string> dragOnly() const {
    return {"willBeginDragging", "didScroll", "willEndDragging", "didEndDragging"};
  }
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<ScrollView> scroll = std::make_shared<ScrollView>(Rect(0, 0, 375, 600));
  std::shared_ptr<OrderLog> log = std::make_shared<OrderLog>();
  testsupport::TouchDriver finger{window, clock()};
};

TEST_F(ScrollingTest, APanScrollsTheContentAndCallsTheDelegateInOrder) {
  finger.down({187, 500});
  EXPECT_TRUE(scroll->isTracking());
  EXPECT_FALSE(scroll->isDragging());
  finger.moveTo({187, 500}, {187, 300}, 0.3);
  EXPECT_TRUE(scroll->isDragging());
  // The content follows the finger from where the drag took hold.
  EXPECT_GT(scroll->contentOffset().y, 180);
  EXPECT_LT(scroll->contentOffset().y, 200);
  advance(0.2);
  finger.up({187, 300});
  EXPECT_EQ(log->calls, dragOnly());
  EXPECT_FALSE(scroll->isTracking());
  EXPECT_FALSE(scroll->isDecelerating());
  EXPECT_EQ(log->velocity, (Point{0, 0}));
}

TEST_F(ScrollingTest, AFlickDeceleratesToTheTargetItAnnounced) {
  finger.pan({187, 500}, {187, 300}, 0.1);  // 2000 points a second upwards
  EXPECT_TRUE(log->willDecelerate);
  EXPECT_TRUE(scroll->isDecelerating());
  EXPECT_NEAR(log->velocity.y, 2.0, 0.05) << "points per millisecond, along the offset";
  EXPECT_GT(log->proposedTarget.y, scroll->contentOffset().y + 500);
  double before = scroll->contentOffset().y;
  advance(0.1);
  EXPECT_GT(scroll->contentOffset().y, before);
  advance(10);
  EXPECT_FALSE(scroll->isDecelerating());
  EXPECT_NEAR(scroll->contentOffset().y, log->proposedTarget.y, 1);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"willBeginDragging", "didScroll", "willEndDragging",
                                                  "didEndDragging(decelerate)", "willBeginDecelerating", "didScroll",
                                                  "didEndDecelerating"}));
}

TEST_F(ScrollingTest, TheDelegateMayMoveTheTarget) {
  log->replaceTarget = Point{0, 500};
  finger.pan({187, 500}, {187, 300}, 0.1);
  advance(5);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 500}));
  EXPECT_EQ(log->calls.back(), "didEndDecelerating");
}

TEST_F(ScrollingTest, DraggingPastAnEdgeRubberBandsAndBouncesBack) {
  for (bool bounces : {true, false}) {
    SCOPED_TRACE(bounces);
    scroll->setBounces(bounces);
    scroll->setContentOffset({0, 0});
    finger.down({187, 100});
    finger.moveTo({187, 100}, {187, 300}, 0.3);
    double pulled = scroll->contentOffset().y;
    advance(0.2);
    finger.up({187, 300});
    if (bounces) {
      EXPECT_LT(pulled, -40);
      EXPECT_GT(pulled, -190) << "the content lags the finger past the edge";
      EXPECT_TRUE(log->willDecelerate);
    } else {
      EXPECT_EQ(pulled, 0);
      EXPECT_FALSE(log->willDecelerate);
    }
    advance(3);
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
    EXPECT_FALSE(scroll->isDecelerating());
  }
}

TEST_F(ScrollingTest, AFlickIntoTheEndOvershootsThenSettlesOnIt) {
  scroll->setContentOffset({0, 1300});  // 100 from the end
  log->offsets.clear();
  finger.pan({187, 500}, {187, 350}, 0.05);
  advance(5);
  const double end = scroll->maxContentOffset().y;
  double furthest = 0;
  for (Point p : log->offsets) furthest = std::max(furthest, p.y);
  EXPECT_GT(furthest, end + 10);
  EXPECT_LT(furthest, end + scroll->bounds().height());
  EXPECT_EQ(scroll->contentOffset().y, end);
  EXPECT_EQ(log->calls.back(), "didEndDecelerating");
}

TEST_F(ScrollingTest, PagingSnapsToAPageOneFlickAtATime) {
  scroll->setFrame(Rect(0, 0, 375, 600));
  scroll->setContentSize({375 * 4, 600});
  scroll->setPagingEnabled(true);
  struct Case {
    const char* name;
    double distance, duration, hold;
    double page;
  } cases[] = {
      {"a short slow drag stays", 100, 0.3, 0.2, 0},
      {"past half way turns", 250, 0.5, 0.2, 1},
      {"a short flick turns", 60, 0.05, 0, 1},
      {"a long flick turns only one", 330, 0.05, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scroll->setContentOffset({0, 0});
    finger.pan({350, 300}, {350 - c.distance, 300}, c.duration, c.hold);
    advance(3);
    EXPECT_EQ(scroll->contentOffset(), (Point{375 * c.page, 0}));
    EXPECT_FALSE(scroll->isDecelerating());
    advance(1);
  }
}

TEST_F(ScrollingTest, AnimatedOffsetGlidesAndEndsWithTheAnimationCall) {
  scroll->setContentOffset({0, 600}, true);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
  advance(ScrollView::kScrollAnimationDuration / 2);
  EXPECT_GT(scroll->contentOffset().y, 0);
  EXPECT_LT(scroll->contentOffset().y, 600);
  advance(ScrollView::kScrollAnimationDuration);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 600}));
  EXPECT_EQ(log->calls, (std::vector<std::string>{"didScroll", "didEndScrollingAnimation"}));

  // A plain move stops an animation without the end call.
  log->calls.clear();
  scroll->setContentOffset({0, 0}, true);
  advance(0.1);
  scroll->setContentOffset({0, 50}, false);
  advance(1);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 50}));
  EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "didEndScrollingAnimation"), 0);
}

TEST_F(ScrollingTest, ContentCaughtWhileBouncingSettlesWhenTheFingerLifts) {
  finger.down({187, 100});
  finger.moveTo({187, 100}, {187, 300}, 0.3);
  finger.up({187, 300});
  advance(0.05);
  ASSERT_LT(scroll->contentOffset().y, 0);
  finger.tap({187, 300});
  EXPECT_TRUE(scroll->isDecelerating());
  advance(2);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));

  // An offset set out of range from code is left alone by a tap.
  scroll->setContentOffset({0, -50});
  advance(1);
  finger.tap({187, 300});
  advance(2);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, -50}));
}

TEST_F(ScrollingTest, MovingTheOffsetOfMovingContentKeepsItMovingFromThere) {
  finger.pan({187, 500}, {187, 300}, 0.1);
  advance(0.1);
  scroll->setContentOffset({0, 1000});
  EXPECT_TRUE(scroll->isDecelerating());
  advance(0.1);
  EXPECT_GT(scroll->contentOffset().y, 1000);
  advance(10);
  EXPECT_EQ(scroll->contentOffset().y, scroll->maxContentOffset().y);
}

TEST_F(ScrollingTest, AFingerCatchesMovingContent) {
  finger.pan({187, 500}, {187, 300}, 0.1);
  advance(0.2);
  ASSERT_TRUE(scroll->isDecelerating());
  finger.down({187, 300});
  EXPECT_FALSE(scroll->isDecelerating());
  double caught = scroll->contentOffset().y;
  advance(1);
  finger.up({187, 300});
  advance(1);
  EXPECT_EQ(scroll->contentOffset().y, caught);
}

TEST_F(ScrollingTest, NestedScrollViewsLeaveTheDragToTheOneThatCanMoveThatWay) {
  auto strip = std::make_shared<ScrollView>(Rect(0, 100, 375, 100));
  strip->setContentSize({1500, 100});
  scroll->addSubview(strip);
  finger.pan({300, 150}, {100, 150}, 0.3, 0.2);
  EXPECT_GT(strip->contentOffset().x, 150);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));

  advance(1);
  finger.pan({300, 180}, {300, 20}, 0.3, 0.2);
  EXPECT_GT(scroll->contentOffset().y, 120);
  EXPECT_EQ(strip->contentOffset().y, 0);

  // Two of the same direction: the inner one scrolls first.
  auto inner = std::make_shared<ScrollView>(Rect(0, 300, 375, 200));
  inner->setContentSize({375, 1000});
  scroll->addSubview(inner);
  scroll->setContentOffset({0, 0});
  advance(1);
  finger.pan({187, 450}, {187, 350}, 0.3, 0.2);
  EXPECT_GT(inner->contentOffset().y, 70);
  EXPECT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(ScrollingTest, AButtonInsideFiresOnATapAndIsCancelledByADrag) {
  auto button = std::make_shared<Button>(Rect(100, 300, 100, 44));
  scroll->addSubview(button);
  std::vector<ControlEvent> events;
  button->addTarget([&](Control&, ControlEvent e) { events.push_back(e); }, ControlEventAllTouchEvents);
  finger.tap(*button);
  EXPECT_EQ(events, (std::vector<ControlEvent>{ControlEventTouchDown, ControlEventTouchUpInside}));
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));

  events.clear();
  advance(1);
  finger.pan({150, 320}, {150, 120}, 0.3, 0.2);
  EXPECT_GT(scroll->contentOffset().y, 150);
  EXPECT_EQ(events.front(), ControlEventTouchDown);
  EXPECT_EQ(events.back(), ControlEventTouchCancel);
  EXPECT_EQ(std::count(events.begin(), events.end(), ControlEventTouchUpInside), 0);
}

// A page list that shares a rightward pan at its left edge with the back swipe.
class BackSwipeFriendlyList : public ScrollView {
 public:
  using ScrollView::ScrollView;
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer& mine,
                                                                           GestureRecognizer&) override {
    auto* pan = dynamic_cast<PanGestureRecognizer*>(&mine);
    return pan == panGestureRecognizer().get() && contentOffset().x == 0 && pan->velocityInView(this).x > 0;
  }
};

TEST_F(ScrollingTest, AScrollViewMayShareItsPanWithTheBackSwipe) {
  auto list = std::make_shared<BackSwipeFriendlyList>(Rect(0, 0, 375, 812));
  list->setContentSize({375 * 3, 812});
  list->setAlwaysBounceHorizontal(true);
  window->addSubview(list);
  int backs = 0;
  auto back = std::make_shared<ScreenEdgePanGestureRecognizer>([&](GestureRecognizer& r) {
    if (r.state() == GestureRecognizerState::Began) ++backs;
  });
  back->setEdges(RectEdgeLeft);
  window->addGestureRecognizer(back);

  finger.pan({5, 400}, {200, 400});
  EXPECT_EQ(backs, 1) << "at the left edge the back swipe gets the pan too";

  advance(3);
  list->setContentOffset({375, 0});
  finger.pan({5, 400}, {200, 400});
  EXPECT_EQ(backs, 1) << "in the middle the list keeps it";
  EXPECT_LT(list->contentOffset().x, 375);
}

TEST_F(ScrollingTest, AScrollViewThatGoesAwayMidDragIsForgotten) {
  std::shared_ptr<PanGestureRecognizer> kept = scroll->panGestureRecognizer();
  finger.down({187, 500});
  finger.moveTo({187, 500}, {187, 400}, 0.1);
  ASSERT_TRUE(scroll->isDragging());
  scroll->removeFromSuperview();
  scroll.reset();
  finger.moveTo({187, 400}, {187, 300}, 0.1);
  finger.up({187, 300});
  advance(2);
  EXPECT_EQ(kept->view(), nullptr);
  EXPECT_EQ(kept->state(), GestureRecognizerState::Possible);
  EXPECT_EQ(foundation::RunLoop::main().currentMode(), foundation::RunLoopMode::Default);
}

TEST_F(ScrollingTest, DisabledScrollingLeavesTheOffsetAlone) {
  scroll->setScrollEnabled(false);
  finger.pan({187, 500}, {187, 300}, 0.3);
  advance(2);
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
  EXPECT_TRUE(log->calls.empty());
}

TEST_F(ScrollingTest, DefaultModeTimersWaitWhileTheContentMoves) {
  int fired = 0;
  auto timer = foundation::Timer::scheduledTimerWithTimeInterval(0.2, false, [&](foundation::Timer&) { ++fired; });
  finger.down({187, 500});
  finger.moveTo({187, 500}, {187, 300}, 0.3);
  EXPECT_EQ(fired, 0);
  advance(0.2);
  finger.up({187, 300});
  advance(0.01);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace ui
