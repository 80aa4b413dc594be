#pragma once
// The base of every paged screen: an optional header, a bar of title tabs that pins to the top
// once the header has scrolled away, then one full list per tab, switched by a tap on a title or
// a sideways swipe. Subclasses fill the titles and the child lists (and a header, if any). The
// screen owns its children; a pending tab-selection retry holds it only weakly. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Views/PagerView.h"
#include "UIKit/Views/PagingTitleBar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVApplicationCommonPagerViewController : public OVApplicationBaseViewController,
                                               public ui::PagerViewDataSource,
                                               public ui::GestureRecognizerDelegate {
 public:
  // A whole touch target high: its tabs have touch-takers flush above and below.
  static constexpr double kBarHeight = 44;
  static constexpr double kRetryDelay = 0.5;

  void viewDidLoad() override;

  // Hooks ---
  // Fills titleArray and chidleArray (the base: both empty).
  virtual void handlePagerDatas();
  // Builds `header` with its height set (the base: none, 0 high).
  virtual void setupHeader();
  // Creates `pager`; the refresh variant makes the one whose lists pull by themselves.
  virtual void setupPager();

  // Switches to a tab from code; an index past the titles is tried again every 0.5 s while the
  // screen lives, until the titles reach it.
  void selectTab(int64_t index);
  // Whether a loaded list answers `view` as its nested content scroll view.
  bool checkIsNestContentScrollView(const ui::View* view) const;

  // Pager data source ---
  ui::ViewPtr tableHeaderViewInPagerView(ui::PagerView&) override { return header; }
  double tableHeaderViewHeightInPagerView(ui::PagerView&) override;
  ui::ViewPtr viewForPinSectionHeaderInPagerView(ui::PagerView&) override { return categoryView; }
  double heightForPinSectionHeaderInPagerView(ui::PagerView&) override;
  int64_t numberOfListsInPagerView(ui::PagerView&) override { return int64_t(chidleArray.size()); }
  std::shared_ptr<ui::PagerListView> pagerView(ui::PagerView&, int64_t index) override;
  std::shared_ptr<ui::ScrollView> scrollViewClassInListContainerViewInPagerView(ui::PagerView&) override;

  // Outer table gestures: never with a list's nested scroll view, else exactly when both pan.
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(ui::GestureRecognizer& a,
                                                                           ui::GestureRecognizer& b) override;

  std::vector<ui::ViewControllerPtr> chidleArray;
  std::vector<std::string> titleArray;
  std::shared_ptr<ui::PagerView> pager;
  std::shared_ptr<ui::PagingTitleBar> categoryView;
  ui::ViewPtr line;
  ui::ViewPtr header;

 protected:
  void p_setupPagerView();
  // For screens under a navigation bar: the pager fills the view below the top safe-area inset.
  void placePagerBelowTopInset();
  // Shared by both pager kinds.
  void makePager(bool listRefresh);
};

// The base of the child lists: a list screen that reports its table's scrolling to the pager.
class OVApplicationCommonPagerChildViewController : public OVApplicationBaseTableViewController,
                                                    public ui::PagerListView {
 public:
  using OVApplicationBaseTableViewController::OVApplicationBaseTableViewController;
  // Scrolls, animated, until the first row shows; nothing without rows.
  void scrollToTop();
  void reloadData();
  ui::ViewPtr listView() override { return view(); }
  std::shared_ptr<ui::ScrollView> listScrollView() override { return tableView(); }
  void listViewDidScrollCallback(std::function<void(ui::ScrollView&)> callback) override {
    scrollCallback = std::move(callback);
  }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override {
    if (scrollCallback) scrollCallback(scrollView);
  }
  std::function<void(ui::ScrollView&)> scrollCallback;
};

// The paged screen whose lists each keep their own pull-to-refresh; the outer table does not pull.
class OVApplicationCommonPagerListRefreshViewController : public OVApplicationCommonPagerViewController {
 public:
  void setupPager() override { makePager(true); }
};
