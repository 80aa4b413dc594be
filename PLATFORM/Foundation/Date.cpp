#include "Foundation/Date.h"

#include "Foundation/Clock.h"

namespace foundation {

Date Date::now() { return Date(Clock::current().secondsSince1970()); }

}  // namespace foundation
