#pragma once
// Stand-in for the chat's message helpers until the chat core lands: only the duration text the
// audio view shows. Stateless.

#include <cstdint>
#include <string>

class OVAdvisoryHelper {
 public:
  OVAdvisoryHelper() = delete;
  // Whole minutes and the remaining seconds, two digits each: 75 → "01:15".
  static std::string timeDurationFormatter(std::uint64_t seconds);
};
