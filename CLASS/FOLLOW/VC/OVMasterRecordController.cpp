#include "FOLLOW/VC/OVMasterRecordController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VW/OVMasterRecordListHeaderView.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCell.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVMasterRecordController::viewDidLoad() {
  OVMasterPagerController::viewDidLoad();
  setTitle(OVLocalizedString("Genius_Follow_Record"));
  auto self = foundation::weakSelf(this).lock();
  auto weeks = std::make_shared<OVMasterRecordListController>();
  auto months = std::make_shared<OVMasterRecordListController>();
  months->setIsMonth(true);
  weeks->setWeakSuperVC(self);
  months->setWeakSuperVC(self);
  chidleArray = {weeks, months};
  titleArray = {OVLocalizedString("Genius_History_Week"), OVLocalizedString("Genius_History_Month")};
  p_setupMasterPager();
}

// One page ---

void OVMasterRecordListController::viewDidLoad() {
  OVMasterPagedListController::viewDidLoad();
  auto table = tableView();
  table->setRowHeight(OVMasterTranscationDataNewCell::rowHeight());
  table->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  ov_registeAllWith(*table, {OVMasterTranscationDataNewCell::cellID()});
  table->registerHeaderFooterClass<OVMasterRecordListHeaderView>(OVMasterRecordListHeaderView::viewID());
  p_setupPaging();
  pageNo = 1;
  p_request();
}

void OVMasterRecordListController::p_request() {
  if (dataSourceArray.empty()) ov_displayPageLoading(tableView(), PageLoadConfig::loadingConfig());
  OVMasterNetwork::beGeniusHistoryWithModelClass(OVModelClass::of<OVMasterRecordModel>(), isMonth, int64_t(pageNo),
                                                 kPageSize, p_completion());
}

void OVMasterRecordListController::sg_onPageControllerIsVisableChanged(bool visable) {
  if (isMonth && isViewLoaded()) tableView()->setScrollEnabled(visable);
}

std::shared_ptr<OVMasterRecordModel> OVMasterRecordListController::recordAt(int64_t section) const {
  if (section < 0 || size_t(section) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVMasterRecordModel>(dataSourceArray[size_t(section)]);
}

ui::TableViewCellPtr OVMasterRecordListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVMasterTranscationDataNewCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterTranscationDataNewCell::cellID(), indexPath));
  if (cell) cell->handleModel(recordAt(indexPath.section), isMonth);
  return cell;
}

std::optional<double> OVMasterRecordListController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return OVMasterRecordListHeaderView::viewHeight();
}

ui::ViewPtr OVMasterRecordListController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  auto header = std::dynamic_pointer_cast<OVMasterRecordListHeaderView>(
      table.dequeueReusableHeaderFooterViewWithIdentifier(OVMasterRecordListHeaderView::viewID()));
  if (header) header->setModel(recordAt(section));
  return header;
}
