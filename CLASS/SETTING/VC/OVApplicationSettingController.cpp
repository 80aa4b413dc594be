#include "SETTING/VC/OVApplicationSettingController.h"

#include "BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VC/OVApplicationTradeSettingViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVApplicationSettingController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(std::string("Settings"));
  tableView()->setRowHeight(56);
}

void OVApplicationSettingController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  p_handleDataSource();
  tableView()->reloadData();
}

void OVApplicationSettingController::p_handleDataSource() {
  rows_.clear();
  if (OVCustomerManager::sharedManager().isLogin()) rows_.push_back(Row::Trade);
  const OVTradeAccountModel* live = OVTradeAccountManager::shardManager().liveAccount();
  if (live && !live->accountId.empty() && !live->underReview) rows_.push_back(Row::MT5);
}

ui::TableViewCellPtr OVApplicationSettingController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  const std::string identifier = "OVSettingStandInRow";
  auto cell = table.dequeueReusableCellWithIdentifier(identifier);
  if (!cell) cell = ui::ReusableView::create<OVApplicationBaseTableViewCell>(ui::TableViewCellStyle::Value1, identifier);
  auto& theme = OVApplicationThemeManager::sharedManager();
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  cell->textLabel()->setFont(ui::Font::systemFont(15));
  cell->textLabel()->setTextColor(theme.titleColor);
  cell->detailTextLabel()->setFont(ui::Font::systemFont(12));
  cell->detailTextLabel()->setTextColor(theme.subTitleColor);
  const bool mt5 = indexPath.row >= 0 && indexPath.row < static_cast<int64_t>(rows_.size()) &&
                   rows_[indexPath.row] == Row::MT5;
  cell->textLabel()->setText(OVLocalizedString(mt5 ? "Setting_MT5" : "Setting_Trade"));
  cell->detailTextLabel()->setText(mt5 ? OVLocalizedString("Setting_MT5_Tips") : "");
  return cell;
}

void OVApplicationSettingController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows_.size())) return;
  if (rows_[indexPath.row] == Row::MT5) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/mt5"),
                            std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    return;
  }
  if (auto* navigation = navigationController())
    navigation->pushViewController(std::make_shared<OVApplicationTradeSettingViewController>(), true);
}
