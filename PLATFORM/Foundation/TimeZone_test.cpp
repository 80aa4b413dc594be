#include "Foundation/TimeZone.h"

#include "support/ScopedDefaultTimeZone.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace foundation {
namespace {

using testsupport::utcDate;

TEST(TimeZone, IdentifiersResolveOnlyToZonesICUKnows) {
  struct Case {
    const char* identifier;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Asia/Shanghai", "Asia/Shanghai"},
      {"America/New_York", "America/New_York"},
      {"UTC", "UTC"},
      {"GMT+8", "GMT+08:00"},
      {"Mars/Olympus_Mons", std::nullopt},
      {"", std::nullopt},
      {"Etc/Unknown", std::nullopt},
      {"Asia/Shanghai\xff", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto zone = TimeZone::fromIdentifier(c.identifier);
    ASSERT_EQ(zone.has_value(), c.expected.has_value()) << c.identifier;
    if (zone) {
      EXPECT_EQ(zone->identifier(), *c.expected);
    }
  }
}

TEST(TimeZone, FixedOffsetsAreNamedLikeThePlatformAndBoundedAtEighteenHours) {
  struct Case {
    int seconds;
    std::optional<std::string> identifier;
  };
  const Case cases[] = {
      {0, "GMT"},
      {8 * 3600, "GMT+0800"},
      {-(3 * 3600 + 30 * 60), "GMT-0330"},
      {18 * 3600, "GMT+1800"},
      {18 * 3600 + 1, std::nullopt},
      {-18 * 3600 - 1, std::nullopt},
      {std::numeric_limits<int>::min(), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto zone = TimeZone::fromSecondsFromGMT(c.seconds);
    ASSERT_EQ(zone.has_value(), c.identifier.has_value()) << c.seconds;
    if (!zone) continue;
    EXPECT_EQ(zone->identifier(), *c.identifier);
    EXPECT_EQ(zone->secondsFromGMT(utcDate(2026, 7, 1)), c.seconds);
    EXPECT_FALSE(zone->isDaylightSavingTime(utcDate(2026, 7, 1)));
  }
}

TEST(TimeZone, OffsetFollowsDaylightSavingTimeOfTheInstant) {
  const auto newYork = TimeZone::fromIdentifier("America/New_York").value();
  EXPECT_EQ(newYork.secondsFromGMT(utcDate(2026, 1, 15)), -5 * 3600);
  EXPECT_FALSE(newYork.isDaylightSavingTime(utcDate(2026, 1, 15)));
  EXPECT_EQ(newYork.secondsFromGMT(utcDate(2026, 7, 15)), -4 * 3600);
  EXPECT_TRUE(newYork.isDaylightSavingTime(utcDate(2026, 7, 15)));
  // An instant ICU cannot place still answers, with the standard offset.
  EXPECT_EQ(newYork.secondsFromGMT(Date(std::numeric_limits<double>::quiet_NaN())), -5 * 3600);
  EXPECT_EQ(TimeZone::utc().secondsFromGMT(utcDate(2026, 7, 15)), 0);
}

TEST(TimeZone, DeviceZoneCanBeSetAndReturnsToTheHostsWhenCleared) {
  {
    testsupport::ScopedDefaultTimeZone scoped("Asia/Shanghai");
    EXPECT_EQ(TimeZone::defaultTimeZone().identifier(), "Asia/Shanghai");
    TimeZone::setDefault(std::nullopt);
    EXPECT_EQ(TimeZone::defaultTimeZone(), TimeZone::system());
  }
  EXPECT_EQ(TimeZone::defaultTimeZone(), TimeZone::system());
}

}  // namespace
}  // namespace foundation
