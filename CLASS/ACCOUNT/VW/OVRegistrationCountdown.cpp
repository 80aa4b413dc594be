#include "ACCOUNT/VW/OVRegistrationCountdown.h"

#include "CATEGORY/NSString+Common.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVSessionState.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

std::optional<double> ov_registrationTime() {
  const auto value = foundation::UserDefaults::standardUserDefaults().objectForKey(appendUserID(kRegistrationTimeKey));
  if (!value) return std::nullopt;
  if (const auto* d = std::get_if<double>(&*value)) return std::isfinite(*d) ? std::optional(*d) : std::nullopt;
  if (const auto* i = std::get_if<std::int64_t>(&*value)) return double(*i);
  if (const auto* s = std::get_if<std::string>(&*value)) {
    char* end = nullptr;
    const double parsed = std::strtod(s->c_str(), &end);
    if (end != s->c_str() && std::isfinite(parsed)) return parsed;
  }
  return std::nullopt;
}

int64_t ov_registrationSecondsLeft(double registered, double now) {
  // A time no clock can be that far from (a stored 1e300) counts as none: the cast would overflow.
  const double elapsed = now - registered;
  if (!(std::fabs(elapsed) < 1e18)) return kRegistrationWindowSeconds;
  return kRegistrationWindowSeconds - static_cast<int64_t>(elapsed) % kRegistrationWindowSeconds;
}

int64_t ov_registrationSecondsLeftNow() {
  const double now = foundation::Clock::current().secondsSince1970();
  if (const auto registered = ov_registrationTime()) return ov_registrationSecondsLeft(*registered, now);
  // Registered elsewhere (no time of ours): the first countdown shown starts the window and keeps
  // its start, so every later card and alert counts to the same end instead of a fresh 48 hours.
  if (OVSessionState::userId()) {
    char when[64];
    std::snprintf(when, sizeof when, "%.6f", now);
    auto& defaults = foundation::UserDefaults::standardUserDefaults();
    defaults.setString(when, appendUserID(kRegistrationTimeKey));
    defaults.synchronize();
  }
  return ov_registrationSecondsLeft(now, now);
}

std::string ov_countdownClock(int64_t seconds) {
  const int64_t hours = seconds / 3600;
  const int64_t minutes = (seconds - 3600 * hours) / 60;
  const int64_t rest = seconds - 3600 * hours - 60 * minutes;
  char clock[64];
  std::snprintf(clock, sizeof clock, "%02ld:%02ld:%02ld", long(hours), long(minutes), long(rest));
  return clock;
}
