#include "Foundation/Timer.h"

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using foundation::RunLoop;
using foundation::RunLoopMode;
using foundation::Timer;

// Each firing noted with the clock reading it saw.
struct Event {
  std::string what;
  double at;
  bool operator==(const Event& o) const { return what == o.what && std::abs(at - o.at) < 1e-9; }
};

std::ostream& operator<<(std::ostream& out, const Event& e) { return out << e.what << "@" << e.at; }

class TimerTest : public testsupport::ManualClockTest {
 protected:
  Timer::Block note(const std::string& what) {
    return [this, what](Timer&) { events.push_back({what, now()}); };
  }
  std::vector<Event> events;
};

TEST_F(TimerTest, DelayedBlockAndRepeatingTimerInterleaveInTimeOrder) {
  dispatch::main().after(2.0, [this] { events.push_back({"block", now()}); });
  auto timer = Timer::scheduledTimerWithTimeInterval(0.5, true, note("tick"));

  advance(2.6);

  // At 2.0 both are due; the block was scheduled before the timer's fourth firing, so it goes first.
  const std::vector<Event> expected{{"tick", 0.5}, {"tick", 1.0}, {"tick", 1.5}, {"block", 2.0},
                                    {"tick", 2.0}, {"tick", 2.5}};
  EXPECT_EQ(events, expected);
  EXPECT_DOUBLE_EQ(now(), 2.6);
}

TEST_F(TimerTest, AdvancingInSmallStepsGivesTheSameFiringsAsOneBigStep) {
  auto timer = Timer::scheduledTimerWithTimeInterval(0.5, true, note("tick"));
  for (int i = 0; i < 26; ++i) advance(0.1);
  ASSERT_EQ(events.size(), 5u);
  EXPECT_NEAR(events.back().at, 2.5, 1e-9);
}

TEST_F(TimerTest, InvalidateInsideItsOwnBlockStopsIt) {
  int fired = 0;
  std::weak_ptr<Timer> weak;
  {
    auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, [&](Timer& t) {
      if (++fired == 3) t.invalidate();
    });
    weak = timer;
  }  // only the loop holds it now
  advance(10);
  EXPECT_EQ(fired, 3);
  EXPECT_TRUE(weak.expired()) << "the loop releases an invalidated timer";
}

TEST_F(TimerTest, OneShotFiresOnceAndIsThenInvalid) {
  auto timer = Timer::scheduledTimerWithTimeInterval(1.5, false, note("once"));
  advance(1.4);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(timer->isValid());
  advance(5);
  EXPECT_EQ(events, (std::vector<Event>{{"once", 1.5}}));
  EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, InvalidatedBeforeItsTimeNeverFires) {
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, note("tick"));
  advance(1.0);
  timer->invalidate();
  timer->invalidate();  // twice is harmless
  advance(5);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_FALSE(timer->isValid());
}

// Which timers fire while a scroll view tracks a touch, and when the waiting ones catch up.
TEST_F(TimerTest, ModesDecideWhatFiresWhileTracking) {
  struct Case {
    RunLoopMode mode;
    std::vector<Event> duringTracking;  // tracking from 0.2 to 3.2
    std::vector<Event> afterwards;      // the pass right after tracking ends, then up to 4.0
  };
  const std::vector<Case> cases{
      {RunLoopMode::Default, {}, {{"tick", 3.2}, {"tick", 4.0}}},
      {RunLoopMode::Common, {{"tick", 1.0}, {"tick", 2.0}, {"tick", 3.0}}, {{"tick", 4.0}}},
      {RunLoopMode::Tracking, {{"tick", 1.0}, {"tick", 2.0}, {"tick", 3.0}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    testsupport::ScopedManualClock manual;
    std::vector<Event> seen;
    auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, [&](Timer&) { seen.push_back({"tick", manual.now()}); },
                                                       c.mode);
    manual.advance(0.2);
    RunLoop::main().beginTracking();
    EXPECT_EQ(RunLoop::main().currentMode(), RunLoopMode::Tracking);
    manual.advance(3.0);
    EXPECT_EQ(seen, c.duringTracking);
    seen.clear();
    RunLoop::main().endTracking();
    RunLoop::main().runPending();
    manual.advance(0.8);
    EXPECT_EQ(seen, c.afterwards);
  }
}

TEST_F(TimerTest, TrackingNestsAndDelayedBlocksRunInEveryMode) {
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, false, note("default"));
  dispatch::main().after(1.0, [this] { events.push_back({"block", now()}); });
  RunLoop::main().beginTracking();
  RunLoop::main().beginTracking();
  advance(2);
  RunLoop::main().endTracking();
  advance(1);
  EXPECT_EQ(events, (std::vector<Event>{{"block", 1.0}})) << "still tracking: one level remains";
  RunLoop::main().endTracking();
  advance(0);
  EXPECT_EQ(events, (std::vector<Event>{{"block", 1.0}, {"default", 3.0}}));
}

