#pragma once
// Symbol-related texts shared by many screens. Class operations only; any thread.

#include <string>

class OVSymbolManager {
 public:
  OVSymbolManager() = delete;
  // What stands between the two ends of a range (amounts, dates).
  static std::string ov_dashes() { return "-"; }
};
