#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashBonusController.h"

#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/VW/NEW/OVAdvisoryCashBonusTableViewCell.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "USER/REWARD/VC/OVCustomerRewardPaging.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "ADVISORY/VC/OVAdvisoryTypePages.h"
#include "Foundation/WeakSelf.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

void OVAdvisoryBonusCashBonusController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  p_setupViews();
  p_request();
}

void OVAdvisoryBonusCashBonusController::p_setupViews() {
  view()->setBackgroundColor(ovRewardHex("F1F1F1"));
  auto table = tableView();
  table->setBackgroundColor(ovRewardHex("f1f1f1"));
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(120);
  ov_registeCellWith(*table, OVAdvisoryCashBonusTableViewCell::cellID());
  ovRewardAddPaging(foundation::weakSelf(this).lock(), &OVAdvisoryBonusCashBonusController::p_request);
}

void OVAdvisoryBonusCashBonusController::p_request() {
  ovAdvisoryRequestTypePage(foundation::weakSelf(this).lock(), "BONUS", kPageSize, &OVAdvisoryBonusCashBonusController::p_request);
}

ui::TableViewCellPtr OVAdvisoryBonusCashBonusController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryCashBonusTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryCashBonusTableViewCell::cellID(), indexPath));
  const size_t row = size_t(indexPath.row);
  if (row < dataSourceArray.size())
    if (auto message = std::dynamic_pointer_cast<OVAdvisoryListModel>(dataSourceArray[row])) cell->setModel(*message);
  return cell;
}
