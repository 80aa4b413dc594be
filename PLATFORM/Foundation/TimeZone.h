#pragma once
// Time zones through ICU: by identifier ("Asia/Shanghai"), by a fixed offset from GMT, UTC, and the
// device's zone. The device zone is the host's unless something (a test, a settings screen) sets it;
// calendars and formatters without a zone of their own follow it as it changes.

#include "Foundation/Date.h"

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class TimeZone;
U_NAMESPACE_END

namespace foundation {

// A time zone: an immutable value that shares its ICU rules between copies, so it is cheap to copy
// and safe to use from any thread. The device default is process-wide and guarded by a lock.
class TimeZone {
 public:
  // Creation ---
  // Empty when ICU knows no zone by that name.
  static std::optional<TimeZone> fromIdentifier(std::string_view identifier);
  // A zone without daylight saving time, `seconds` east of GMT; empty beyond 18 hours either way.
  static std::optional<TimeZone> fromSecondsFromGMT(int seconds);
  static TimeZone utc();
  // The host's zone (TZ, else /etc/localtime), read once per process.
  static TimeZone system();

  // The device zone ---
  static TimeZone defaultTimeZone();
  // Replaces the device zone; an empty value returns to the host's.
  static void setDefault(std::optional<TimeZone> zone);

  // Queries ---
  const std::string& identifier() const { return identifier_; }
  int secondsFromGMT(Date date) const;
  bool isDaylightSavingTime(Date date) const;

  // Same identifier and same rules.
  bool operator==(const TimeZone& other) const;

  // For Calendar and DateFormatter, which hand the rules to ICU.
  const icu::TimeZone& icuZone() const { return *zone_; }
  // True when both values share one set of rules (a copy of the same zone).
  bool isSameObject(const TimeZone& other) const { return zone_ == other.zone_; }

 private:
  explicit TimeZone(std::shared_ptr<const icu::TimeZone> zone);

  std::shared_ptr<const icu::TimeZone> zone_;
  std::string identifier_;
};

}  // namespace foundation
