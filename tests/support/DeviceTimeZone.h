#pragma once
// Test support: sets the device time zone for one scope and returns to the previous one after,
// so date texts and calendar steps do not depend on the machine.

#include "Foundation/TimeZone.h"

#include <optional>

namespace testsupport {

class DeviceTimeZone {
 public:
  explicit DeviceTimeZone(const char* identifier) : previous_(foundation::TimeZone::defaultTimeZone()) {
    foundation::TimeZone::setDefault(foundation::TimeZone::fromIdentifier(identifier));
  }
  ~DeviceTimeZone() { foundation::TimeZone::setDefault(previous_); }
  DeviceTimeZone(const DeviceTimeZone&) = delete;
  DeviceTimeZone& operator=(const DeviceTimeZone&) = delete;

 private:
  std::optional<foundation::TimeZone> previous_;
};

}  // namespace testsupport
