#include "Foundation/Calendar.h"

#include "Foundation/Assert.h"
#include "Foundation/TimeZoneSetting.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>

namespace foundation {
namespace {

struct FieldMapping {
  CalendarUnit unit;
  UCalendarDateFields field;
};

// Largest first: the order in which fields are read, added and differenced.
constexpr std::array<FieldMapping, 11> kFields{{
    {CalendarUnit::era, UCAL_ERA},
    {CalendarUnit::year, UCAL_YEAR},
    {CalendarUnit::month, UCAL_MONTH},
    {CalendarUnit::weekOfYear, UCAL_WEEK_OF_YEAR},
    {CalendarUnit::weekOfMonth, UCAL_WEEK_OF_MONTH},
    {CalendarUnit::weekdayOrdinal, UCAL_DAY_OF_WEEK_IN_MONTH},
    {CalendarUnit::weekday, UCAL_DAY_OF_WEEK},
    {CalendarUnit::day, UCAL_DATE},
    {CalendarUnit::hour, UCAL_HOUR_OF_DAY},
    {CalendarUnit::minute, UCAL_MINUTE},
    {CalendarUnit::second, UCAL_SECOND},
}};

// ICU counts months from 0.
int toICU(CalendarUnit unit, int value) { return unit == CalendarUnit::month ? value - 1 : value; }
int fromICU(CalendarUnit unit, int value) { return unit == CalendarUnit::month ? value + 1 : value; }

bool isWeekdayField(CalendarUnit unit) {
  return unit == CalendarUnit::weekday || unit == CalendarUnit::weekdayOrdinal;
}

bool isWeekField(CalendarUnit unit) {
  return unit == CalendarUnit::weekOfYear || unit == CalendarUnit::weekOfMonth;
}

struct IdentifierName {
  CalendarIdentifier identifier;
  const char* name;
};

constexpr std::array<IdentifierName, 8> kIdentifierNames{{
    {CalendarIdentifier::gregorian, "gregorian"},
    {CalendarIdentifier::buddhist, "buddhist"},
    {CalendarIdentifier::japanese, "japanese"},
    {CalendarIdentifier::islamic, "islamic"},
    {CalendarIdentifier::islamicCivil, "islamic-civil"},
    {CalendarIdentifier::persian, "persian"},
    {CalendarIdentifier::hebrew, "hebrew"},
    {CalendarIdentifier::indian, "indian"},
}};

std::mutex& deviceMutex() {
  static std::mutex mutex;
  return mutex;
}

CalendarIdentifier& deviceSlot() {
  static CalendarIdentifier identifier = CalendarIdentifier::gregorian;
  return identifier;
}

// "en_US" week rules whatever the system, so only the calendar arithmetic changes with it.
std::unique_ptr<icu::Calendar> makeICUCalendar(CalendarIdentifier identifier) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar;
  if (identifier == CalendarIdentifier::gregorian) {
    calendar = std::make_unique<icu::GregorianCalendar>(TimeZone::utc().icuZone(), icu::Locale("en_US"), status);
  } else {
    const std::string locale = std::string("en_US@calendar=") + std::string(calendarIdentifierName(identifier));
    calendar.reset(icu::Calendar::createInstance(TimeZone::utc().icuZone(), icu::Locale(locale.c_str()), status));
  }
  OV_ASSERT(U_SUCCESS(status) && calendar, "ICU cannot create the calendar");
  calendar->setLenient(true);
  return calendar;
}

bool isNaturalContainer(CalendarUnit smaller, CalendarUnit larger) {
  switch (smaller) {
    case CalendarUnit::month: return larger == CalendarUnit::year;
    case CalendarUnit::day: return larger == CalendarUnit::month;
    case CalendarUnit::hour: return larger == CalendarUnit::day;
    case CalendarUnit::minute: return larger == CalendarUnit::hour;
    case CalendarUnit::second: return larger == CalendarUnit::minute;
    default: return false;
  }
}

std::optional<Date> timeOf(const icu::Calendar& calendar) {
  UErrorCode status = U_ZERO_ERROR;
  const UDate millis = calendar.getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return Date(millis / 1000.0);
}

}  // namespace

