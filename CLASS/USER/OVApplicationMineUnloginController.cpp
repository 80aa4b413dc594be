#include "USER/OVApplicationMineUnloginController.h"

#include "CATEGORY/UIButton+Common.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/ME/VW/OVApplicationMineUnloginFeedbackAndServiceView.h"
#include "UIKit/Views/TabBar.h"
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
  // The header's grey goes on under it down to the tab bar, not a white band below the buttons.
  view()->setBackgroundColor(theme.backgroundColor_new);
  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor_new);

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
  ui::makeConstraints(*fsView_, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(0);
    m.size().equalTo(ui::Size{OVApplicationMineUnloginFeedbackAndServiceView::kWidth,
                              OVApplicationMineUnloginFeedbackAndServiceView::kHeight});
    fsBottom_ = m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(89)).group();
  });
}

void OVApplicationMineUnloginController::viewDidLayoutSubviews() {
  OVApplicationBaseTableViewController::viewDidLayoutSubviews();
  if (!fsBottom_ || !headerView_) return;
  // The floating tab keeps its place unless that lies over the register button: then it moves
  // down below it, as far as the tab bar allows.
  const auto root = view();
  headerView_->layoutIfNeeded();
  const double height = root->bounds().height();
  const auto& button = *headerView_->registerButton();
  auto list = tableView();
  // Where the button stands with the list at rest, so the tab does not follow a scroll.
  const double scrolled = list->contentOffset().y + list->adjustedContentInset().top;
  const double contentBottom = button.convertRectTo(button.bounds(), root.get()).maxY() + scrolled;
  const double tabBarTop = height - QDLDeviceInfo::safeAreaBottomAdapter(ui::kTabBarHeight);
  double bottom = height - QDLDeviceInfo::safeAreaBottomAdapter(89);
  bottom = std::max(bottom, contentBottom + 10 + OVApplicationMineUnloginFeedbackAndServiceView::kHeight);
  bottom = std::min(bottom, tabBarTop - 4);
  const double offset = bottom - height;
  if (fsBottom_->constraints().front()->constant() != offset) fsBottom_->setOffset(offset);
  // Where even that leaves the tab beside the buttons (a short screen), the buttons end short of it.
  const auto& login = *headerView_->loginButton();
  const double buttonsTop = login.convertRectTo(login.bounds(), root.get()).minY() + scrolled;
  const double tabTop = bottom - OVApplicationMineUnloginFeedbackAndServiceView::kHeight;
  const bool beside = tabTop < contentBottom && bottom > buttonsTop;
  headerView_->setButtonsRightClearance(beside ? OVApplicationMineUnloginFeedbackAndServiceView::kWidth + 10 : 0);
  // Where the header is taller than the room above the tab (a short screen, a long language),
  // the buttons scroll up clear of it.
  ui::EdgeInsets inset = list->contentInset();
  const double clear = std::max(QDLDeviceInfo::safeAreaBottomAdapter(49),
                                height - (bottom - OVApplicationMineUnloginFeedbackAndServiceView::kHeight) + 10);
  if (inset.bottom != clear) {
    inset.bottom = clear;
    list->setContentInset(inset);
  }
}
