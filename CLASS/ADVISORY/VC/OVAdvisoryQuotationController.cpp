#include "ADVISORY/VC/OVAdvisoryQuotationController.h"

#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/VW/OVAdvisoryWarningTableViewCell.h"
#include "CATEGORY/NSArray+Safe.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "ADVISORY/VC/OVAdvisoryTypePages.h"
#include "Foundation/WeakSelf.h"
#include "USER/REWARD/VC/OVCustomerRewardPaging.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVAdvisoryQuotationController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Market_Warning"));
  view()->setBackgroundColor(colorWithHexStringOrClear("F1F1F1"));
  auto table = tableView();
  table->setBackgroundColor(colorWithHexStringOrClear("F1F1F1"));
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(170);
  ov_registeCellWith(*table, OVAdvisoryWarningTableViewCell::cellID());
  ovRewardAddPaging(foundation::weakSelf(this).lock(), &OVAdvisoryQuotationController::p_request);
  p_request();
}

void OVAdvisoryQuotationController::p_request() {
  ovAdvisoryRequestTypePage(foundation::weakSelf(this).lock(), "QUOTATION", kPageSize, &OVAdvisoryQuotationController::p_request);
}

ui::TableViewCellPtr OVAdvisoryQuotationController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryWarningTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryWarningTableViewCell::cellID(), indexPath));
  cell->setModel(std::dynamic_pointer_cast<OVAdvisoryListModel>(
      ov_objectOnIndex(dataSourceArray, indexPath.row).value_or(nullptr)));
  return cell;
}
