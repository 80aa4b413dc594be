#include "LEADERBOARD/VC/OVMasterProfitRankController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "Foundation/WeakSelf.h"
#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankCell.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankCurrentView.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankDateView.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankHeaderView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVMasterProfitRankController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  daysAgo = 0;
  pageNo = 1;
  auto root = view();
  root->setBackgroundColor(theme.backgroundColor);
  const double w = OVMasterRankHeaderView::screenWidth();
  auto weak = foundation::weakSelf(this);

  header = OVApplicationsProfitRankHeaderView::initWithFrame({{0, 0}, {w, kHeaderHeight}});
  header->setBlock([weak](bool open) {
    if (auto self = weak.lock()) self->p_showPicker(open);
  });
  root->addSubview(header);

  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setShowsVerticalScrollIndicator(false);
  table->setTableFooterView(std::make_shared<ui::View>());
  ov_registeAllWith(*table, {OVApplicationsProfitRankCell::cellID()});
  // The list ends above the user's own floating bar, so no rank's row lies under it.
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(root).offset(kHeaderHeight);
    make.left().right().equalTo(root);
    make.bottom().equalTo(root).offset(-(QDLDeviceInfo::safeAreaBottomAdapter(10) + OVApplicationsProfitRankCurrentView::kHeight + 6));
  });
  auto sample = ui::ReusableView::create<OVApplicationsProfitRankCell>(ui::TableViewCellStyle::Default,
                                                                      OVApplicationsProfitRankCell::cellID());
  ui::setSkeletonRowShape(*table, ui::skeletonRowShapeOf(*sample, {w, OVApplicationsProfitRankCell::rowHeight()}));
  ov_addPullDownRefresh(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->pageNo = 1;
    self->p_requestProfit();
  });
  ov_addPullInfinite(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    ++self->pageNo;
    self->p_requestProfit();
  });

  currentView = OVApplicationsProfitRankCurrentView::create();
  root->addSubview(currentView);
  const ui::Size line = currentView->frame().size;
  ui::makeConstraints(*currentView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(line);
    make.centerX().equalTo(root);
    make.bottom().equalTo(root).offset(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });

  cover = std::make_shared<ui::View>();
  cover->setBackgroundColor(ui::Color::black().withAlpha(0.6));
  cover->setHidden(true);
  root->addSubview(cover);
  ui::makeConstraints(*cover, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(root).offset(kHeaderHeight);
    make.left().right().bottom().equalTo(root);
  });
  dateView = OVApplicationsProfitRankDateView::create();
  dateView->setHidden(true);
  dateView->setBlock([weak](const std::shared_ptr<OVApplicationsProfitTimeModel>& day) {
    if (auto self = weak.lock()) self->p_chooseDay(day);
  });
  dateView->setFrame({{0, kHeaderHeight}, dateView->frame().size});
  root->addSubview(dateView);

  p_requestDate();
}

void OVMasterProfitRankController::p_requestDate() {
  showSkeleton();
  auto weak = foundation::weakSelf(this);
  OVMasterNetwork::getProfitTimeWithModelClass(
      OVModelClass::of<OVApplicationsProfitTimeModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        auto days = response.models<OVApplicationsProfitTimeModel>();
        if (response.responseCode != 200 || days.empty()) {
          self->hiddenSkeleton();
          ov_dismissPageLoadingView(self->view());
          ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
                                  auto again = weak.lock();
                                  if (!again) return;
                                  ov_dismissPageLoadingView(again->view());
                                  again->p_requestDate();
                                }));
          return;
        }
        self->header->setDaysAgo(days.front());
        self->dateView->setDatas(days);
        self->daysAgo = days.front()->daysAgo;
        self->dateView->setSelectedDaysAgo(self->daysAgo);
        self->p_requestProfit();
      });
}

void OVMasterProfitRankController::p_requestProfit() {
  const int64_t day = daysAgo;
  const uint64_t page = pageNo;
  auto weak = foundation::weakSelf(this);
  OVMasterNetwork::profitRankingList(
      OVModelClass::of<OVApplicationsProfitRankModel>(), day, int64_t(page), kPageSize,
      [weak, day, page](const OVResponse& response) {
        auto self = weak.lock();
        // Another day or page is in effect; its own answer decides.
        if (!self || self->daysAgo != day || self->pageNo != page) return;
        auto table = self->tableView();
        self->hiddenSkeleton();
        ov_stopRefreshAndInfinite(*table);
        if (response.responseCode == 402) {
          OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), nullptr);
          return;
        }
        if (response.responseCode != 200) {
          // The rows of the day left would stand under the new day's name.
          if (self->dayChanged_ && page == 1) {
            self->dataSourceArray.clear();
            self->currentView->setModel(nullptr);
            table->reloadData();
            ov_dismissPageLoadingView(table);
            ov_displayPageLoading(table, PageLoadConfig::netErrorConfig());
          }
          return;
        }
        self->dayChanged_ = false;
        auto ranking = response.model<OVApplicationsProfitRankModel>();
        self->currentView->setModel(ranking ? ranking->u_currentUserProfitInfo : nullptr);
        ov_enableInfinite(*table, response.haveNext);
        if (page == 1) self->dataSourceArray.clear();
        if (ranking)
          self->dataSourceArray.insert(self->dataSourceArray.end(), ranking->u_profitRankingList.begin(),
                                       ranking->u_profitRankingList.end());
        self->p_redraw();
      });
}

void OVMasterProfitRankController::p_redraw() {
  auto table = tableView();
  table->reloadData();
  ov_dismissPageLoadingView(table);
  if (dataSourceArray.empty()) ov_displayPageLoading(table, PageLoadConfig::emptyConfig());
}

void OVMasterProfitRankController::p_showPicker(bool open) {
  cover->setHidden(!open);
  dateView->setHidden(!open);
}

void OVMasterProfitRankController::p_chooseDay(const std::shared_ptr<OVApplicationsProfitTimeModel>& day) {
  if (!day) return;
  daysAgo = day->daysAgo;
  dateView->setSelectedDaysAgo(daysAgo);
  header->setDaysAgo(day);
  header->arrowButton->setSelected(false);
  p_showPicker(false);
  dayChanged_ = true;
  pageNo = 1;
  p_requestProfit();
}

ui::TableViewCellPtr OVMasterProfitRankController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVApplicationsProfitRankCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationsProfitRankCell::cellID(), path));
  const std::size_t row = std::size_t(path.row);
  if (row < dataSourceArray.size())
    cell->setModel(std::dynamic_pointer_cast<OVApplicationsProfitRankListModel>(dataSourceArray[row]));
  return cell;
}

std::optional<double> OVMasterProfitRankController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVApplicationsProfitRankCell::rowHeight();
}
