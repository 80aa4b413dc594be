#include "CATEGORY/NSDate+QDLTime.h"

#include "CATEGORY/NSDate+Helper.h"

#include <cstdio>

namespace {

// printf's "%.0f": the nearest whole number, as the texts have always been printed.
std::string wholeNumber(double value, const char* suffix) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f%s", value, suffix);
  return text;
}

}  // namespace

std::string mx_timeString(foundation::Date date) {
  const double elapsed = dateNow().timeIntervalSince(date);
  if (elapsed < 60) return "刚刚";
  if (elapsed < 3600) return wholeNumber(elapsed / 60, "分钟前");
  if (elapsed < 21600 || isToday(date)) return wholeNumber(elapsed / 3600, "小时前");
  if (isYesterday(date)) return "昨天 " + stringWithFormat(date, "HH:mm");
  if (isThisYear(date)) return stringWithFormat(date, "MM-dd HH:mm");
  return stringWithFormat(date, "yyyy-MM-dd HH:mm");
}
