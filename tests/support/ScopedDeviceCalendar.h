#pragma once
// Test support: sets the device calendar for one test and puts the previous one back afterwards.

#include "Foundation/Calendar.h"

namespace testsupport {

// Lives on the test's stack; the device calendar is process-wide.
class ScopedDeviceCalendar {
 public:
  explicit ScopedDeviceCalendar(foundation::CalendarIdentifier identifier)
      : previous_(foundation::Calendar::deviceCalendarIdentifier()) {
    foundation::Calendar::setDeviceCalendarIdentifier(identifier);
  }
  ~ScopedDeviceCalendar() { foundation::Calendar::setDeviceCalendarIdentifier(previous_); }
  ScopedDeviceCalendar(const ScopedDeviceCalendar&) = delete;
  ScopedDeviceCalendar& operator=(const ScopedDeviceCalendar&) = delete;

 private:
  foundation::CalendarIdentifier previous_;
};

}  // namespace testsupport
