#include "Foundation/Date.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

TEST(Date, NowIsTheWallTimeOfTheProcessClock) {
  testsupport::ScopedManualClock manual(1767213045.25);
  EXPECT_EQ(Date::now(), Date(1767213045.25));
  manual.advance(90.5);
  EXPECT_EQ(Date::now().timeIntervalSince(Date(1767213045.25)), 90.5);
}

TEST(Date, IntervalsAndOrderAreThoseOfTheInstants) {
  const Date a(-0.5);
  const Date b = a.addingTimeInterval(1.75);
  EXPECT_EQ(b.secondsSince1970(), 1.25);
  EXPECT_EQ(b.timeIntervalSince(a), 1.75);
  EXPECT_EQ(a.timeIntervalSince(b), -1.75);
  EXPECT_LT(a, b);
  EXPECT_FALSE(a < a || a > a);
  EXPECT_EQ(Date(), Date(0));
}

}  // namespace
}  // namespace foundation
