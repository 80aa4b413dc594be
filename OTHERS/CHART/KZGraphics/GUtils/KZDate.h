#pragma once
// The chart kit's instant: seconds since 1970-01-01 00:00:00 UTC. It has the members of the
// platform's date type, so the two can merge once that type is in the tree. A plain value.

#include <compare>

class KZDate {
 public:
  constexpr KZDate() = default;
  constexpr explicit KZDate(double secondsSince1970) : seconds_(secondsSince1970) {}

  constexpr double secondsSince1970() const { return seconds_; }
  constexpr auto operator<=>(const KZDate&) const = default;

 private:
  double seconds_ = 0;
};
