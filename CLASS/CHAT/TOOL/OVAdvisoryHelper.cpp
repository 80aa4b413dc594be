#include "CHAT/TOOL/OVAdvisoryHelper.h"

#include <cstdio>

std::string OVAdvisoryHelper::timeDurationFormatter(std::uint64_t seconds) {
  char text[48];
  std::snprintf(text, sizeof text, "%02llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                static_cast<unsigned long long>(seconds % 60));
  return text;
}
