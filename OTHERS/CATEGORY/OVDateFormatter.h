#pragma once
// The date formatter every feature uses: Gregorian calendar and the "en_US" locale, so dates read
// and print the same whatever the application language; the time zone stays the device's.
// Callers set only the pattern. A value owned by its user; one thread at a time.

#include "Foundation/DateFormatter.h"

class OVDateFormatter : public foundation::DateFormatter {
 public:
  OVDateFormatter() { setLocaleIdentifier("en_US"); }
  explicit OVDateFormatter(std::string pattern) : OVDateFormatter() { setDateFormat(std::move(pattern)); }
};
