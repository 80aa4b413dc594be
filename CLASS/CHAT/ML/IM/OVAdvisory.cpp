#include "CHAT/ML/IM/OVAdvisory.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/OVDateFormatter.h"
#include "Foundation/Date.h"

std::string OVAdvisory::dateString() const {
  if (date <= 0) return "--";  // a time the message did not carry readably
  return ov_dateText(foundation::Date(static_cast<double>(date)), OVDateShown::dayAndTime);
}
