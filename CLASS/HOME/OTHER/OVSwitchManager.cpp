#include "HOME/OTHER/OVSwitchManager.h"

#include <utility>

#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Dispatch.h"
#include "NETWORK/NETWORK/OVResponse+CommonSwitch.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVSwitchTable.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

constexpr std::uint64_t kSwitchTypes[] = {100, 101, 102, 200, 201, 202, 203, 204, 205, 206,
                                    300, 301, 302, 303, 304, 400, 401, 402, 403};

std::unique_ptr<OVSwitchManager>& switchManagerInstance() {
  static std::unique_ptr<OVSwitchManager> manager;
  return manager;
}

}  // namespace

OVSwitchManager::OVSwitchManager() {
  for (auto type : kSwitchTypes) modelsArray_.emplace_back(type);
  changedAt_.assign(modelsArray_.size(), 0);
  loginObservation_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [this](const foundation::Notification&) { p_onLoginStateChanged(); });
}

OVSwitchManager& OVSwitchManager::sharedManager() {
  if (!switchManagerInstance()) {
    switchManagerInstance().reset(new OVSwitchManager());
    switchManagerInstance()->p_request();
  }
  return *switchManagerInstance();
}

void OVSwitchManager::resetForTesting() { switchManagerInstance().reset(); }

void OVSwitchManager::p_request() {
  std::vector<std::string> keys;
  for (const auto& model : modelsArray_) keys.push_back(model.keyString);
  std::weak_ptr<bool> alive = alive_;
  OVCommonNetwork::getCommonSwitchWithTypes(keys, [this, alive, askedAt = changes_](const OVResponse& response) {
    if (alive.expired() || response.responseCode != 200) return;
    isSetted_ = true;
    for (std::size_t i = 0; i < modelsArray_.size(); ++i)
      if (changedAt_[i] <= askedAt) modelsArray_[i].on = enabelForKey(response, modelsArray_[i].keyString);
    for (auto& block : std::exchange(waitingForLoad_, {})) block();
  });
}

void OVSwitchManager::afterLoad(std::function<void()> block) {
  if (!block) return;
  auto& manager = sharedManager();
  if (manager.isSetted_) return block();
  manager.waitingForLoad_.push_back(std::move(block));
}

void OVSwitchManager::p_onLoginStateChanged() {
  if (OVCustomerManager::sharedManager().isLogin()) {
    p_request();
    return;
  }
  for (auto& model : modelsArray_) model.reset();
  changedAt_.assign(modelsArray_.size(), ++changes_);
}

OVSwitchResultModel* OVSwitchManager::modelForType(std::uint64_t type) {
  if (!switchManagerInstance()) return nullptr;
  for (auto& model : switchManagerInstance()->modelsArray_)
    if (model.type == type) return &model;
  return nullptr;
}

bool OVSwitchManager::switchForType(std::uint64_t type) { return switchForTypes({type}).front(); }

std::vector<bool> OVSwitchManager::switchForTypes(const std::vector<std::uint64_t>& types) {
  if (switchManagerInstance() && !switchManagerInstance()->isSetted_) switchManagerInstance()->p_request();
  std::vector<bool> states;
  for (auto type : types) {
    const auto* model = modelForType(type);
    states.push_back(model && model->on);
  }
  return states;
}

void OVSwitchManager::updateSwitchForType(std::uint64_t type, bool on, std::function<void(bool)> completion) {
  const auto* model = modelForType(type);
  if (!model) {
    // Nothing to send, but a caller waiting behind a HUD must still hear the failure.
    if (completion) dispatch::main().async([completion = std::move(completion)] { completion(false); });
    return;
  }
  std::weak_ptr<bool> alive = switchManagerInstance()->alive_;
  OVCommonNetwork::updateCommonSwitchWithType(
      model->keyString, on, [type, on, alive, completion = std::move(completion)](const OVResponse& response) {
        const bool success = response.responseCode == 200;
        if (!alive.expired()) {
          if (success) {
            auto& manager = *switchManagerInstance();
            for (std::size_t i = 0; i < manager.modelsArray_.size(); ++i) {
              if (manager.modelsArray_[i].type != type) continue;
              manager.modelsArray_[i].on = on;
              manager.changedAt_[i] = ++manager.changes_;
              break;
            }
          } else if (auto top = OVRouter::currentViewController()) {
            ov_showHUDMessage(top->view(), response.responseMessage);
          }
        }
        if (completion) completion(success);
      });
}

// The infrastructure reads and changes the switches through OVSwitchTable; this manager answers it.
namespace {

[[maybe_unused]] const bool kSwitchTableAnswered = [] {
  OVSwitchTable::registerTable({
      .read = [](std::uint64_t type) { return OVSwitchManager::switchForType(type); },
      .update = [](std::uint64_t type, bool on, OVSwitchTable::Completion completion) {
        OVSwitchManager::updateSwitchForType(type, on, std::move(completion));
      },
  });
  return true;
}();

}  // namespace
