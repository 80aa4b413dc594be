#include "USER/MENU/OVApplicationOptionsManager.h"

#include "BASE/OVDispatchGroup.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "NETWORK/OVCommonNetwork.h"

namespace {

std::unique_ptr<OVApplicationOptionsManager>& instance() {
  static std::unique_ptr<OVApplicationOptionsManager> manager;
  return manager;
}

}  // namespace

OVApplicationOptionsManager& OVApplicationOptionsManager::sharedManager() {
  if (!instance()) {
    instance().reset(new OVApplicationOptionsManager());
    instance()->config();
  }
  return *instance();
}

void OVApplicationOptionsManager::resetForTesting() { instance().reset(); }

void OVApplicationOptionsManager::config() {
  for (std::uint64_t type = 0; type < 3; ++type) load(type, nullptr);
}

void OVApplicationOptionsManager::requestIndexMenus(std::function<void()> completion) { load(0, std::move(completion)); }
void OVApplicationOptionsManager::requestMineMenus(std::function<void()> completion) { load(1, std::move(completion)); }
void OVApplicationOptionsManager::requestMineServiceMenus(std::function<void()> completion) {
  load(2, std::move(completion));
}

void OVApplicationOptionsManager::load(std::uint64_t type, std::function<void()> completion) {
  if (auto& inFlight = tasks_[type]) {
    auto older = std::move(inFlight);
    inFlight.reset();
    older->cancel();
  }
  std::weak_ptr<bool> alive = alive_;
  // The answer of a load that a newer one replaced must not land: only the task still in flight
  // for its type writes its list and forgets the handle.
  auto mine = std::make_shared<QDLTask>();
  auto task = OVCommonNetwork::getCommonMenuWithModelClass(
      OVModelClass::of<OVApplicationOptionsModel>(), type,
      [this, alive, type, mine, completion = std::move(completion)](const OVResponse& response) {
        if (!alive.expired()) {
          const bool current = *mine && tasks_[type] == *mine;
          if (current && response.responseCode == 200) lists_[type] = response.models<OVApplicationOptionsModel>();
          if (current) tasks_[type].reset();
        }
        if (completion) completion();
      });
  *mine = task;
  tasks_[type] = task;
}

void OVApplicationOptionsManager::request(std::function<void()> completion) {
  auto group = OVDispatchGroup::create();
  for (std::uint64_t type = 0; type < 3; ++type) {
    group->enter();
    load(type, [group] { group->leave(); });
  }
  group->notify([completion = std::move(completion)] {
    foundation::NotificationCenter::defaultCenter().post(kMenusUpdateNotification);
    if (completion) completion();
  });
}
