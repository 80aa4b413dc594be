#pragma once
// Dates to text and back through ICU, with UTS #35 patterns ("yyyy-MM-dd HH:mm:ss", "MM/dd",
// "HH:mm:ss") or the locale's date and time styles. The locale is "en_US" unless set, whatever the
// process locale; the calendar is Gregorian; the zone is the device zone unless set.

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/TimeZone.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// A reusable formatter. It builds its ICU formatter on first use and keeps it until a setting
// changes, so keep one around rather than making one per call. One instance is used from one
// thread at a time; copies are independent.
class DateFormatter {
 public:
  enum class Style { none, shortStyle, mediumStyle, longStyle, fullStyle };

  // Creation ---
  DateFormatter();
  explicit DateFormatter(std::string dateFormat);
  DateFormatter(const DateFormatter& other);
  DateFormatter& operator=(const DateFormatter& other);
  DateFormatter(DateFormatter&&) noexcept;
  DateFormatter& operator=(DateFormatter&&) noexcept;
  ~DateFormatter();

  // Settings ---
  // The pattern in force: the one set last, or the one the styles give for the locale.
  const std::string& dateFormat() const;
  void setDateFormat(std::string pattern);
  // Setting a style replaces the pattern with the locale's pattern for the two styles.
  Style dateStyle() const;
  void setDateStyle(Style style);
  Style timeStyle() const;
  void setTimeStyle(Style style);
  const std::string& localeIdentifier() const;
  void setLocaleIdentifier(std::string identifier);
  // The zone in force: the formatter's own, else the device zone.
  TimeZone timeZone() const;
  // An empty value makes the formatter follow the device zone again.
  void setTimeZone(std::optional<TimeZone> zone);
  // The calendar's week rules apply to week fields; its zone is replaced by the formatter's.
  void setCalendar(const Calendar& calendar);

  // The locale's own pattern for the fields of a UTS #35 skeleton ("MMMd", "jmm": the locale's
  // hour cycle, with its meridiem when it counts to 12); the skeleton itself when ICU has none.
  static std::string patternForTemplate(std::string_view skeleton, std::string_view localeIdentifier);

  // Conversion ---
  // Empty for an instant that is not finite.
  std::string stringFromDate(Date date) const;
  // The whole text must match the pattern and name a real date ("2024-02-30" does not).
  std::optional<Date> dateFromString(std::string_view text) const;

 private:
  struct Impl;
  void invalidate();
  void useStyles();
  Impl& prepared() const;

  std::unique_ptr<Impl> impl_;
};

}  // namespace foundation
