#pragma once
// The funds records: the deposit records (tab 0) and the withdrawal records (tab 1) under a bar
// of two titles, paged sideways. "/account/history" opens it; "?type=withdraw" starts on the
// withdrawal tab. The back swipe works on tab 0 only and wins over paging from the left edge.
// The navigation stack owns it; it owns its tabs. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVMarketsPageContentView;
namespace ui {
class PagingTitleBar;
}

class OVApplicationTopupHistoryViewController : public OVApplicationBaseViewController {
 public:
  static constexpr double kTitleBarHeight = 40;
  static std::shared_ptr<OVApplicationTopupHistoryViewController> instanceWithParms(const OVRouterQuery& parms);

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  // The title bar sits under the navigation bar, whose height the stack knows only once shown.
  void viewDidLayoutSubviews() override;

  std::string type;
  std::vector<std::string> titleArray;
  std::vector<ui::ViewControllerPtr> chidleArray;
  int64_t selectIndex = 0;
  std::shared_ptr<ui::PagingTitleBar> pageTitleView;
  std::shared_ptr<OVMarketsPageContentView> pageContentView;

 private:
  // The content came to rest on a tab (after a drag or a title tap).
  void p_onSettled(int64_t index);
  void p_waitForBackSwipe();
  bool followingScroll_ = false;
  bool waitsForBackSwipe_ = false;
  double topInset_ = 0;
};
