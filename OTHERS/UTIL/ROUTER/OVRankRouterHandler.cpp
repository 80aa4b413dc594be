#include "UTIL/ROUTER/OVRankRouterHandler.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "LEADERBOARD/VC/OVLeaderboardController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVRankRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem&) {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), nullptr);
    return;
  }
  ui::NavigationController* nav = OVRouter::navigationControllerOnTop();
  if (!nav) {
    foundation::log::info("rankings link ignored: no navigation stack on top");
    return;
  }
  auto leaderboard = std::make_shared<OVLeaderboardController>();
  leaderboard->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(leaderboard, true);
  const auto query = OVRouter::queryDicFromURL(url);
  const auto type = query ? query->find("type") : decltype(query->end()){};
  if (query && type != query->end() && type->second == "master") {
    // On a later turn, once the push has begun; only if the leaderboard is still the screen on top.
    dispatch::main().async([] {
      if (auto board = std::dynamic_pointer_cast<OVLeaderboardController>(OVRouter::currentViewController()))
        board->selectTab(OVLeaderboardController::kMasterRankingPage);
    });
  }
}
