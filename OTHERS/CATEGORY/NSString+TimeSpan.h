#pragma once
// Server timestamps (milliseconds since 1970 UTC) as display text in the device's zone and locale,
// with a formatter made for the call. User-interface thread.

#include "Foundation/Calendar.h"

#include <string>
#include <string_view>

// The instant formatted with `pattern` ("yyyy-MM-dd HH:mm:ss" when empty) in `calendar` (a Gregorian
// one when none is given).
std::string timeSpane(double milliseconds, std::string_view pattern, const foundation::Calendar* calendar);
std::string timeSpane(double milliseconds, std::string_view pattern);
std::string timeSpane(double milliseconds);
