#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/NSDate+Display.h"

#include "Foundation/DateFormatter.h"

namespace {
constexpr std::string_view kDefaultPattern = "yyyy-MM-dd HH:mm:ss";
}

std::string timeSpane(double milliseconds, std::string_view pattern, const foundation::Calendar* calendar) {
  foundation::DateFormatter formatter{std::string(pattern.empty() ? kDefaultPattern : pattern)};
  if (calendar) formatter.setCalendar(*calendar);
  return formatter.stringFromDate(foundation::Date(milliseconds / 1000.0));
}

std::string timeSpane(double milliseconds, std::string_view pattern) { return timeSpane(milliseconds, pattern, nullptr); }

std::string timeSpane(double milliseconds) { return ov_dateTextFromMilliseconds(milliseconds, OVDateShown::dayAndTime); }
