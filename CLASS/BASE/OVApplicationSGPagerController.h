#pragma once
// The base of the record screens paged sideways under a bar of titles: subclasses fill
// `titleArray` and `chidleArray` and then call `p_setupPager`. A title tap or a drag moves the
// pages; each page that cares hears whether it is the visible one; the back swipe works on page 0
// only and wins over paging from the left edge. The navigation stack owns it; it owns its pages.
// Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVMarketsPageContentView;
namespace ui {
class PagingTitleBar;
}

class OVApplicationSGPagerController : public OVApplicationBaseViewController {
 public:
  // A whole touch target high: its tabs have touch-takers flush above and below.
  static constexpr double kTitleBarHeight = 44;

  void viewDidAppear(bool animated) override;
  // The title bar sits under the navigation bar, whose height the stack knows only once shown.
  void viewDidLayoutSubviews() override;

  std::vector<std::string> titleArray;
  std::vector<ui::ViewControllerPtr> chidleArray;
  int64_t selectIndex = 0;
  std::shared_ptr<ui::PagingTitleBar> pageTitleView;
  std::shared_ptr<OVMarketsPageContentView> pageContentView;

 protected:
  // Builds the title bar (titles subTitleColor, selected titleColor, 14 medium and 14 bold, shared
  // width) and the pages below it, starting on `selectIndex`.
  void p_setupPager();

 private:
  // The content came to rest on a page (after a drag or a title tap).
  void p_onSettled(int64_t index);
  void p_waitForBackSwipe();
  bool followingScroll_ = false;
  bool waitsForBackSwipe_ = false;
  double topInset_ = 0;
};
