#include "TRADE/VC/OVTradeUnloginController.h"

#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradeUnloginView.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"

void OVTradeUnloginController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true);
  auto& theme = OVApplicationThemeManager::sharedManager();
  view()->setBackgroundColor(theme.backgroundColor);
  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor);
  unloginView = OVTradeUnloginView::create();
  table->setTableHeaderView(unloginView);
  table->setContentInset({0, 0, QDLDeviceInfo::safeAreaBottomAdapter(49), 0});
  table->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  auto root = view();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
}
