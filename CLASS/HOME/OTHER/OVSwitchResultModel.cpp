#include "HOME/OTHER/OVSwitchResultModel.h"

#include <map>

OVSwitchResultModel::OVSwitchResultModel(std::uint64_t t) : type(t), keyString(keyForType(t)) {}

std::string OVSwitchResultModel::keyForType(std::uint64_t type) {
  static const std::map<std::uint64_t, const char*> keys = {
      {100, "AUTO_FOLLOW_ORDER"},
      {101, "OPEN_QUICK_ORDER"},
      {102, "OPEN_QUICK_CLOSE"},
      {200, "MARKET_ALARM"},
      {201, "MARKET_FLUCTUATION_PUSH_MESSAGE"},
      {202, "LIVING_PUSH_MESSAGE"},
      {203, "NEWS_ANALYSIS_PUSH_MESSAGE"},
      {204, "AUTO_FOLLOW_ORDER_PUSH_MESSAGE"},
      {205, "RED_PACKAGE_REMIND_PUSH_MESSAGE"},
      {206, "NOT_RECEIVE_BONUS_REMIND_PUSH_MESSAGE"},
      {300, "NEWS_ANALYSIS_SEND_EMAIL"},
      {301, "RED_PACKAGE_REMIND_EMAIL"},
      {302, "INVITE_PROGRESS_REMIND_EMAIL"},
      {303, "ACTIVITY_REMIND_EMAIL"},
      {304, "SYSTEM_NOTIFICATION_EMAIL"},
      {400, "FRONT_NOTICE"},
      {401, "FRONT_MESSAGE_SYSTEM"},
      {402, "FRONT_MESSAGE_QUOTATION"},
      {403, "FRONT_MESSAGE_BONUS"},
  };
  const auto it = keys.find(type);
  return it == keys.end() ? "" : it->second;
}
