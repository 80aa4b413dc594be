#include "FOLLOW/VC/OVMasterTranscationDataController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVBasePopup.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VW/OVMasterPeriodText.h"
#include "FOLLOW/VW/OVMasterTranscationDataHeaderView.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCell.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using A = ui::LayoutAttribute;

void OVMasterTranscationDataController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Genius_TransCation_Data"));
  header = OVMasterTranscationDataHeaderView::init();
  header->setWeakSuperVC(foundation::weakSelf(this).lock());
  auto table = tableView();
  table->setTableHeaderView(header);
  table->setRowHeight(OVMasterTranscationDataNewCell::rowHeight());
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  ov_registeAllWith(*table, {OVMasterTranscationDataNewCell::cellID()});
  p_request();
}

void OVMasterTranscationDataController::p_request() {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);

  group->enter();
  const auto user = OVCustomerManager::sharedManager().user();
  if (!user || user->userId.empty()) {
    group->leave();
  } else {
    OVMasterNetwork::geniusGeniusInfo(OVModelClass::of<OVMasterInfoModel>(), user->userId, std::nullopt,
                                      [weak, group](const OVResponse& r) {
                                        auto self = weak.lock();
                                        if (!self) return group->leave();
                                        auto profile = r.responseCode == 200 ? r.model<OVMasterInfoModel>() : nullptr;
                                        if (!profile) {
                                          // The group stays open: the error shows until the
                                          // progress answer, if later, removes it.
                                          ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig());
                                          return;
                                        }
                                        self->header->setModel(profile);
                                        group->leave();
                                      });
  }

  group->enter();
  OVMasterNetwork::geniusAlternativeProgressWithModelClass(
      OVModelClass::of<OVMasterRecordModel>(), [weak, group](const OVResponse& r) {
        if (auto self = weak.lock()) {
          ov_dismissPageLoadingView(self->view());
          if (r.responseCode == 200) {
            self->dataSourceArray.clear();
            for (const auto& record : r.models<OVMasterRecordModel>()) self->dataSourceArray.push_back(record);
            self->tableView()->reloadData();
          }
        }
        group->leave();
      });
  group->notify([weak] {
    if (auto self = weak.lock()) ov_dismissPageLoadingView(self->view());
  });
}

std::shared_ptr<OVMasterRecordModel> OVMasterTranscationDataController::recordAt(int64_t section) const {
  if (section < 0 || size_t(section) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVMasterRecordModel>(dataSourceArray[size_t(section)]);
}

ui::TableViewCellPtr OVMasterTranscationDataController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVMasterTranscationDataNewCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterTranscationDataNewCell::cellID(), indexPath));
  if (cell) cell->handleModel(recordAt(indexPath.section), indexPath.section != 0);
  return cell;
}

ui::ViewPtr OVMasterTranscationDataController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), kSectionHeaderHeight}});
  box->setBackgroundColor(theme.backgroundColor);
  auto title = std::make_shared<ui::Label>();
  title->setFont(ui::Font::boldSystemFont(16));
  title->setTextColor(theme.titleColor);
  title->setText(OVLocalizedString(section == 0 ? "Genius_History_Current_Week" : "Genius_History_Current_Month"));
  box->addSubview(title);
  auto period = std::make_shared<ui::Label>();
  period->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  period->setTextColor(ui::Color::hexOr("9296B9", theme.subTitleColor));
  const auto record = recordAt(section);
  period->setText(record ? OVMasterPeriodText::periodText(*record) : std::string());
  box->addSubview(period);
  ui::makeConstraints(*title, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(box).offset(15);
    m.bottom().equalTo(box).offset(-5);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*period, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(title, A::Right)).offset(13);
    m.bottom().equalTo(ui::anchor(title, A::Bottom));
    m.height().equalTo(16);
  });
  return box;
}
