#pragma once
// Calendar fields of a date (year, month, day, ...), each present or not: what Calendar reads out of
// an instant, builds an instant from, adds to an instant, or reports as a difference.

#include <cstdint>
#include <optional>

namespace foundation {

// One calendar field. Weekdays count 1 (Sunday) to 7 (Saturday); months 1 to 12.
enum class CalendarUnit : std::uint32_t {
  year = 1u << 0,
  month = 1u << 1,
  day = 1u << 2,
  hour = 1u << 3,
  minute = 1u << 4,
  second = 1u << 5,
  weekday = 1u << 6,
  weekdayOrdinal = 1u << 7,  // 2 for the second Tuesday of a month
  weekOfMonth = 1u << 8,
  weekOfYear = 1u << 9,
  era = 1u << 10,  // 1 for AD in the Gregorian calendar; the reign in the Japanese one
};

// A set of calendar fields: `CalendarUnit::year | CalendarUnit::month`.
class CalendarUnits {
 public:
  constexpr CalendarUnits() = default;
  constexpr CalendarUnits(CalendarUnit unit) : bits_(static_cast<std::uint32_t>(unit)) {}  // NOLINT: implicit on purpose

  constexpr bool contains(CalendarUnit unit) const { return (bits_ & static_cast<std::uint32_t>(unit)) != 0; }
  constexpr CalendarUnits operator|(CalendarUnits other) const { return fromBits(bits_ | other.bits_); }
  constexpr bool operator==(const CalendarUnits&) const = default;

  // Year, month, day, hour, minute, second, weekday, weekday ordinal, week of month, week of year.
  // The era is asked for by name: differences and round trips of these fields never need it.
  static constexpr CalendarUnits all() { return fromBits((1u << 10) - 1); }

 private:
  static constexpr CalendarUnits fromBits(std::uint32_t bits) {
    CalendarUnits units;
    units.bits_ = bits;
    return units;
  }
  std::uint32_t bits_ = 0;
};

constexpr CalendarUnits operator|(CalendarUnit a, CalendarUnit b) { return CalendarUnits(a) | b; }

// The fields of one date, or an amount to add, or a difference; an absent field is not set.
// A plain value.
struct DateComponents {
  std::optional<int> year;
  std::optional<int> month;
  std::optional<int> day;
  std::optional<int> hour;
  std::optional<int> minute;
  std::optional<int> second;
  std::optional<int> weekday;
  std::optional<int> weekdayOrdinal;
  std::optional<int> weekOfMonth;
  std::optional<int> weekOfYear;
  std::optional<int> era;

  std::optional<int> value(CalendarUnit unit) const;
  void setValue(CalendarUnit unit, std::optional<int> value);

  bool operator==(const DateComponents&) const = default;
};

}  // namespace foundation
