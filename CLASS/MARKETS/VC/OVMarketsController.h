#pragma once
// The Markets tab's root screen: a title bar over paged screens (the watch list, the market
// movers, then one symbol list per catalogue category), the edit, search and display-settings
// buttons, the movers' red dot, the first-run guide over the tab bar on first use, and a switch
// to the shares page. The tab's navigation stack owns it; it owns its pages. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVMarketsPageContentView;
class OVMarketsTitleBar;
class OVMarketsWatchListController;
namespace ui {
class Button;
class ScrollView;
}

class OVMarketsController : public OVApplicationBaseViewController {
 public:
  // Tall and wide enough for a whole touch target: the titles and the arrow have touch-takers flush
  // beside them, so the platform cannot widen them.
  static constexpr double kTitleBarHeight = 44;
  static constexpr double kTitleArrowWidth = 44;
  ~OVMarketsController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  uint64_t zud_navigationBarStyle() const override { return 2; }

  // Shows the page of the "SHARE" category, loading the catalogue first when needed.
  void selectShare();
  bool editFlag() const { return editFlag_; }
  void setEditFlag(bool flag);

  void getCategoryList();
  void onInitContentView(const std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>>& categories);

  // Title arrow ---
  void p_updateArrowDirection();
  void p_onArrowTap();

  std::shared_ptr<OVMarketsTitleBar> pageTitleView;
  std::shared_ptr<OVMarketsPageContentView> pageContentView;
  std::vector<std::string> titleArray;
  std::vector<ui::ViewControllerPtr> chidleArray;
  int64_t selectIndex = 0;
  std::shared_ptr<OVMarketsWatchListController> watchList;
  std::weak_ptr<ui::ScrollView> pageTitleScrollView;
  ui::ViewPtr arrowButtonContainer;
  std::shared_ptr<ui::Button> arrowButton;
  bool showTitleArrow = false;
  ui::ViewPtr rightItemsView;
  std::shared_ptr<ui::Button> editB, searchB, settingB, completeB;
  bool shouldSelectShare = false;

 private:
  void p_setupNavigation();
  void p_showRightItems();
  // Tells each loaded page whether it is the one on screen.
  void p_broadcastVisibility();
  void p_onSettled(int64_t index);
  void p_showGuideIfNeeded();

  bool editFlag_ = false;
  // Over the whole tab screen, but only while this tab shows: it is about this tab's lists.
  std::weak_ptr<ui::View> guide_;
  double lastTitleOffset_ = -1;
};
