#include "FOLLOW/VC/OVMasterFollowController.h"

#include "CATEGORY/UIButton+Common.h"
#include "FOLLOW/OVMasterManager.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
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
  cell->setAccessoryView(p_followButton(order));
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

ui::ViewPtr OVMasterFollowController::p_followButton(const std::shared_ptr<OVMasterFollowListModel>& order) {
  // No copy of one's own order.
  const auto user = OVCustomerManager::sharedManager().user();
  if (user && user->userId == order->userId) return nullptr;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVMasterFollowListModel> weakOrder = order;
  auto button = ov_buttonInitWithTitle(OVLocalizedString("Transcation_Message_Follow"), theme.themeTextColor,
                                       ui::Font::systemFont(15), [weak, weakOrder](ui::Button&) {
                                         auto self = weak.lock();
                                         auto model = weakOrder.lock();
                                         if (!self || !model) return;
                                         auto host = self->weakSuperVC();
                                         OVMasterManager::follow(host ? host : self, model, model->isBuy() ? 0 : 1,
                                                                 model->volume());
                                       });
  button->setAccessibilityLabel("Follow");
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(4);
  button->setClipsToBounds(true);
  button->setFrame({0, 0, 70, 30});
  return button;
}

void OVMasterFollowController::setSymbolCode(const std::string& code) {
  if (code == symbolCode_) return;
  symbolCode_ = code;
  setPageNo(1);
  reloadData();
}
