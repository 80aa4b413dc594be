#pragma once
// Dates: an absolute instant as seconds since 1970-01-01 00:00:00 UTC (a double, so fractions of a
// second and instants before 1970 are exact enough for display and arithmetic). Calendar fields,
// time zones and text live in Calendar, TimeZone and DateFormatter.

#include <compare>

namespace foundation {

// An instant in time. A plain value: copy it freely, use it on any thread. It carries no time zone;
// "the same day" or "midnight" only mean something through a Calendar.
class Date {
 public:
  constexpr Date() = default;
  constexpr explicit Date(double secondsSince1970) : seconds_(secondsSince1970) {}

  // The current wall-clock instant of the process clock.
  static Date now();

  constexpr double secondsSince1970() const { return seconds_; }
  // Seconds from `other` to this instant: positive when this one is later.
  constexpr double timeIntervalSince(Date other) const { return seconds_ - other.seconds_; }
  constexpr Date addingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

  constexpr auto operator<=>(const Date&) const = default;

 private:
  double seconds_ = 0;
};

}  // namespace foundation
