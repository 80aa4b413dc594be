#include "USER/OVApplicationMineUnloginController.h"

#include "CATEGORY/UIButton+Common.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/ME/VW/OVApplicationMineUnloginFeedbackAndServiceView.h"
#include "USER/ME/VW/OVApplicationMineUnloginView.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

// Opens the route of `path` from the screen on top, through its guards.
void wire(ui::Button& button, const char* path) {
  ov_addEvent(button, ui::ControlEventTouchUpInside,
              [path](ui::Button&) { OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", path)); });
}

}  // namespace

void OVApplicationMineUnloginController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  if (auto* navigation = navigationController()) navigation->setNavigationBarHidden(true);
  view()->setBackgroundColor(theme.backgroundColor);
  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor);

  headerView_ = OVApplicationMineUnloginView::create();
  wire(*headerView_->settingButton(), "/app/setting");
  wire(*headerView_->loginButton(), "/app/login");
  wire(*headerView_->registerButton(), "/app/login/register");
  table->setTableHeaderView(headerView_);
  table->setContentInset({0, 0, QDLDeviceInfo::safeAreaBottomAdapter(49), 0});
  table->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);

  fsView_ = OVApplicationMineUnloginFeedbackAndServiceView::create();
  wire(*fsView_->feedbackButton(), "/app/feedback");
  wire(*fsView_->serviceButton(), "/app/service");
  view()->addSubview(fsView_);
  ui::makeConstraints(*fsView_, [](ui::ConstraintMaker& m) {
    m.right().equalTo(0);
    m.size().equalTo(ui::Size{OVApplicationMineUnloginFeedbackAndServiceView::kWidth,
                              OVApplicationMineUnloginFeedbackAndServiceView::kHeight});
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(89));
  });
}
