#include "MARKETS/OTHER/OVMaketsWarningManager.h"

namespace {

template <std::size_t N>
std::optional<std::string> keyAt(const char* const (&keys)[N], std::uint64_t type) {
  if (type >= N) return std::nullopt;
  return keys[type];
}

constexpr const char* kRemindKeys[] = {"ONLY_ONCE", "DAY_ONCE", "EVERY_ONCE"};
constexpr const char* kCompareKeys[] = {"GE", "LE"};
constexpr const char* kDirectionKeys[] = {"SELL", "BUY"};

}  // namespace

std::optional<std::string> OVMaketsWarningManager::keyStringWithRemindType(std::uint64_t type) {
  return keyAt(kRemindKeys, type);
}
std::optional<std::string> OVMaketsWarningManager::keyStringWithCompareType(std::uint64_t type) {
  return keyAt(kCompareKeys, type);
}
std::optional<std::string> OVMaketsWarningManager::keyStringWithDirectionType(std::uint64_t type) {
  return keyAt(kDirectionKeys, type);
}

OVMarketsWarningRemindType OVMaketsWarningManager::remindTypeWithKeyString(const std::optional<std::string>& key) {
  if (key == "DAY_ONCE") return OVMarketsWarningRemindTypeDayOnce;
  if (key == "EVERY_ONCE") return OVMarketsWarningRemindTypeEveryOnce;
  return OVMarketsWarningRemindTypeOnlyOnce;
}
OVMarketsWarningCompareType OVMaketsWarningManager::compareTypeWithKeyString(const std::optional<std::string>& key) {
  return key == "GE" ? OVMarketsWarningCompareTypeGE : OVMarketsWarningCompareTypeLE;
}
OVMarketsWarningDirectionType OVMaketsWarningManager::directionTypeWithKeyString(const std::optional<std::string>& key) {
  return key == "SELL" ? OVMarketsWarningDirectionTypeSell : OVMarketsWarningDirectionTypeBuy;
}
