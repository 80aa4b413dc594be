#include "CATEGORY/NSDate+Display.h"

#include "Foundation/Calendar.h"
#include "Foundation/DateFormatter.h"
#include "UTIL/LOCALIZED/OVFormattingLocale.h"

#include <map>
#include <tuple>

namespace {

const char* dateSkeletonOf(OVDateShown shown, bool withYear) {
  switch (shown) {
    case OVDateShown::day: return withYear ? "yMd" : "Md";
    case OVDateShown::axisDay: return "Md";
    case OVDateShown::dayAndTime: return withYear ? "yMdjmm" : "Mdjmm";
    case OVDateShown::time: return "jmm";
    case OVDateShown::timeAndSeconds: return "jmmss";
    case OVDateShown::month: break;
  }
  return "yMMM";
}

bool dateSameYear(foundation::Date a, foundation::Date b, const foundation::TimeZone& zone) {
  foundation::Calendar gregorian(foundation::CalendarIdentifier::gregorian);
  gregorian.setTimeZone(zone);
  return gregorian.component(foundation::CalendarUnit::year, a) == gregorian.component(foundation::CalendarUnit::year, b);
}

// ICU puts a narrow no-break space before a meridiem, which small type draws as no space at all
// ("9:00AM" beside "9:26 PM" written by hand): a whole no-break space keeps the time on one line.
std::string wholeSpaces(std::string pattern) {
  for (std::size_t at; (at = pattern.find("\u202f")) != std::string::npos;) pattern.replace(at, 3, "\u00a0");
  return pattern;
}

// One formatter per locale and skeleton: building ICU's pattern generator is the costly part.
foundation::DateFormatter& dateFormatterFor(const std::string& locale, const char* skeleton) {
  static std::map<std::pair<std::string, std::string>, foundation::DateFormatter> formatters;
  auto key = std::make_pair(locale, std::string(skeleton));
  auto it = formatters.find(key);
  if (it == formatters.end()) {
    foundation::DateFormatter formatter;
    formatter.setLocaleIdentifier(locale);
    formatter.setDateFormat(wholeSpaces(foundation::DateFormatter::patternForTemplate(skeleton, locale)));
    it = formatters.emplace(std::move(key), std::move(formatter)).first;
  }
  return it->second;
}

}  // namespace

std::string ov_dateText(foundation::Date date, OVDateShown shown, const OVDateContext& context) {
  const std::string locale = context.locale.empty() ? OVFormattingLocale() : context.locale;
  const foundation::TimeZone zone = context.zone.value_or(foundation::TimeZone::defaultTimeZone());
  const bool dated = shown == OVDateShown::day || shown == OVDateShown::dayAndTime;
  const bool withYear = dated && !dateSameYear(date, context.now.value_or(foundation::Date::now()), zone);
  foundation::DateFormatter& formatter = dateFormatterFor(locale, dateSkeletonOf(shown, withYear));
  formatter.setTimeZone(context.zone);
  return formatter.stringFromDate(date);
}

bool ov_isShownMilliseconds(double milliseconds) {
  constexpr double kYear10000 = 253402300800000.0;  // 10000-01-01T00:00:00Z
  return milliseconds > 0 && milliseconds < kYear10000;  // false for NaN too
}

std::string ov_dateTextFromMilliseconds(double milliseconds, OVDateShown shown, const OVDateContext& context) {
  if (!ov_isShownMilliseconds(milliseconds)) return "--";
  return ov_dateText(foundation::Date(milliseconds / 1000), shown, context);
}

std::string ov_dayRangeText(foundation::Date first, foundation::Date last, const OVDateContext& context) {
  // A span that reaches outside the current year writes the year on both ends, never on one.
  const std::string locale = context.locale.empty() ? OVFormattingLocale() : context.locale;
  const foundation::TimeZone zone = context.zone.value_or(foundation::TimeZone::defaultTimeZone());
  const foundation::Date now = context.now.value_or(foundation::Date::now());
  const bool withYear = !dateSameYear(first, now, zone) || !dateSameYear(last, now, zone);
  foundation::DateFormatter& formatter = dateFormatterFor(locale, dateSkeletonOf(OVDateShown::day, withYear));
  formatter.setTimeZone(context.zone);
  return formatter.stringFromDate(first) + " – " + formatter.stringFromDate(last);
}
