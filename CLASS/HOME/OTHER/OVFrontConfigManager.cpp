#include "HOME/OTHER/OVFrontConfigManager.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+JSON.h"
#include "NETWORK/OVCommonNetwork.h"

#include <algorithm>

namespace {

constexpr std::int64_t kConfigTypes[] = {0, 1, 2, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};

std::unique_ptr<OVFrontConfigManager>& frontConfigInstance() {
  static std::unique_ptr<OVFrontConfigManager> manager;
  return manager;
}

bool contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

OVFrontConfigManager& OVFrontConfigManager::sharedManager() {
  if (!frontConfigInstance()) {
    frontConfigInstance().reset(new OVFrontConfigManager());
    frontConfigInstance()->config();
  }
  return *frontConfigInstance();
}

void OVFrontConfigManager::resetForTesting() { frontConfigInstance().reset(); }

void OVFrontConfigManager::config() {
  modelsArray_.clear();
  for (auto type : kConfigTypes) modelsArray_.push_back(std::make_shared<OVFrontConfigModel>(type));
  requestFrontConfig(modelsArray_, nullptr);
}

std::optional<boost::json::value> OVFrontConfigManager::json2Object(const boost::json::value* value) {
  if (!value || !value->is_string()) return std::nullopt;
  auto decoded = mx_objectFromJSONString(value->get_string());
  if (!decoded || !(decoded->is_array() || decoded->is_object())) return std::nullopt;
  return decoded;
}

void OVFrontConfigManager::requestFrontConfig(const std::vector<std::shared_ptr<OVFrontConfigModel>>& models,
                                              std::function<void()> completion) {
  std::vector<std::string> configKeys, textKeys;
  for (const auto& model : models) {
    if (OVFrontConfigModel::isConfigType(model->type)) configKeys.push_back(model->keyString);
    else if (OVFrontConfigModel::isTextType(model->type)) textKeys.push_back(model->keyString);
  }
  auto group = OVDispatchGroup::create();
  std::weak_ptr<bool> alive = alive_;
  auto handled = [this, alive, group](const OVResponse& response, const std::vector<std::string>& keys, bool text) {
    if (!alive.expired() && response.responseCode == 200 && response.responseData.is_object()) {
      if (text) handleTextAnswer(response.responseData.get_object(), keys);
      else handleConfigAnswer(response.responseData.get_object(), keys);
    }
    group->leave();
  };
  group->enter();
  OVCommonNetwork::getFrontConfig(configKeys, std::nullopt,
                                  [handled, configKeys](const OVResponse& r) { handled(r, configKeys, false); });
  group->enter();
  OVCommonNetwork::getFrontConfigText(textKeys, std::nullopt,
                                      [handled, textKeys](const OVResponse& r) { handled(r, textKeys, true); });
  group->notify([completion = std::move(completion)] {
    if (completion) completion();
  });
}

void OVFrontConfigManager::handleConfigAnswer(const boost::json::object& data, const std::vector<std::string>& keys) {
  for (const auto& model : modelsArray_) {
    if (!OVFrontConfigModel::isConfigType(model->type) || !contains(keys, model->keyString)) continue;
    const auto* entry = data.if_contains(model->keyString);
    if (model->type == 0) {
      model->result = entry ? std::optional<boost::json::value>(*entry) : std::nullopt;
    } else {
      model->result = json2Object(entry);
    }
  }
}

void OVFrontConfigManager::handleTextAnswer(const boost::json::object& data, const std::vector<std::string>& keys) {
  const auto* list = data.if_contains("list");
  if (!list || !list->is_array()) return;
  for (const auto& model : modelsArray_) {
    if (!OVFrontConfigModel::isTextType(model->type) || !contains(keys, model->keyString)) continue;
    for (const auto& element : list->get_array()) {
      const auto* entry = element.if_object();
      if (!entry) continue;
      const auto* key = entry->if_contains("key");
      if (!key || !key->is_string() || key->get_string() != model->keyString) continue;
      if (const auto* value = entry->if_contains("value"); value && !value->is_null()) {
        auto decoded = json2Object(value);
        model->result = decoded ? decoded : std::optional<boost::json::value>(*value);
      }
      break;
    }
  }
}

void OVFrontConfigManager::getResultWithType(std::int64_t type, ResultBlock resultBlock) {
  getResultWithType(type, std::move(resultBlock), nullptr, nullptr);
}

void OVFrontConfigManager::getResultWithType(std::int64_t type, ResultBlock resultBlock,
                                             std::function<void()> startBlock, std::function<void()> endBlock) {
  std::shared_ptr<OVFrontConfigModel> model;
  for (const auto& m : modelsArray_)
    if (m->type == type) {
      model = m;
      break;
    }
  if (!model) return;
  if (startBlock) startBlock();
  if (model->result) {
    if (resultBlock) resultBlock(model->result);
    if (endBlock) endBlock();
    return;
  }
  requestFrontConfig({model}, [model, resultBlock = std::move(resultBlock), endBlock = std::move(endBlock)] {
    if (resultBlock) resultBlock(model->result);
    if (endBlock) endBlock();
  });
}
