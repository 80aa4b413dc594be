#include "CHAT/ML/IM/OVAdvisory.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/OVDateFormatter.h"
#include "Foundation/Date.h"

std::string OVAdvisory::dateString() const {
  return ov_dateText(foundation::Date(static_cast<double>(date)), OVDateShown::dayAndTime);
}