std::string_view calendarIdentifierName(CalendarIdentifier identifier) {
  for (const auto& entry : kIdentifierNames) {
    if (entry.identifier == identifier) return entry.name;
  }
  return "gregorian";
}

std::optional<CalendarIdentifier> calendarIdentifierFromName(std::string_view name) {
  for (const auto& entry : kIdentifierNames) {
    if (name == entry.name) return entry.identifier;
  }
  return std::nullopt;
}

struct Calendar::Impl {
  CalendarIdentifier identifier = CalendarIdentifier::gregorian;
  std::unique_ptr<icu::Calendar> calendar;
  TimeZoneSetting zone;
};

Calendar::Calendar() : Calendar(CalendarIdentifier::gregorian) {}

Calendar::Calendar(CalendarIdentifier identifier) : impl_(std::make_unique<Impl>()) {
  impl_->identifier = identifier;
  impl_->calendar = makeICUCalendar(identifier);
}

Calendar::Calendar(const Calendar& other) : impl_(std::make_unique<Impl>()) {
  impl_->identifier = other.impl_->identifier;
  impl_->calendar.reset(other.impl_->calendar->clone());
  impl_->zone = other.impl_->zone;
}

Calendar& Calendar::operator=(const Calendar& other) {
  if (this != &other) *this = Calendar(other);
  return *this;
}

Calendar::Calendar(Calendar&&) noexcept = default;
Calendar& Calendar::operator=(Calendar&&) noexcept = default;
Calendar::~Calendar() = default;

// The device calendar ---

Calendar Calendar::currentCalendar() { return Calendar(deviceCalendarIdentifier()); }

CalendarIdentifier Calendar::deviceCalendarIdentifier() {
  std::lock_guard lock(deviceMutex());
  return deviceSlot();
}

void Calendar::setDeviceCalendarIdentifier(std::optional<CalendarIdentifier> identifier) {
  std::lock_guard lock(deviceMutex());
  deviceSlot() = identifier.value_or(CalendarIdentifier::gregorian);
}

// Settings ---

CalendarIdentifier Calendar::identifier() const { return impl_->identifier; }

TimeZone Calendar::timeZone() const { return impl_->zone.current(); }

void Calendar::setTimeZone(std::optional<TimeZone> zone) { impl_->zone.set(std::move(zone)); }

int Calendar::firstWeekday() const { return impl_->calendar->getFirstDayOfWeek(); }

void Calendar::setFirstWeekday(int weekday) {
  OV_ASSERT(weekday >= 1 && weekday <= 7, "first weekday must be 1 (Sunday) to 7 (Saturday)");
  impl_->calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(weekday));
}

int Calendar::minimumDaysInFirstWeek() const { return impl_->calendar->getMinimalDaysInFirstWeek(); }

void Calendar::setMinimumDaysInFirstWeek(int days) {
  OV_ASSERT(days >= 1 && days <= 7, "minimum days in the first week must be 1 to 7");
  impl_->calendar->setMinimalDaysInFirstWeek(static_cast<uint8_t>(days));
}

icu::Calendar& Calendar::prepared() const {
  if (auto zone = impl_->zone.changed()) impl_->calendar->setTimeZone(zone->icuZone());
  return *impl_->calendar;
}

const icu::Calendar& Calendar::icuCalendar() const { return prepared(); }

bool Calendar::moveTo(Date date) const {
  if (!std::isfinite(date.secondsSince1970())) return false;
  UErrorCode status = U_ZERO_ERROR;
  prepared().setTime(date.secondsSince1970() * 1000.0, status);
  return U_SUCCESS(status);
}

// Fields ---

DateComponents Calendar::components(CalendarUnits units, Date date) const {
  DateComponents result;
  if (!moveTo(date)) return result;
  icu::Calendar& calendar = *impl_->calendar;
  for (const auto& [unit, field] : kFields) {
    if (!units.contains(unit)) continue;
    UErrorCode status = U_ZERO_ERROR;
    const int value = calendar.get(field, status);
    if (U_SUCCESS(status)) result.setValue(unit, fromICU(unit, value));
  }
  return result;
}

int Calendar::component(CalendarUnit unit, Date date) const {
  return components(unit, date).value(unit).value_or(0);
}

