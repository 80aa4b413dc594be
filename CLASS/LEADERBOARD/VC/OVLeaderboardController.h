#pragma once
// Stand-in for the rankings feature's leaderboard until it lands: a paged screen with the daily
// profit ranking first and the master ranking second, without the rankings' rules. Pushed by the
// rankings route; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <memory>

class OVMasterProfitRankController;
class OVMasterRankListController;

class OVLeaderboardController : public OVApplicationCommonPagerViewController {
 public:
  static constexpr int64_t kMasterRankingPage = 1;

  void viewDidLoad() override;
  void handlePagerDatas() override;
  void viewDidLayoutSubviews() override;

  std::shared_ptr<OVMasterProfitRankController> profitRank;
  std::shared_ptr<OVMasterRankListController> masterRank;
};
