#pragma once
// What every series of the chart engine shares: the "no value" marker, where range searches
// start, and index windows over a series. Plain values; any thread.

#include <algorithm>
#include <cstdint>

// FLT_MIN, the smallest positive normal single-precision number: "no value" in every series,
// and where every maximum search starts.
inline constexpr double kKZEmptyValue = 1.1754943508222875e-38;
// Where every minimum search starts: the largest single-precision number.
inline constexpr double kKZMinSearchStart = 3.4028234663852886e38;

// An index window: `length` elements from `location`.
struct KZRange {
  std::int64_t location = 0;
  std::int64_t length = 0;
};

// The indexes [from, to) of `range` that lie within a series of `count` elements.
struct KZIndexSpan {
  std::int64_t from = 0;
  std::int64_t to = 0;
};
inline KZIndexSpan KZRangeWithin(KZRange range, std::int64_t count) {
  const std::int64_t from = std::clamp<std::int64_t>(range.location, 0, count);
  const std::int64_t to = std::clamp<std::int64_t>(range.location + std::max<std::int64_t>(range.length, 0), from, count);
  return {from, to};
}
