#pragma once
// The relative "time ago" text of message and news rows. Reads now from the process clock on every
// call. User-interface thread.

#include "Foundation/Date.h"

#include <string>

// "刚刚" under a minute (and for a future date), then minutes and hours ago (hours for any time of the
// current day), "昨天 HH:mm", "MM-dd HH:mm" within the year, else "yyyy-MM-dd HH:mm".
std::string mx_timeString(foundation::Date date);
