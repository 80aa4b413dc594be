#pragma once
// Dates and times as every screen shows them, in the application language: the language's own
// order and separators for the fields asked ("12/29", "29.12.", "12/29"), its own clock (a 12-hour
// clock always with its meridiem, a 24-hour clock never with one), and the year whenever the date
// is not in the current year. Reads now from the process clock and the device zone unless given.
// Main thread (the application language is read there).

#include "Foundation/Date.h"
#include "Foundation/TimeZone.h"

#include <optional>
#include <string>
#include <string_view>

enum class OVDateShown {
  day,            // "12/29"; "12/29/2025" in another year
  axisDay,        // "12/29" in any year: a chart axis, whose run of days carries the year
  dayAndTime,     // "12/29, 4:30 AM"
  time,           // "4:30 AM"
  timeAndSeconds, // "4:30:05 AM"
  month,          // "Dec 2026"
};

struct OVDateContext {
  std::string locale;                    // ICU name; empty for the application language
  std::optional<foundation::Date> now;   // for "this year"; the process clock when absent
  std::optional<foundation::TimeZone> zone;  // the device zone when absent
};

std::string ov_dateText(foundation::Date date, OVDateShown shown, const OVDateContext& context = {});
// Whether a server time stamp in milliseconds can be shown as a date: after 1970 and before the
// year 10000 (so "NaN", 1e999 or a negative stamp cannot).
bool ov_isShownMilliseconds(double milliseconds);
// A server time stamp in milliseconds since 1970; "--" for one ov_isShownMilliseconds refuses.
std::string ov_dateTextFromMilliseconds(double milliseconds, OVDateShown shown, const OVDateContext& context = {});
// Two days as one span, "12/1 – 12/31": each as `day` writes it, with the year on both ends when
// either lies outside the current year ("12/28/2026 – 1/3/2027").
std::string ov_dayRangeText(foundation::Date first, foundation::Date last, const OVDateContext& context = {});
