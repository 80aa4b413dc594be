#pragma once
// The time-zone choice of a calendar or a formatter: a zone of its own, or the device zone as it
// changes. It remembers the zone last handed to ICU so the owner re-applies only on a change.

#include "Foundation/TimeZone.h"

#include <optional>
#include <utility>

namespace foundation {

// Owned by value inside Calendar and DateFormatter; used on their thread.
class TimeZoneSetting {
 public:
  TimeZone current() const { return own_ ? *own_ : TimeZone::defaultTimeZone(); }
  void set(std::optional<TimeZone> zone) {
    own_ = std::move(zone);
  }

  // The zone to hand to ICU when it is not the one handed over last; empty when nothing changed.
  std::optional<TimeZone> changed() {
    TimeZone zone = current();
    if (applied_ && applied_->isSameObject(zone)) return std::nullopt;
    applied_ = zone;
    return zone;
  }
  // The ICU object was replaced (a copy or a rebuild): the next changed() hands the zone over again.
  void forgetApplied() { applied_.reset(); }

 private:
  std::optional<TimeZone> own_;
  std::optional<TimeZone> applied_;  // kept alive so a freed zone's address is never mistaken for it
};

}  // namespace foundation
