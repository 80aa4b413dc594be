#include "HOME/OTHER/OVFrontConfigModel.h"

#include "HOME/OTHER/OVFrontConfigManager.h"

#include <map>

OVFrontConfigModel::OVFrontConfigModel(std::int64_t t) : type(t), keyString(keyForType(t)) {}

std::string OVFrontConfigModel::keyForType(std::int64_t type) {
  static const std::map<std::int64_t, const char*> keys = {
      {0, "liveDisplaySwitch"},         {1, "followerRewardRule"},      {2, "inviteReward"},
      {100, "followOrderRule"},         {101, "profitRankingRule"},     {102, "followOrderPartRule"},
      {103, "openAccountLeverageText"}, {104, "bonusRule"},             {105, "friendHelpRule"},
      {106, "bonusTypeDesc"},           {107, "inviterRewardRule"},     {108, "inviteSuccessText"},
      {109, "inviteSuccessRewardRule"},
  };
  const auto it = keys.find(type);
  return it == keys.end() ? "" : it->second;
}

void OVFrontConfigModel::request(std::function<void()> completion) {
  auto& manager = OVFrontConfigManager::sharedManager();
  for (const auto& model : manager.modelsArray())
    if (model.get() == this) {
      manager.requestFrontConfig({model}, std::move(completion));
      return;
    }
}
