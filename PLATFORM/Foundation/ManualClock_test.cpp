#include "Foundation/ManualClock.h"

#include "Foundation/Clock.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using foundation::Clock;
using foundation::ManualClock;
using foundation::RealClock;

TEST(Clock, ScopedManualClockInstallsAndRestores) {
  Clock* before = &Clock::current();
  EXPECT_EQ(before, &RealClock::shared());
  {
    testsupport::ScopedManualClock manual(1000.0);
    EXPECT_EQ(&Clock::current(), &manual.clock());
    {
      testsupport::ScopedManualClock inner;
      EXPECT_EQ(&Clock::current(), &inner.clock());
    }
    EXPECT_EQ(&Clock::current(), &manual.clock());
  }
  EXPECT_EQ(&Clock::current(), before);
}

TEST(Clock, RealClockMovesForwardAndWallTimeIsPlausible) {
  RealClock& clock = RealClock::shared();
  const double a = clock.now();
  const double b = clock.now();
  EXPECT_LE(a, b);
  EXPECT_GT(clock.secondsSince1970(), 1.6e9);  // after 2020
  EXPECT_TRUE(clock.advancesByItself());
}

// A picture drawn in passes must see one moment in every pass, while other threads (the network's
// timers) keep reading the running clock.
TEST(Clock, AHeldTimeFreezesThisThreadsReadingsUntilItEnds) {
  const double before = RealClock::shared().now();
  double held = 0, heldWall = 0, elsewhere = 0;
  {
    foundation::HeldTime hold;
    held = Clock::current().now();
    heldWall = Clock::current().secondsSince1970();
    EXPECT_GE(held, before);
    while (RealClock::shared().now() <= held) std::this_thread::yield();
    std::thread([&] { elsewhere = Clock::current().now(); }).join();
    EXPECT_GT(elsewhere, held);
    {
      foundation::HeldTime inner;
      EXPECT_EQ(Clock::current().now(), held);
    }
    EXPECT_EQ(Clock::current().now(), held);
    EXPECT_EQ(Clock::current().secondsSince1970(), heldWall);
    EXPECT_TRUE(Clock::current().advancesByItself());
  }
  EXPECT_EQ(&Clock::current(), &RealClock::shared());
  EXPECT_GT(Clock::current().now(), held);
}

TEST(ManualClock, WallTimeMovesWithAdvanceAndCanBeSetAlone) {
  testsupport::ScopedManualClock manual(1000.0);
  ManualClock& clock = manual.clock();
  EXPECT_FALSE(clock.advancesByItself());
  EXPECT_DOUBLE_EQ(clock.now(), 0.0);
  EXPECT_DOUBLE_EQ(clock.secondsSince1970(), 1000.0);

  manual.advance(2.5);
  EXPECT_DOUBLE_EQ(clock.now(), 2.5);
  EXPECT_DOUBLE_EQ(clock.secondsSince1970(), 1002.5);

  clock.setSecondsSince1970(5000.0);  // a device time change: the monotonic reading stays
  EXPECT_DOUBLE_EQ(clock.now(), 2.5);
  EXPECT_DOUBLE_EQ(clock.secondsSince1970(), 5000.0);
  manual.advance(1);
  EXPECT_DOUBLE_EQ(clock.secondsSince1970(), 5001.0);
}

}  // namespace
