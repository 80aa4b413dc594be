#include "CHAT/ML/IM/OVAdvisory.h"

#include "BASE/OVDateFormatter.h"
#include "Foundation/Date.h"

std::string OVAdvisory::dateString() const {
  static const OVDateFormatter formatter("MM-dd HH:mma");  // main thread only
  return formatter.stringFromDate(foundation::Date(static_cast<double>(date)));
}
