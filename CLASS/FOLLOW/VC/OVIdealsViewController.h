#pragma once
// Stand-in for the Community tab's first screen until its feature lands: a paged container whose
// "analysis" page is the real analysis list; master, living, calendar and news stay placeholder
// pages. Sub-pages go by index in that order. Owned by the tab's navigation stack; main thread.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <cstddef>
#include <memory>

class OVHomeAnalyzeController;

class OVIdealsViewController : public OVApplicationCommonPagerListRefreshViewController {
 public:
  static constexpr std::size_t kAnalysisPage = 3;

  void viewDidLoad() override;
  void handlePagerDatas() override;
  void viewWillAppear(bool animated) override;
  // The page shown now (the title bar's choice).
  std::size_t selectedTab() const;

  std::shared_ptr<OVHomeAnalyzeController> analyzeController;
};
