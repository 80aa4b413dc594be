#pragma once
// The three server menus: the home page's function grid ("INDEX"), the Me tab's menu list
// ("MINE") and the service entries of its bonus-centre cell ("MINE_SERVICE"). Loaded when first
// used, reloaded on request; each full reload is announced with "kMenusUpdateNotification". Each
// type keeps its own request in flight: a new load of a type cancels the older one of that type
// only. Lists live in memory only. Main thread only.

#include "USER/MENU/OVApplicationOptionsModel.h"

#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

inline constexpr const char* kMenusUpdateNotification = "kMenusUpdateNotification";

class OVApplicationOptionsManager {
 public:
  using Menus = std::vector<std::shared_ptr<OVApplicationOptionsModel>>;

  // Made on first use; creation loads the three lists once, silently.
  static OVApplicationOptionsManager& sharedManager();
  OVApplicationOptionsManager(const OVApplicationOptionsManager&) = delete;
  OVApplicationOptionsManager& operator=(const OVApplicationOptionsManager&) = delete;

  // Loads the three lists, each without a completion and without the notification.
  void config();
  // Loads one list; the closure runs after the answer (also a failed or cancelled one).
  void requestIndexMenus(std::function<void()> completion);
  void requestMineMenus(std::function<void()> completion);
  void requestMineServiceMenus(std::function<void()> completion);
  // Loads all three in parallel; once all have answered, posts "kMenusUpdateNotification", then
  // runs the closure.
  void request(std::function<void()> completion);

  // None until the first successful load of the type.
  const std::optional<Menus>& indexMenus() const { return lists_[0]; }
  const std::optional<Menus>& menus() const { return lists_[1]; }
  const std::optional<Menus>& serviceMenus() const { return lists_[2]; }

  // Tests: forgets the instance (the next sharedManager() makes a new one).
  static void resetForTesting();

 private:
  OVApplicationOptionsManager() = default;
  void load(std::uint64_t type, std::function<void()> completion);

  std::array<std::optional<Menus>, 3> lists_;
  std::array<QDLTask, 3> tasks_;  // indexTask, mineTask, mineServiceTask
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
