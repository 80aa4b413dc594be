#include "Foundation/TimeZone.h"

#include "Foundation/ICUText.h"

#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace foundation {
namespace {

constexpr int kMaxOffsetSeconds = 18 * 3600;

std::mutex& defaultMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<TimeZone>& defaultSlot() {
  static std::optional<TimeZone> zone;
  return zone;
}

// "GMT", "GMT+0800", "GMT-0330": the names fixed-offset zones carry on the platform.
std::string offsetIdentifier(int seconds) {
  if (seconds == 0) return "GMT";
  const int minutes = std::abs(seconds) / 60;
  char text[16];
  std::snprintf(text, sizeof text, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

struct Offsets {
  int32_t raw = 0;
  int32_t dst = 0;
};

// Milliseconds from GMT at `date`; empty for an instant ICU cannot place (not finite).
std::optional<Offsets> offsetsAt(const icu::TimeZone& zone, Date date) {
  if (!std::isfinite(date.secondsSince1970())) return std::nullopt;
  Offsets offsets;
  UErrorCode status = U_ZERO_ERROR;
  zone.getOffset(date.secondsSince1970() * 1000.0, false, offsets.raw, offsets.dst, status);
  if (U_FAILURE(status)) return std::nullopt;
  return offsets;
}

// ICU answers a name it does not know with the zone "Etc/Unknown" rather than nothing.
bool isKnown(const icu::TimeZone* zone) {
  if (!zone) return false;
  icu::UnicodeString id;
  zone->getID(id);
  return id != icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID);
}

}  // namespace

TimeZone::TimeZone(std::shared_ptr<const icu::TimeZone> zone) : zone_(std::move(zone)) {
  icu::UnicodeString id;
  zone_->getID(id);
  identifier_ = fromICUString(id);
}

std::optional<TimeZone> TimeZone::fromIdentifier(std::string_view identifier) {
  if (identifier.empty()) return std::nullopt;
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toICUString(identifier)));
  if (!isKnown(zone.get())) return std::nullopt;
  return TimeZone(std::shared_ptr<const icu::TimeZone>(std::move(zone)));
}

std::optional<TimeZone> TimeZone::fromSecondsFromGMT(int seconds) {
  if (seconds < -kMaxOffsetSeconds || seconds > kMaxOffsetSeconds) return std::nullopt;
  auto zone = std::make_shared<const icu::SimpleTimeZone>(
      seconds * 1000, toICUString(offsetIdentifier(seconds)));
  return TimeZone(std::move(zone));
}

TimeZone TimeZone::utc() {
  static const TimeZone zone(std::shared_ptr<const icu::TimeZone>(icu::TimeZone::getGMT()->clone()));
  return zone;
}

TimeZone TimeZone::system() {
  static const TimeZone zone = [] {
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    if (!isKnown(host.get())) return utc();
    return TimeZone(std::shared_ptr<const icu::TimeZone>(std::move(host)));
  }();
  return zone;
}

TimeZone TimeZone::defaultTimeZone() {
  {
    std::lock_guard lock(defaultMutex());
    if (defaultSlot()) return *defaultSlot();
  }
  return system();
}

void TimeZone::setDefault(std::optional<TimeZone> zone) {
  std::lock_guard lock(defaultMutex());
  defaultSlot() = std::move(zone);
}

int TimeZone::secondsFromGMT(Date date) const {
  const auto offsets = offsetsAt(*zone_, date);
  return offsets ? (offsets->raw + offsets->dst) / 1000 : zone_->getRawOffset() / 1000;
}

bool TimeZone::isDaylightSavingTime(Date date) const {
  const auto offsets = offsetsAt(*zone_, date);
  return offsets && offsets->dst != 0;
}

bool TimeZone::operator==(const TimeZone& other) const {
  return zone_ == other.zone_ || *zone_ == *other.zone_;
}

}  // namespace foundation
