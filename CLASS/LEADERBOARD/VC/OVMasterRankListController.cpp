#include "LEADERBOARD/VC/OVMasterRankListController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterRankModel.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VC/OVMasterTranscationDataController.h"
#include "FOLLOW/VW/OVMasterRankHeaderDateView.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "Foundation/WeakSelf.h"
#include "LEADERBOARD/VW/OVMasterRankTableViewCell.h"
#include "LEADERBOARD/VW/OVMasterRankTopHeaderView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

constexpr std::size_t kPodiumPlaces = 3;

}  // namespace

void OVMasterRankListController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  root->setBackgroundColor(theme.backgroundColor);
  auto weak = foundation::weakSelf(this);

  topHeader = OVMasterRankTopHeaderView::create();
  topHeader->block = [weak](bool month) {
    auto self = weak.lock();
    if (!self) return;
    self->isMonth = month;
    self->p_request();
  };
  root->addSubview(topHeader);
  ui::makeConstraints(*topHeader, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(root);
    make.height().equalTo(OVMasterRankTopHeaderView::kHeight);
  });
  header = OVMasterRankHeaderView::create();
  dateHeader = OVMasterRankHeaderDateView::create();

  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setShowsVerticalScrollIndicator(false);
  table->setTableFooterView(std::make_shared<ui::View>());
  ov_registeAllWith(*table, {OVMasterRankTableViewCell::cellID()});
  const double bottomInset = QDLDeviceInfo::safeAreaBottomAdapter(0);
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(topHeader, ui::LayoutAttribute::Bottom));
    make.left().right().equalTo(root);
    make.bottom().equalTo(root).offset(-(kBottomBarHeight + bottomInset));
  });
  auto sample = ui::ReusableView::create<OVMasterRankTableViewCell>(ui::TableViewCellStyle::Default,
                                                                   OVMasterRankTableViewCell::cellID());
  ui::setSkeletonRowShape(*table, ui::skeletonRowShapeOf(*sample, {OVMasterRankHeaderView::screenWidth(),
                                                                   OVMasterRankTableViewCell::rowHeight()}));
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_request();
  });

  // The bottom bar, above the bottom safe area.
  auto bar = std::make_shared<ui::View>();
  bar->setBackgroundColor(theme.backgroundColor);
  root->addSubview(bar);
  ui::makeConstraints(*bar, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.height().equalTo(kBottomBarHeight);
    make.bottom().equalTo(root).offset(-bottomInset);
  });
  auto hairline = std::make_shared<ui::View>();
  hairline->setBackgroundColor(theme.separatorColor);
  bar->addSubview(hairline);
  ui::makeConstraints(*hairline, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(bar);
    make.height().equalTo(1 / ui::Screen::mainScreen().scale());
  });
  auto caption = std::make_shared<ui::Label>();
  caption->setText(OVLocalizedString("Genius_Transcation_Data_Week"));
  caption->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  caption->setTextColor(theme.titleColor);
  bar->addSubview(caption);
  examineButton = ov_buttonInitWithTitle(OVLocalizedString("Bonus_Btn_Examine"), theme.themeTextColor,
                                         ui::Font::systemFont(17, ui::FontWeight::Medium), [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->p_onExamine();
                                         });
  examineButton->setBackgroundColor(theme.mainColor);
  examineButton->setCornerRadius(18);
  examineButton->setClipsToBounds(true);
  bar->addSubview(examineButton);
  const double buttonWidth = examineButton->intrinsicContentSize().width + 60;
  ui::makeConstraints(*caption, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(bar).offset(15);
    make.centerY().equalTo(bar);
    make.right().lessThanOrEqualTo(ui::anchor(examineButton, ui::LayoutAttribute::Left)).offset(-10);
  });
  ui::makeConstraints(*examineButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(bar).offset(-15);
    make.centerY().equalTo(bar);
    make.size().equalTo(ui::Size{buttonWidth, 36});
  });

  p_request();
}

void OVMasterRankListController::p_request() {
  if (dataSourceArray.empty()) showSkeleton();
  const std::string asked = period();
  auto weak = foundation::weakSelf(this);
  OVMasterNetwork::geniusRankingList(OVModelClass::of<OVMasterRankModel>(), asked, [weak, asked](const OVResponse& response) {
    auto self = weak.lock();
    // Another period is shown now; its own answer follows.
    if (!self || self->period() != asked) return;
    auto table = self->tableView();
    self->hiddenSkeleton();
    ov_stopPullDown(*table);
    ov_dismissPageLoadingView(table);
    if (response.responseCode != 200) {
      ov_displayPageLoading(table, PageLoadConfig::netErrorConfig());
      return;
    }
    auto ranking = response.model<OVMasterRankModel>();
    if (!ranking) return;
    const auto& list = ranking->rankingModelList();
    self->dataSourceArray.assign(list.begin(), list.end());
    if (list.size() >= kPodiumPlaces) {
      self->header->setMasterType(asked);
      self->header->setModel(ranking);
      table->setTableHeaderView(self->header);
    } else {
      self->dateHeader->setModel(ranking);
      table->setTableHeaderView(self->dateHeader);
    }
    table->reloadData();
    if (list.empty()) ov_displayPageLoading(table, PageLoadConfig::emptyConfig());
  });
}

std::size_t OVMasterRankListController::rowOffset() const {
  return dataSourceArray.size() >= kPodiumPlaces ? kPodiumPlaces : 0;
}

std::shared_ptr<OVMasterRankInfoModel> OVMasterRankListController::p_master(int64_t row) const {
  const std::size_t index = std::size_t(row) + rowOffset();
  if (row < 0 || index >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVMasterRankInfoModel>(dataSourceArray[index]);
}

int64_t OVMasterRankListController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return int64_t(dataSourceArray.size() - rowOffset());
}

ui::TableViewCellPtr OVMasterRankListController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMasterRankTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterRankTableViewCell::cellID(), path));
  cell->setModel(p_master(path.row));
  return cell;
}

std::optional<double> OVMasterRankListController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVMasterRankTableViewCell::rowHeight();
}

void OVMasterRankListController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (auto master = p_master(path.row)) p_openProfile(master->userId);
}

void OVMasterRankListController::p_openProfile(const std::string& userId) {
  auto host = weakSuperVC.lock();
  auto* navigation = host ? host->navigationController() : navigationController();
  if (!navigation) return;
  auto profile = std::make_shared<OVMasterInfoController>();
  profile->setGeniusId(userId);
  profile->setMasterType(period());
  navigation->pushViewController(profile, true);
}

void OVMasterRankListController::p_onExamine() {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), nullptr);
    return;
  }
  auto host = weakSuperVC.lock();
  auto* navigation = host ? host->navigationController() : navigationController();
  if (!navigation) return;
  auto screen = std::static_pointer_cast<ui::ViewController>(navigation->shared_from_this());
  if (!OVTradeAccountManager::shardManager().checkHasLiveAccessAndHanleOpenLiveAccess(screen)) return;
  navigation->pushViewController(std::make_shared<OVMasterTranscationDataController>(), true);
}
