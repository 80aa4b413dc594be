#pragma once
// The price alerts' vocabulary on the wire: frequency, condition and reference side as the
// numeric values the screens use and the key strings the back end speaks. A received text that
// is missing or not known decodes to once, at or below and Ask. Class operations only; any thread.

#include <cstdint>
#include <optional>
#include <string>

// How often an alert may fire.
enum OVMarketsWarningRemindType : std::uint64_t {
  OVMarketsWarningRemindTypeOnlyOnce = 0,
  OVMarketsWarningRemindTypeDayOnce = 1,
  OVMarketsWarningRemindTypeEveryOnce = 2,
};
// At or above, or at or below, the target.
enum OVMarketsWarningCompareType : std::uint64_t {
  OVMarketsWarningCompareTypeGE = 0,
  OVMarketsWarningCompareTypeLE = 1,
};
// The reference price: the Bid (SELL) or the Ask (BUY).
enum OVMarketsWarningDirectionType : std::uint64_t {
  OVMarketsWarningDirectionTypeSell = 0,
  OVMarketsWarningDirectionTypeBuy = 1,
};

class OVMaketsWarningManager {
 public:
  OVMaketsWarningManager() = delete;

  // None for a value out of range.
  static std::optional<std::string> keyStringWithRemindType(std::uint64_t type);
  static std::optional<std::string> keyStringWithCompareType(std::uint64_t type);
  static std::optional<std::string> keyStringWithDirectionType(std::uint64_t type);

  // Exact, case-sensitive comparisons.
  static OVMarketsWarningRemindType remindTypeWithKeyString(const std::optional<std::string>& key);
  static OVMarketsWarningCompareType compareTypeWithKeyString(const std::optional<std::string>& key);
  static OVMarketsWarningDirectionType directionTypeWithKeyString(const std::optional<std::string>& key);
};
