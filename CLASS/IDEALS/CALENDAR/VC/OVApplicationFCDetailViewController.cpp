#include "IDEALS/CALENDAR/VC/OVApplicationFCDetailViewController.h"

#include "CATEGORY/NSArray+Safe.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/WeakSelf.h"
#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailHeader.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCHistoryViews.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVApplicationFCDetailViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  if (!listModel) listModel = std::make_shared<OVApplicationFCListModel>();
  setTitle(OVLocalizedString("Calendar_Financial_Data"));
  auto weak = foundation::weakSelf(this);
  ov_addRightNormalButtonWithImage(*this, ui::Image::named("icon_share"), OVLocalizedString("Deal_Share"), [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_share();
  });
  p_setupTable();
  p_requestDetail();
}

void OVApplicationFCDetailViewController::p_setupTable() {
  auto table = tableView();
  table->setRowHeight(OVApplicationFCHistoryCell::rowHeight());
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->registerClass<OVApplicationFCHistoryCell>(OVApplicationFCHistoryCell::cellID());
}

void OVApplicationFCDetailViewController::p_requestDetail() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  OVApplicationFCNetService::getFinancialCalendarDetailWithModelClass(
      OVModelClass::of<OVApplicationFCDetailModel>(), listModel->id, listModel->calendarEconomicId,
      [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissPageLoadingView(self->view());
        if (response.responseCode != 200) {
          ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
                                  if (auto again = weak.lock()) again->p_requestDetail();
                                }));
          return;
        }
        self->model = response.model<OVApplicationFCDetailModel>();
        self->p_setupHeader();
        self->tableView()->reloadData();
      });
}

void OVApplicationFCDetailViewController::p_setupHeader() {
  header = OVApplicationFCDetailHeader::initWithModel(model, listModel);
  tableView()->setTableHeaderView(header);
  noHistoryLabel.reset();
  if (showsHistory()) {
    tableView()->setTableFooterView(nullptr);
    return;
  }
  // Without past values there is no trend to draw: one line says when there will be.
  const double width = tableView()->bounds().width();
  noHistoryLabel = std::make_shared<ui::Label>();
  noHistoryLabel->setFont(ui::Font::systemFont(14));
  noHistoryLabel->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  noHistoryLabel->setNumberOfLines(0);
  noHistoryLabel->setTextAlignment(ui::TextAlignment::Center);
  noHistoryLabel->setText(OVLocalizedString("Calendar_No_History_Tip"));
  const double height = noHistoryLabel->sizeThatFits({width - 40, 0}).height;
  noHistoryLabel->setFrame({{20, 24}, {width - 40, height}});
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, height + 48}});
  footer->addSubview(noHistoryLabel);
  tableView()->setTableFooterView(footer);
}

void OVApplicationFCDetailViewController::p_share() {
  const std::string title = listModel->eventTitle && !listModel->eventTitle->empty()
                                ? *listModel->eventTitle
                                : OVLocalizedString("Calendar_Financial_Calendar");
  ov_shareSocialWithTitle(*this, title, nullptr, OVH5::calendarShareUrl(listModel->calendarEconomicId, listModel->id));
}

// Table ---

int64_t OVApplicationFCDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return showsHistory() ? int64_t(model->u_calendarEconomicRecordList.size()) : 0;
}

ui::TableViewCellPtr OVApplicationFCDetailViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVApplicationFCHistoryCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationFCHistoryCell::cellID(), indexPath));
  cell->setIndex(indexPath.row);
  cell->setModel(model ? ov_objectOnIndex(model->u_calendarEconomicRecordList, indexPath.row).value_or(nullptr) : nullptr);
  return cell;
}

std::optional<double> OVApplicationFCDetailViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVApplicationFCHistoryCell::rowHeight();
}

std::optional<double> OVApplicationFCDetailViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return showsHistory() ? OVApplicationFCDetailSectionHeader::viewHeight() : 0;
}

ui::ViewPtr OVApplicationFCDetailViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  if (model && !model->u_calendarEconomicRecordList.empty()) return OVApplicationFCDetailSectionHeader::create();
  return std::make_shared<ui::View>();
}
