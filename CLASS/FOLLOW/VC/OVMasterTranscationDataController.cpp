#include "FOLLOW/VC/OVMasterTranscationDataController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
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
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using A = ui::LayoutAttribute;

void OVMasterTranscationDataController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto root = view();
  header = OVMasterTranscationDataHeaderView::init();
  header->setWeakSuperVC(foundation::weakSelf(this).lock());
  auto table = tableView();
  // The content starts at the very top, behind the screen's own bar.
  table->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  table->setTableHeaderView(header);
  table->setRowHeight(OVMasterTranscationDataNewCell::rowHeight());
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  ov_registeAllWith(*table, {OVMasterTranscationDataNewCell::cellID()});
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) { m.edges().equalTo(root); });

  navigationView = OVCustomerRewardNavigationView::init();
  navigationView->setWeakSuperVC(foundation::weakSelf(this).lock());
  navigationView->setBlackStyle(true);
  navigationView->hiddenRightButton();
  navigationView->setTitle(OVLocalizedString("Genius_TransCation_Data"));
  root->addSubview(navigationView);
  const double height = navigationView->frame().height();
  ui::makeConstraints(*navigationView, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(root);
    m.height().equalTo(height);
  });
  p_request();
}

void OVMasterTranscationDataController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (navigationView) navigationView->handle(scrollView.contentOffset().y);
}

void OVMasterTranscationDataController::p_request() {
  ov_dismissPageLoadingView(view());
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  // Either part failing shows the network error once both have answered.
  auto failed = std::make_shared<bool>(false);

  group->enter();
  const auto user = OVCustomerManager::sharedManager().user();
  if (!user || user->userId.empty()) {
    group->leave();
  } else {
    OVMasterNetwork::geniusGeniusInfo(OVModelClass::of<OVMasterInfoModel>(), user->userId, std::nullopt,
                                      [weak, group, failed](const OVResponse& r) {
                                        auto profile = r.responseCode == 200 ? r.model<OVMasterInfoModel>() : nullptr;
                                        auto self = weak.lock();
                                        if (self && profile) self->header->setModel(profile);
                                        if (!profile) *failed = true;
                                        group->leave();
                                      });
  }

  group->enter();
  OVMasterNetwork::geniusAlternativeProgressWithModelClass(
      OVModelClass::of<OVMasterRecordModel>(), [weak, group, failed](const OVResponse& r) {
        auto self = weak.lock();
        if (self && r.responseCode == 200) {
          self->dataSourceArray.clear();
          for (const auto& record : r.models<OVMasterRecordModel>()) self->dataSourceArray.push_back(record);
          self->tableView()->reloadData();
        }
        if (r.responseCode != 200) *failed = true;
        group->leave();
      });
  group->notify([weak, failed] {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissPageLoadingView(self->view());
    if (*failed)
      ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
                              if (auto again = weak.lock()) again->p_request();
                            }));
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
  period->setTextColor(OVApplicationThemeManager::textToneOn(ui::Color::hexOr("9296B9", theme.subTitleColor), ui::Color::whiteColor()));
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
