#pragma once
// The Community tab's copy-trading page: the master ranking of the week or month (the podium
// header with its period switch) above the copy-trading feed. The ranking loads when the page is
// built and on every change of period; the feed loads and refreshes itself. A failed ranking
// covers the whole page with the network error until its retry. An answer for a period no longer
// chosen is dropped. It is itself one list of the Community container. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <memory>

class OVIdealsRankHeaderView;
class OVMasterFollowController;

class OVIdealsFollowPagerViewController : public OVApplicationCommonPagerListRefreshViewController,
                                          public ui::PagerListView {
 public:
  // The header's bottom part that stays visible above the feed when scrolled away.
  static constexpr double kPinnedOffset = 42;

  void viewDidLoad() override;
  void handlePagerDatas() override;
  void setupHeader() override;
  double heightForPinSectionHeaderInPagerView(ui::PagerView&) override { return 0; }

  // As a list of the Community container.
  ui::ViewPtr listView() override { return view(); }
  std::shared_ptr<ui::ScrollView> listScrollView() override;
  // The Community container has no header to scroll away, so this page's own pager does all
  // the scrolling and reports none.
  void listViewDidScrollCallback(std::function<void(ui::ScrollView&)>) override {}

  // Requests the ranking of the header's period, with or without the loading overlay.
  void p_requestRanking(bool overlay);

  std::shared_ptr<OVIdealsRankHeaderView> rankHeader;
  std::shared_ptr<OVMasterFollowController> follow;
};
