#pragma once
// Test support: sets the device time zone for one test and puts the previous one back afterwards.

#include "Foundation/TimeZone.h"

#include <optional>
#include <string_view>

namespace testsupport {

// Lives on the test's stack; the device zone is process-wide, so tests using it run one at a time
// within their executable (ctest runs each test in its own process).
class ScopedDefaultTimeZone {
 public:
  explicit ScopedDefaultTimeZone(const foundation::TimeZone& zone) : previous_(foundation::TimeZone::defaultTimeZone()) {
    foundation::TimeZone::setDefault(zone);
  }
  explicit ScopedDefaultTimeZone(std::string_view identifier)
      : ScopedDefaultTimeZone(foundation::TimeZone::fromIdentifier(identifier).value()) {}
  ~ScopedDefaultTimeZone() { foundation::TimeZone::setDefault(previous_); }
  ScopedDefaultTimeZone(const ScopedDefaultTimeZone&) = delete;
  ScopedDefaultTimeZone& operator=(const ScopedDefaultTimeZone&) = delete;

 private:
  foundation::TimeZone previous_;
};

}  // namespace testsupport
