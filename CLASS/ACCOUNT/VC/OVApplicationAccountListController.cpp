#include "ACCOUNT/VC/OVApplicationAccountListController.h"

#include "ACCOUNT/VW/OVApplicationAccountListCell.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"

#include <algorithm>

namespace {
using A = ui::LayoutAttribute;
}

void OVApplicationAccountListController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto root = view();

  helpButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_NeedHelp"), theme.titleColor,
                                      ui::Font::systemFont(14, ui::FontWeight::Bold), [weak](ui::Button&) {
                                        if (auto self = weak.lock()) self->p_onNeedHelpAction();
                                      });
  root->addSubview(helpButton);
  ui::makeConstraints(*helpButton, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(20));
    m.height().equalTo(25);
  });

  auto table = tableView();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(root);
    m.bottom().equalTo(ui::anchor(helpButton, A::Top));
  });
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setEstimatedRowHeight(100);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->registerClass<OVApplicationAccountListCell>(OVApplicationAccountListCell::cellID());

  auto& manager = OVTradeAccountManager::shardManager();
  manager.getMTAccountList([](bool, const std::optional<std::string>&) {});
  manager.getMTOpenUserInfoOnCompletionBlock([](bool, const std::optional<std::string>&) {});
}

void OVApplicationAccountListController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  shouldKeep = false;
  if (auto table = tableView()) table->reloadData();
}

void OVApplicationAccountListController::viewDidDisappear(bool animated) {
  OVApplicationBaseTableViewController::viewDidDisappear(animated);
  if (shouldKeep) return;
  auto self = shared_from_this();  // the stack may hold the last reference
  auto* navigation = navigationController();
  if (!navigation) return;
  auto stack = navigation->viewControllers();
  const auto kept = std::remove_if(stack.begin(), stack.end(), [this](const auto& c) { return c.get() == this; });
  if (kept == stack.end()) return;
  stack.erase(kept, stack.end());
  navigation->setViewControllers(std::move(stack), false);
}

ui::TableViewCellPtr OVApplicationAccountListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVApplicationAccountListCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationAccountListCell::cellID(), indexPath));
  auto& manager = OVTradeAccountManager::shardManager();
  const bool demo = indexPath.row == 0;
  cell->updateAccoutModel(demo ? manager.demoAccout() : manager.liveAccount(), demo);
  auto weak = foundation::weakSelf(this);
  cell->setOnActionBlock([weak, demo] {
    auto self = weak.lock();
    if (!self) return;
    if (demo) self->p_openDemoAccount();
    else self->p_openLiveAccount();
  });
  return cell;
}

void OVApplicationAccountListController::p_openDemoAccount() {
  OVTradeAccountManager::shardManager().doOpenDemoAccountOnController(navigationController());
}

void OVApplicationAccountListController::p_openLiveAccount() {
  OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(navigationController());
}

void OVApplicationAccountListController::p_onNeedHelpAction() {
  shouldKeep = true;
  gotoDefaultCustomServiceController(*this);
}