TEST_F(TimerTest, FireDateParksAndRestartsARepeatingTimer) {
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, note("tick"));
  timer->setFireDate(Timer::distantFuture);
  advance(5);
  EXPECT_TRUE(events.empty()) << "a parked timer never fires";

  timer->setFireDate(Timer::distantPast);
  RunLoop::main().runPending();
  advance(2.5);
  EXPECT_EQ(events, (std::vector<Event>{{"tick", 5.0}, {"tick", 6.0}, {"tick", 7.0}}));

  events.clear();
  timer->setFireDate(now() + 0.25);
  advance(1.5);
  EXPECT_EQ(events, (std::vector<Event>{{"tick", 7.75}, {"tick", 8.75}}));
}

TEST_F(TimerTest, BlockMayParkItsOwnTimer) {
  int remaining = 3;
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, [&](Timer& t) {
    if (--remaining == 0) t.setFireDate(Timer::distantFuture);
  });
  advance(10);
  EXPECT_EQ(remaining, 0);
  EXPECT_TRUE(timer->isValid());
  EXPECT_EQ(timer->fireDate(), Timer::distantFuture);
}

TEST_F(TimerTest, MissedFiringsAreNotMadeUpAndTheGridIsKept) {
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, note("tick"));
  RunLoop::main().beginTracking();
  advance(3.5);
  RunLoop::main().endTracking();
  advance(1.0);
  EXPECT_EQ(events, (std::vector<Event>{{"tick", 3.5}, {"tick", 4.0}}));
}

TEST_F(TimerTest, UnscheduledTimerWaitsUntilAddedAndFireRunsItNow) {
  auto timer = Timer::timerWithTimeInterval(1.0, true, note("tick"));
  advance(3);
  EXPECT_TRUE(events.empty());
  timer->fire();
  EXPECT_EQ(events, (std::vector<Event>{{"tick", 3.0}}));
  EXPECT_TRUE(timer->isValid()) << "fire() keeps a repeating timer";

  RunLoop::main().addTimer(timer, RunLoopMode::Common);
  advance(0.5);
  EXPECT_EQ(events.size(), 2u) << "its first date (1.0) had passed: it fires on the next pass";
}

TEST_F(TimerTest, FireOnAOneShotInvalidatesIt) {
  auto timer = Timer::scheduledTimerWithTimeInterval(5.0, false, note("once"));
  timer->fire();
  advance(10);
  EXPECT_EQ(events, (std::vector<Event>{{"once", 0.0}}));
  EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, ZeroIntervalCannotSpinTheLoop) {
  int fired = 0;
  auto timer = Timer::scheduledTimerWithTimeInterval(0, true, [&](Timer&) { ++fired; });
  advance(0.01);
  EXPECT_GT(fired, 0);
  EXPECT_LE(fired, 101);
}

TEST_F(TimerTest, WeakCaptureLetsTheOwnerGoAndTheTickThenDoesNothing) {
  struct Owner {
    int ticks = 0;
  };
  auto owner = std::make_shared<Owner>();
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, [weak = std::weak_ptr<Owner>(owner)](Timer& t) {
    if (auto o = weak.lock()) {
      ++o->ticks;
    } else {
      t.invalidate();
    }
  });
  advance(2);
  std::weak_ptr<Owner> watch = owner;
  owner.reset();
  EXPECT_TRUE(watch.expired()) << "the timer's block must not keep its owner alive";
  advance(1);
  EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, BlocksPostedByAFiringRunAtThatFiringsTime) {
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, false, [this](Timer&) {
    dispatch::main().async([this] { events.push_back({"posted", now()}); });
    dispatch::main().after(0.25, [this] { events.push_back({"after", now()}); });
  });
  advance(3);
  EXPECT_EQ(events, (std::vector<Event>{{"posted", 1.0}, {"after", 1.25}}));
}

TEST_F(TimerTest, FortyEightHourCountdownRunsInstantly) {
  int count = 48 * 3600;
  auto timer = Timer::scheduledTimerWithTimeInterval(1.0, true, [&](Timer& t) {
    if (--count == 0) t.invalidate();
  });
  advance(48 * 3600 + 10);
  EXPECT_EQ(count, 0);
}

TEST_F(TimerTest, TimersBelongToTheMainThread) {
  auto timer = Timer::timerWithTimeInterval(1.0, false, [](Timer&) {});
  bool threw = false;
  std::thread worker([&] {
    try {
      RunLoop::main().addTimer(timer, RunLoopMode::Default);
    } catch (const std::logic_error&) {
      threw = true;
    }
  });
  worker.join();
  EXPECT_TRUE(threw);
}

}  // namespace
