#pragma once
// The Community tab's root screen: a paged container with a row of title tabs and five pages, by
// index: copy trading (the week's or month's master podium above the feed), live streams, the
// economic calendar, analysis and news. The pages are made once, with the view, and live as long
// as the container. Owned by the tab's navigation stack; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <cstddef>
#include <memory>

class OVIdealsFollowPagerViewController;
class OVLiveStreamingListViewController;
class OVApplicationFCViewController;
class OVHomeAnalyzeController;
class OVHomeNewsController;

class OVIdealsViewController : public OVApplicationCommonPagerViewController {
 public:
  static constexpr std::size_t kAnalysisPage = 3;
  static constexpr std::size_t kNewsPage = 4;

  void viewDidLoad() override;
  void handlePagerDatas() override;
  void viewWillAppear(bool animated) override;
  uint64_t zud_navigationBarStyle() const override { return 2; }
  // The page shown now (the title bar's choice).
  std::size_t selectedTab() const;

  std::shared_ptr<OVIdealsFollowPagerViewController> follow;
  std::shared_ptr<OVLiveStreamingListViewController> living;
  std::shared_ptr<OVApplicationFCViewController> calendar;
  std::shared_ptr<OVHomeAnalyzeController> analyze;
  std::shared_ptr<OVHomeNewsController> news;
};
