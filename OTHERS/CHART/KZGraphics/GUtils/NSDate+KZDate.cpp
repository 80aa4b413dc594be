#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

constexpr double kMillis = 1000.0;

// A Gregorian calendar in the device's zone, set to `date`; none only when ICU fails.
std::unique_ptr<icu::GregorianCalendar> calendarAt(KZDate date) {
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createDefault(), status);
  if (U_FAILURE(status)) return nullptr;
  calendar->setTime(date.secondsSince1970() * kMillis, status);
  return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

std::int64_t field(KZDate date, UCalendarDateFields which, std::int64_t offset = 0) {
  auto calendar = calendarAt(date);
  if (!calendar) return 0;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t value = calendar->get(which, status);
  return U_SUCCESS(status) ? value + offset : 0;
}

int32_t clampToInt(std::int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

std::int64_t difference(KZDate date, KZDate other, UCalendarDateFields unit) {
  auto calendar = calendarAt(date);
  if (!calendar) return 0;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t result = calendar->fieldDifference(other.secondsSince1970() * kMillis, unit, status);
  return U_SUCCESS(status) ? result : 0;
}

}  // namespace

std::int64_t year(KZDate date) { return field(date, UCAL_YEAR); }
std::int64_t month(KZDate date) { return field(date, UCAL_MONTH, 1); }
std::int64_t day(KZDate date) { return field(date, UCAL_DATE); }

namespace {

std::string format(KZDate date, std::string_view pattern, const icu::Locale& locale, bool utc) {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat formatter(icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), pattern.size())),
                                  locale, status);
  if (U_FAILURE(status)) return {};
  icu::TimeZone* zone = utc ? icu::TimeZone::getGMT()->clone() : icu::TimeZone::createDefault();
  // Gregorian whatever the locale's own calendar, so the text agrees with the fields above.
  formatter.adoptCalendar(new icu::GregorianCalendar(zone, status));
  if (U_FAILURE(status)) return {};
  icu::UnicodeString text;
  formatter.format(date.secondsSince1970() * kMillis, text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::string stringWithFormat(KZDate date, std::string_view pattern) {
  return format(date, pattern, icu::Locale::getDefault(), false);
}

std::string kzFormatDate(KZDate date, std::string_view pattern, const char* localeIdentifier, bool utc) {
  return format(date, pattern, icu::Locale(localeIdentifier), utc);
}

KZDate dateAddByYear(KZDate date, std::int64_t years, std::int64_t months, std::int64_t days) {
  auto calendar = calendarAt(date);
  if (!calendar) return date;
  UErrorCode status = U_ZERO_ERROR;
  calendar->add(UCAL_YEAR, clampToInt(years), status);
  calendar->add(UCAL_MONTH, clampToInt(months), status);
  calendar->add(UCAL_DATE, clampToInt(days), status);
  const UDate result = calendar->getTime(status);
  return U_SUCCESS(status) ? KZDate(result / kMillis) : date;
}

KZDate dateAddMonthScalerFirstDay(KZDate date, std::int64_t n) {
  const KZDate first = dateAddByYear(date, 0, 0, 1 - day(date));
  return dateAddByYear(first, 0, n, 0);
}

KZDate dateAddYearScalerFistMonthDay(KZDate date, std::int64_t n) {
  const KZDate first = dateAddByYear(date, 0, 0, 1 - day(date));
  const KZDate january = dateAddByYear(first, 0, 1 - month(first), 0);
  return dateAddByYear(january, n, 0, 0);
}

std::int64_t interValMonth(KZDate date, KZDate other) { return difference(date, other, UCAL_MONTH); }
std::int64_t interValWeek(KZDate date, KZDate other) { return difference(date, other, UCAL_WEEK_OF_YEAR); }

std::int64_t interValDayWithoutWeekEndDay(KZDate date, KZDate other) {
  return difference(date, other, UCAL_DATE) - 2 * interValWeek(date, other);
}
