#pragma once
// The symbol detail screen: a header with the day data, the chart page as its tab, the trading
// bar at the bottom, the symbol in the navigation bar with the watch star. It loads nothing
// itself: the chart page owns the data and calls back into the screen when it changes. Main
// thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "Foundation/NotificationCenter.h"

#include <boost/json/object.hpp>

#include <memory>
#include <string>
#include <vector>

class OVHomeAnalyzeController;
class OVMarketsChangeView;
class OVMarketsDetailController;
class OVMasterFollowController;
class OVMarketsDetailDataView;
class OVMarketsDetailOperationView;
class OVMarketsDetailPositionView;
class OVMarketsDetailVipView;
struct OVMarketsSymbolDetailNewModel;
struct OVMarketsSymbolModel;
namespace ui {
class Button;
class Label;
}

class OVMarketsDetailPagerController : public OVApplicationCommonPagerListRefreshViewController {
 public:
  static std::shared_ptr<OVMarketsDetailPagerController> instanceWithParms(const boost::json::object& parms);
  explicit OVMarketsDetailPagerController(const boost::json::object& parms);
  ~OVMarketsDetailPagerController() override;

  static constexpr double kClosedLineHeight = 30, kPanelGap = 12, kFoldSeconds = 0.25;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  bool zud_navigationShadowImageHidden() const override { return false; }
  void handlePagerDatas() override;

  // Called by the chart page when its data changes ---
  void handleHeader();
  void updateHeader();
  void updatePosition();

  // Switches the whole screen to another symbol.
  void reset(const OVMarketsSymbolModel& symbol);
  // The same for a code alone (a floating window re-syncing its screen).
  void resetSymbolCode(const std::string& code);
  // The chart page reloads the payload and positions without the overlay.
  virtual void reload();
  std::shared_ptr<OVMarketsSymbolModel> symbolModel() const;

  void p_onWatchAction(ui::Button& sender);
  void p_onWarningAction();
  // Opens the switch-symbol drawer on the current symbol.
  void p_selectSymbolAction();
  // Back: into the symbol's floating window when this screen is its target, else a plain pop.
  void p_onBackAction();

  std::shared_ptr<OVMasterFollowController> follow;
  std::shared_ptr<OVHomeAnalyzeController> analyze;
  std::shared_ptr<OVMarketsDetailController> chart;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> descpritionLabel;
  std::shared_ptr<ui::Button> watchButton;
  std::shared_ptr<OVMarketsDetailDataView> dataView;
  std::shared_ptr<OVMarketsDetailOperationView> operationView;
  std::shared_ptr<OVMarketsDetailVipView> vipView;
  std::shared_ptr<OVMarketsDetailPositionView> positionView;
  ui::ViewPtr coverView;
  std::shared_ptr<OVMarketsChangeView> changeView;

 private:
  void p_configLeftItemView();
  void p_configRightItemView();
  void p_setupOperationView();
  void p_setupChangeView();
  void p_placeChangeIcon();
  // Screens kept by a floating window never stay in the stack below this one.
  void p_removeFloatingTargetsBelow();
  void p_reload(const foundation::Notification& note);
  void p_layoutPanels();
  void p_foldPositions(bool expanded);
  static bool p_vipBannerHidden(const OVMarketsSymbolDetailNewModel& payload);
  // Where the banner's bottom stands against the trading bar's top.
  double panelOffset_ = -kPanelGap;
  std::vector<foundation::NotificationCenter::Token> observers_;
};
