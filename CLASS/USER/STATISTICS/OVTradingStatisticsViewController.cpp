#include "USER/STATISTICS/OVTradingStatisticsViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "Foundation/WeakSelf.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/NavigationItem.h"
#include "USER/STATISTICS/OVTradingStatisticsModel.h"
#include "USER/STATISTICS/OVTradingStatisticsNetService.h"
#include "USER/STATISTICS/OVTradingStatisticsView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVTradingStatisticsViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
}

void OVTradingStatisticsViewController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  view()->setBackgroundColor(theme.backgroundColor_new);
  tableView()->setBackgroundColor(theme.backgroundColor_new);
  tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  setTitle(OVLocalizedString("Transcation_Statistics"));
  auto weak = foundation::weakSelf(this);
  auto back = std::make_shared<ui::BarButtonItem>(ui::Image::named("icon_back_line"), [weak](ui::BarButtonItem&) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
  back->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  navigationItem()->setLeftBarButtonItem(back);
  p_setupHeader();
  p_request();
}

void OVTradingStatisticsViewController::p_setupHeader() {
  statisticsView = OVTradingStatisticsView::create();
  tableView()->setTableHeaderView(statisticsView);
}

void OVTradingStatisticsViewController::p_request() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  auto group = OVDispatchGroup::create();
  auto failed = std::make_shared<bool>(false);
  group->enter();
  OVTradingStatisticsNetService::getStatisticsWithModelClass(
      OVModelClass::of<OVTradingStatisticsModel>(), [weak, group, failed](const OVResponse& response) {
        if (auto self = weak.lock()) {
          if (response.responseCode == 200) {
            self->model = response.model<OVTradingStatisticsModel>();
          } else {
            *failed = true;
          }
        }
        group->leave();
      });
  group->enter();
  OVMasterNetwork::geniusAlternativeProgressWithModelClass(OVModelClass::of<OVMasterRecordModel>(),
                                                           [weak, group](const OVResponse& response) {
                                                             auto self = weak.lock();
                                                             if (self && response.responseCode == 200)
                                                               self->dataSourceArray =
                                                                   response.models<OVApplicationBaseModel>();
                                                             group->leave();
                                                           });
  group->notify([weak, failed] {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissPageLoadingView(self->view());
    std::vector<std::shared_ptr<OVMasterRecordModel>> records;
    for (const auto& item : self->dataSourceArray)
      if (auto record = std::dynamic_pointer_cast<OVMasterRecordModel>(item)) records.push_back(record);
    self->statisticsView->handle(self->model, std::move(records));
    if (*failed) {
      // Placeholders are no figures: a failed load says so and offers to try again.
      ov_displayPageLoading(self->view(), PageLoadConfig::failedConfig([weak] {
                              if (auto again = weak.lock()) again->p_request();
                            }));
    }
  });
}
