#include "SETTING/VC/OVApplicationNoticeSettingViewController.h"

#include "COMMON/ROWITEM/OVRowItem.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VC/OVApplicationNoticeEmailSettingViewController.h"
#include "SETTING/VC/OVApplicationNoticePushSettingViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVApplicationNoticeSettingViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Setting_Notify"));
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  table->setSeparatorColor(OVApplicationThemeManager::sharedManager().separatorColor);
  rows_ = {std::make_shared<OVTitleValueRowItem>(kPushRow, "OVApplicationBaseTableViewCell",
                                                 OVLocalizedString("Setting_Notify_Notification"), ""),
           std::make_shared<OVTitleValueRowItem>(kEmailRow, "OVApplicationBaseTableViewCell",
                                                 OVLocalizedString("Setting_Notify_Email"), "")};
  table->reloadData();
}

ui::TableViewCellPtr OVApplicationNoticeSettingViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                    const ui::IndexPath& indexPath) {
  const auto& item = rows_.at(indexPath.row);
  auto cell = item->reuseCellInTableView(table);
  cell->textLabel()->setText(item->title);
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  return cell;
}

void OVApplicationNoticeSettingViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto* navigation = navigationController();
  if (!navigation || indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows_.size())) return;
  if (rows_[indexPath.row]->type == kPushRow) {
    navigation->pushViewController(std::make_shared<OVApplicationNoticePushSettingViewController>(), true);
    return;
  }
  const auto user = OVCustomerManager::sharedManager().user();
  if (!user || user->email.empty()) {
    auto bind = std::make_shared<OVApplicationEmailEditController>();
    bind->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(bind, true);
    return;
  }
  navigation->pushViewController(std::make_shared<OVApplicationNoticeEmailSettingViewController>(), true);
}
