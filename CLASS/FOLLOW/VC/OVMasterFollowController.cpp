#include "FOLLOW/VC/OVMasterFollowController.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
constexpr const char* kCellID = "OVMasterFollowStandInCell";
}

void OVMasterFollowController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  category = "";
  orderCondition = "";
  auto& theme = OVApplicationThemeManager::sharedManager();
  view()->setBackgroundColor(theme.darkBackgroundColor);
  tableView()->setBackgroundColor(theme.darkBackgroundColor);
  tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  tableView()->reloadData();
}

void OVMasterFollowController::setDataSourceArray(const std::vector<std::shared_ptr<OVMasterFollowListModel>>& follows) {
  dataSourceArray.assign(follows.begin(), follows.end());
}

void OVMasterFollowController::reloadData() {
  if (isViewLoaded()) tableView()->reloadData();
}

ui::TableViewCellPtr OVMasterFollowController::cellForRowAtIndexPath(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellID);
  if (!cell) cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Subtitle, kCellID);
  auto& theme = OVApplicationThemeManager::sharedManager();
  cell->setBackgroundColor(theme.darkBackgroundColor);
  cell->contentView()->setBackgroundColor(theme.darkBackgroundColor);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto order = indexPath.row >= 0 && size_t(indexPath.row) < dataSourceArray.size()
                         ? std::dynamic_pointer_cast<OVMasterFollowListModel>(dataSourceArray[size_t(indexPath.row)])
                         : nullptr;
  if (!order) return cell;
  cell->textLabel()->setFont(ui::Font::boldSystemFont(15));
  cell->textLabel()->setTextColor(theme.titleColor_new);
  cell->textLabel()->setText(order->nickname);
  cell->detailTextLabel()->setFont(ui::Font::systemFont(13));
  cell->detailTextLabel()->setTextColor(order->isBuy() ? theme.increasePriceColor : theme.decreasePriceColor);
  cell->detailTextLabel()->setText(OVLocalizedString(order->isBuy() ? "Deal_Buy" : "Deal_Sell") + " " + order->symbol +
                                   " " + order->openVolume + " " + OVLocalizedString("Transcation_Message_Lots") +
                                   " @ " + order->openPrice + " · " + std::to_string(order->followPeopleCount));
  return cell;
}

void OVMasterFollowController::setSymbolCode(const std::string& code) {
  if (code == symbolCode_) return;
  symbolCode_ = code;
  setPageNo(1);
  reloadData();
}
