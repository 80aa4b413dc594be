#include "Foundation/Date.h"

#include <chrono>

namespace foundation {

// The one place that reads the wall clock for dates.
Date Date::now() {
  using namespace std::chrono;
  return Date(duration<double>(system_clock::now().time_since_epoch()).count());
}

}  // namespace foundation
