#include "LEADERBOARD/VC/OVLeaderboardController.h"

#include "LEADERBOARD/VC/OVMasterProfitRankController.h"
#include "LEADERBOARD/VC/OVMasterRankListController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVLeaderboardController::handlePagerDatas() {
  if (!chidleArray.empty()) return;
  profitRank = std::make_shared<OVMasterProfitRankController>();
  masterRank = std::make_shared<OVMasterRankListController>();
  masterRank->weakSuperVC = shared_from_this();
  titleArray = {OVLocalizedString("Home_Profit_Rank"), OVLocalizedString("Home_Genius_Rank")};
  chidleArray = {profitRank, masterRank};
}

void OVLeaderboardController::viewDidLoad() {
  OVApplicationCommonPagerViewController::viewDidLoad();
  setTitle(OVLocalizedString("Community_All_Rankings"));
}

void OVLeaderboardController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerViewController::viewDidLayoutSubviews();
  // The pages end at the screen's bottom edge, where their bottom bars sit.
  if (pager && pager->frame() != view()->bounds()) pager->setFrame(view()->bounds());
}