std::optional<Date> Calendar::dateFromComponents(const DateComponents& components) const {
  icu::Calendar& calendar = prepared();
  calendar.clear();
  // ICU resolves by the fields set last, so week fields go first and a given day of month wins.
  for (auto it = kFields.rbegin(); it != kFields.rend(); ++it) {
    if (!isWeekField(it->unit) && !isWeekdayField(it->unit)) continue;
    if (auto value = components.value(it->unit)) calendar.set(it->field, *value);
  }
  for (const auto& [unit, field] : kFields) {
    if (isWeekField(unit) || isWeekdayField(unit)) continue;
    if (auto value = components.value(unit)) calendar.set(field, toICU(unit, *value));
  }
  return timeOf(calendar);
}

// Arithmetic ---

std::optional<Date> Calendar::dateByAddingComponents(const DateComponents& amount, Date date) const {
  OV_ASSERT(!amount.weekday && !amount.weekdayOrdinal, "weekday and weekdayOrdinal cannot be added");
  if (!moveTo(date)) return std::nullopt;
  icu::Calendar& calendar = *impl_->calendar;
  for (const auto& [unit, field] : kFields) {
    const auto value = amount.value(unit);
    if (!value || *value == 0) continue;
    UErrorCode status = U_ZERO_ERROR;
    calendar.add(isWeekField(unit) ? UCAL_WEEK_OF_YEAR : field, *value, status);
    if (U_FAILURE(status)) return std::nullopt;
  }
  return timeOf(calendar);
}

std::optional<Date> Calendar::dateByAddingUnit(CalendarUnit unit, int value, Date date) const {
  DateComponents amount;
  amount.setValue(unit, value);
  return dateByAddingComponents(amount, date);
}

DateComponents Calendar::componentsFromDateToDate(CalendarUnits units, Date from, Date to) const {
  DateComponents result;
  if (!std::isfinite(to.secondsSince1970()) || !moveTo(from)) return result;
  icu::Calendar& calendar = *impl_->calendar;
  const UDate target = to.secondsSince1970() * 1000.0;
  const CalendarUnit weekUnit = units.contains(CalendarUnit::weekOfYear) ? CalendarUnit::weekOfYear
                                                                         : CalendarUnit::weekOfMonth;
  for (const auto& [unit, field] : kFields) {
    if (!units.contains(unit)) continue;
    if (isWeekdayField(unit) || (isWeekField(unit) && unit != weekUnit)) {
      result.setValue(unit, 0);
      continue;
    }
    UErrorCode status = U_ZERO_ERROR;
    // fieldDifference moves the calendar on by the amount it reports, so smaller fields see the rest.
    const int32_t value = calendar.fieldDifference(target, isWeekField(unit) ? UCAL_WEEK_OF_YEAR : field, status);
    if (U_FAILURE(status)) return DateComponents{};
    result.setValue(unit, value);
  }
  return result;
}

std::optional<std::pair<int, int>> Calendar::rangeOfUnit(CalendarUnit smaller, CalendarUnit larger, Date date) const {
  if (!isNaturalContainer(smaller, larger) || !moveTo(date)) return std::nullopt;
  const auto it = std::find_if(kFields.begin(), kFields.end(), [&](const FieldMapping& m) { return m.unit == smaller; });
  icu::Calendar& calendar = *impl_->calendar;
  UErrorCode status = U_ZERO_ERROR;
  const int low = calendar.getActualMinimum(it->field, status);
  const int high = calendar.getActualMaximum(it->field, status);
  if (U_FAILURE(status)) return std::nullopt;
  return std::pair{fromICU(smaller, low), fromICU(smaller, high)};
}

Date Calendar::startOfDayForDate(Date date) const {
  if (!moveTo(date)) return date;
  icu::Calendar& calendar = *impl_->calendar;
  calendar.set(UCAL_HOUR_OF_DAY, 0);
  calendar.set(UCAL_MINUTE, 0);
  calendar.set(UCAL_SECOND, 0);
  calendar.set(UCAL_MILLISECOND, 0);
  return timeOf(calendar).value_or(date);
}

}  // namespace foundation
