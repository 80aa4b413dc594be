#include "Foundation/DateFormatter.h"

#include "Foundation/ICULocale.h"
#include "Foundation/ICUText.h"
#include "Foundation/TimeZoneSetting.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <utility>

namespace foundation {
namespace {

constexpr const char* kDefaultLocale = "en_US";

icu::DateFormat::EStyle toICU(DateFormatter::Style style) {
  switch (style) {
    case DateFormatter::Style::none: return icu::DateFormat::kNone;
    case DateFormatter::Style::shortStyle: return icu::DateFormat::kShort;
    case DateFormatter::Style::mediumStyle: return icu::DateFormat::kMedium;
    case DateFormatter::Style::longStyle: return icu::DateFormat::kLong;
    case DateFormatter::Style::fullStyle: break;
  }
  return icu::DateFormat::kFull;
}

icu::Locale localeFor(const std::string& identifier) {
  icu::Locale locale(identifier.c_str());
  return locale.isBogus() ? icu::Locale(kDefaultLocale) : locale;
}

std::string patternForStyles(DateFormatter::Style dateStyle, DateFormatter::Style timeStyle,
                             const std::string& localeIdentifier) {
  if (dateStyle == DateFormatter::Style::none && timeStyle == DateFormatter::Style::none) return "";
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(toICU(dateStyle), toICU(timeStyle), localeFor(localeIdentifier)));
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
  if (!simple) return "";
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return fromICUString(pattern);
}

// The instant the whole of `input` names; empty when any of it does not match.
std::optional<UDate> parseWhole(const icu::SimpleDateFormat& format, const icu::UnicodeString& input) {
  icu::ParsePosition position(0);
  const UDate millis = format.parse(input, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  return millis;
}

}  // namespace

struct DateFormatter::Impl {
  std::string pattern;
  Style dateStyle = Style::none;
  Style timeStyle = Style::none;
  bool patternFromStyles = false;
  std::string locale = kDefaultLocale;
  TimeZoneSetting zone;
  Calendar calendar;

  // Built on first use after a change; null while the pattern is one ICU refuses.
  std::unique_ptr<icu::SimpleDateFormat> format;
  bool built = false;

  void build() {
    built = true;
    zone.forgetApplied();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = localeFor(locale);
    format = std::make_unique<icu::SimpleDateFormat>(toICUString(pattern), icuLocale, status);
    if (U_FAILURE(status)) {
      format.reset();
      return;
    }
    format->setCalendar(calendar.icuCalendar());
    // A strict parse: text that names no real date, or only part of one, is refused.
    format->setLenient(false);
  }
};

DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {}

DateFormatter::DateFormatter(std::string dateFormat) : DateFormatter() { setDateFormat(std::move(dateFormat)); }

DateFormatter::DateFormatter(const DateFormatter& other) : impl_(std::make_unique<Impl>()) {
  impl_->pattern = other.impl_->pattern;
  impl_->dateStyle = other.impl_->dateStyle;
  impl_->timeStyle = other.impl_->timeStyle;
  impl_->patternFromStyles = other.impl_->patternFromStyles;
  impl_->locale = other.impl_->locale;
  impl_->zone = other.impl_->zone;
  impl_->calendar = other.impl_->calendar;
}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
  if (this != &other) *this = DateFormatter(other);
  return *this;
}

DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;
DateFormatter::~DateFormatter() = default;

void DateFormatter::invalidate() {
  impl_->format.reset();
  impl_->built = false;
}

DateFormatter::Impl& DateFormatter::prepared() const {
  if (!impl_->built) impl_->build();
  if (impl_->format) {
    if (auto zone = impl_->zone.changed()) impl_->format->setTimeZone(zone->icuZone());
  }
  return *impl_;
}

// Settings ---

const std::string& DateFormatter::dateFormat() const { return impl_->pattern; }

void DateFormatter::setDateFormat(std::string pattern) {
  impl_->pattern = std::move(pattern);
  impl_->patternFromStyles = false;
  invalidate();
}

DateFormatter::Style DateFormatter::dateStyle() const { return impl_->dateStyle; }

void DateFormatter::setDateStyle(Style style) {
  impl_->dateStyle = style;
  useStyles();
}

DateFormatter::Style DateFormatter::timeStyle() const { return impl_->timeStyle; }

void DateFormatter::setTimeStyle(Style style) {
  impl_->timeStyle = style;
  useStyles();
}

void DateFormatter::useStyles() {
  impl_->pattern = patternForStyles(impl_->dateStyle, impl_->timeStyle, impl_->locale);
  impl_->patternFromStyles = true;
  invalidate();
}

const std::string& DateFormatter::localeIdentifier() const { return impl_->locale; }

void DateFormatter::setLocaleIdentifier(std::string identifier) {
  impl_->locale = std::move(identifier);
  if (impl_->patternFromStyles) {
    useStyles();
  } else {
    invalidate();
  }
}

TimeZone DateFormatter::timeZone() const { return impl_->zone.current(); }

void DateFormatter::setTimeZone(std::optional<TimeZone> zone) { impl_->zone.set(std::move(zone)); }

void DateFormatter::setCalendar(const Calendar& calendar) {
  impl_->calendar = calendar;
  invalidate();
}

// Conversion ---

std::string DateFormatter::stringFromDate(Date date) const {
  if (!std::isfinite(date.secondsSince1970())) return "";
  Impl& impl = prepared();
  if (!impl.format) return "";
  icu::UnicodeString text;
  impl.format->format(date.secondsSince1970() * 1000.0, text);
  return fromICUString(text);
}

std::optional<Date> DateFormatter::dateFromString(std::string_view text) const {
  Impl& impl = prepared();
  if (!impl.format || text.empty()) return std::nullopt;
  icu::SimpleDateFormat& format = *impl.format;
  const icu::UnicodeString input = toICUString(text);
  if (auto millis = parseWhole(format, input)) return Date(*millis / 1000.0);

  // A strict calendar also refuses a wall time that the zone skips (midnight on the day some zones
  // move their clocks forward), which would make a plain "yyyy-MM-dd" of that day unreadable. When
  // the fields are valid in a zone without gaps, read the text again leniently: the skipped time
  // then names the instant just after the gap.
  format.setTimeZone(*icu::TimeZone::getGMT());
  const bool fieldsValid = parseWhole(format, input).has_value();
  format.setTimeZone(impl.zone.current().icuZone());
  if (!fieldsValid) return std::nullopt;
  format.setCalendarLenient(true);
  const auto millis = parseWhole(format, input);
  format.setCalendarLenient(false);
  if (!millis) return std::nullopt;
  return Date(*millis / 1000.0);
}

std::string DateFormatter::patternForTemplate(std::string_view skeleton, std::string_view localeIdentifier) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(icuLocale(localeIdentifier), status));
  if (U_FAILURE(status) || !generator) return std::string(skeleton);
  const icu::UnicodeString pattern = generator->getBestPattern(toICUString(skeleton), status);
  if (U_FAILURE(status) || pattern.isEmpty()) return std::string(skeleton);
  return fromICUString(pattern);
}

}  // namespace foundation
