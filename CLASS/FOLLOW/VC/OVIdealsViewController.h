#pragma once
// Stand-in for the Community tab's first screen until its feature lands: a paged container whose
// pages are the real ones: the copy-trading feed, the live lists, the calendar, "analysis" and
// "news", by index in that order. Owned by the tab's navigation stack; main thread.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <cstddef>
#include <memory>

class OVHomeAnalyzeController;
class OVHomeNewsController;

class OVIdealsViewController : public OVApplicationCommonPagerListRefreshViewController {
 public:
  static constexpr std::size_t kAnalysisPage = 3;
  static constexpr std::size_t kNewsPage = 4;

  void viewDidLoad() override;
  void handlePagerDatas() override;
  void viewWillAppear(bool animated) override;
  // The page shown now (the title bar's choice).
  std::size_t selectedTab() const;

  std::shared_ptr<OVHomeAnalyzeController> analyzeController;
  std::shared_ptr<OVHomeNewsController> newsController;
};
