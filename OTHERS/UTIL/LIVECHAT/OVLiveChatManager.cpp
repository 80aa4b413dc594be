#include "UTIL/LIVECHAT/OVLiveChatManager.h"

#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVSessionState.h"
#include "Services/ServiceKits.h"
#include "UTIL/LOCALIZED/OVLocalized.h"

#include <boost/json/serialize.hpp>

namespace {

constexpr std::int64_t kLiveChatType = 8;

std::string textOf(const boost::json::value& value) {
  if (const auto* text = value.if_string()) return std::string(*text);
  return boost::json::serialize(value);
}

}  // namespace

const std::vector<std::string>& OVLiveChatManager::userVariableKeys() {
  static const std::vector<std::string> keys = {"id", "nickname", "regionCode", "regionDesc"};
  return keys;
}

const std::vector<std::string>& OVLiveChatManager::deviceVariableKeys() {
  static const std::vector<std::string> keys = {"os", "osVersion", "locale"};
  return keys;
}

void OVLiveChatManager::show(const std::optional<std::string>& groupId) {
  auto record = OVSessionState::record();
  const auto field = [&](const char* key) {
    const auto* value = record ? record->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
  };
  SupportChatKit::setVisitorName(field("nickname"));
  SupportChatKit::setVisitorEmail(field("email"));
  SupportChatKit::setGroup(groupId && !groupId->empty() ? *groupId
                                                        : OVLocalized::sharedInstance().currentLiveChatGroupId());
  if (record) {
    if (const auto* id = record->if_contains("userId")) (*record)["id"] = *id;
    for (const auto& key : userVariableKeys()) {
      const auto* value = record->if_contains(key);
      if (value && value->is_string() && !value->as_string().empty()) SupportChatKit::setCustomVariable(key, textOf(*value));
    }
  }
  const boost::json::object device = OVApplicationConfigSetting::networkDeviceInfoConfig();
  for (const auto& key : deviceVariableKeys())
    if (const auto* value = device.if_contains(key)) SupportChatKit::setCustomVariable(key, textOf(*value));
  SupportChatKit::presentChatWindow(true);
}

void gotoLiveChat(ui::ViewController&) {
  auto& info = OVApplicationRunInfo::sharedManager();
  if (const auto& list = info.serviceListArray()) {
    for (const auto& channel : *list) {
      if (channel && channel->u_type == kLiveChatType) {
        OVLiveChatManager::show(channel->info);
        return;
      }
    }
  }
  info.syncServiceList();
}
