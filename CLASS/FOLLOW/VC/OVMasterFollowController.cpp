#include "FOLLOW/VC/OVMasterFollowController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFilterModel.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VC/OVMasterOrderDetailController.h"
#include "FOLLOW/VW/OVMasterFollowFilterView.h"
#include "FOLLOW/VW/OVMasterFollowTableViewHeader.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "Foundation/WeakSelf.h"
#include "HOME/ML/OVHomeCache.h"
#include "HOME/VC/OVHomeController.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <variant>

using A = ui::LayoutAttribute;

// Set-up ---

void OVMasterFollowController::setDataSourceArray(const std::vector<std::shared_ptr<OVMasterFollowListModel>>& follows) {
  dataSourceArray.assign(follows.begin(), follows.end());
}

void OVMasterFollowController::setSymbolCode(const std::string& code) {
  if (symbolCode_ && *symbolCode_ == code) return;
  symbolCode_ = code;
  p_firstPage();
}

const std::shared_ptr<OVMasterFilterModel>& OVMasterFollowController::allFilterModel() {
  if (!allFilterModel_) allFilterModel_ = OVMasterFilterModel::all();
  return allFilterModel_;
}

void OVMasterFollowController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  pageNo = 1;
  category = "";
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto table = tableView();
  view()->setBackgroundColor(theme.darkBackgroundColor);
  table->setBackgroundColor(theme.darkBackgroundColor);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setShowsVerticalScrollIndicator(false);
  if (!quotationFlag) p_setupSortBar();

  table->registerClass<OVMasterHomeFollowCell>(OVMasterHomeFollowCell::cellID());
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_firstPage();
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) self->p_loadMore();
  });
  {
    auto sample = ui::ReusableView::create<OVMasterHomeFollowCell>(ui::TableViewCellStyle::Default,
                                                                     OVMasterHomeFollowCell::cellID());
    const ui::Size row{OVBasePopup::shorterScreenSide(), OVMasterHomeFollowCell::rowHeight()};
    sample->setFrame({{0, 0}, row});
    sample->layoutIfNeeded();
    ui::setSkeletonRowShape(*table, ui::skeletonRowShapeOf(*sample, row));
  }
  if (communityFlag) p_firstPage();
  // A symbol page's first answer may be in before the view: its rows, or its empty state, show.
  if (!answeredBeforeView_)
    showSkeleton();
  else if (dataSourceArray.empty())
    ov_displayPageLoading(table, PageLoadConfig::emptyConfig());
  const double bottom = QDLDeviceInfo::safeAreaTopAdapter(64) + QDLDeviceInfo::safeAreaBottomAdapter(49);
  if (quotationFlag) {
    table->setContentInset({0, 0, bottom, 0});
  } else {
    p_fillFilterPanel();
    table->setContentInset({OVMasterFollowTableViewHeader::kHeight + 10, 0, 54 + bottom, 0});
    // The first card starts under the sort bar, on its own page and on the Home tab alike.
    table->setContentOffset({0, -(OVMasterFollowTableViewHeader::kHeight + 10)});
  }
  // Each card decides again whether the order is the signed-in user's own.
  userInfoObservation_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserInfoChangeNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->reloadData();
      });
  // A copy moves the copied order's copier count and a published order joins the top: page 1
  // again, so this list shows what the other lists of the same orders show.
  auto firstPageAgain = [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->p_firstPage();
  };
  orderObservation_ =
      foundation::NotificationCenter::defaultCenter().addObserver(kSubmitOrderSuccessNotification, firstPageAgain);
  publishObservation_ =
      foundation::NotificationCenter::defaultCenter().addObserver(kMasterOrderPublishedNotification, firstPageAgain);
}

void OVMasterFollowController::p_setupSortBar() {
  auto root = view();
  cover = std::make_shared<ui::View>();
  cover->setBackgroundColor(ui::Color::black().withAlpha(kCoverAlpha));
  cover->setHidden(true);
  root->addSubview(cover);
  ui::makeConstraints(*cover, [&](ui::ConstraintMaker& m) { m.edges().equalTo(root); });

  header = OVMasterFollowTableViewHeader::init(measure_);
  root->addSubview(header);
  auto bar = header;
  const double width = OVBasePopup::shorterScreenSide();
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& m) {
    m.top().left().equalTo(root);
    m.size().equalTo(ui::Size{width, OVMasterFollowTableViewHeader::kHeight});
  });
  filterPopView = OVMasterFollowFilterView::init();
  filterPopView->setHidden(true);
  root->addSubview(filterPopView);
  ui::makeConstraints(*filterPopView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(bar, A::Bottom));
    m.left().equalTo(root);
    m.size().equalTo(ui::Size{width, OVMasterFollowFilterView::kHeight});
  });
  auto weak = foundation::weakSelf(this);
  header->catBlock = [weak](const std::shared_ptr<OVMasterFilterModel>&) {
    if (auto self = weak.lock()) self->p_openPanel();
  };
  header->block = [weak](const std::string& sort) {
    auto self = weak.lock();
    if (!self) return;
    self->orderCondition = sort;
    self->p_firstPage();
  };
  filterPopView->block = [weak](const std::shared_ptr<OVMasterCategoryFilterModel>& choice) {
    if (auto self = weak.lock()) self->p_chooseCategory(choice);
  };
}

void OVMasterFollowController::p_fillFilterPanel() {
  auto& markets = OVMarketsManager::sharedInstance();
  if (!markets.categorySymbolList().empty()) {
    filterPopView->setModels(OVMasterCategoryFilterModel::modelsWithCategories(markets.categorySymbolList()));
    return;
  }
  auto weak = foundation::weakSelf(this);
  markets.syncMarketSymbolListOnCompletionBlock([weak](const std::vector<OVMarketsManager::Category>& list) {
    if (auto self = weak.lock(); self && self->filterPopView)
      self->filterPopView->setModels(OVMasterCategoryFilterModel::modelsWithCategories(list));
  });
}

// Sort and category ---

void OVMasterFollowController::p_openPanel() {
  if (auto home = std::dynamic_pointer_cast<OVHomeController>(weakSuperVC())) home->scrollToCopyMasterTop();
  if (header) header->reloadChips();
  auto panel = filterPopView;
  auto dim = cover;
  ui::animate(kAnimation, [panel, dim] {
    dim->setHidden(false);
    panel->setHidden(false);
  });
}

void OVMasterFollowController::p_chooseCategory(const std::shared_ptr<OVMasterCategoryFilterModel>& choice) {
  if (!choice) return;
  const auto& chip = allFilterModel();
  chip->name = choice->isAll || !choice->model ? OVLocalizedString("Market_Instruments") : choice->model->categoryName;
  chip->selected = !choice->isAll;
  header->updateModel(chip);
  auto panel = filterPopView;
  auto dim = cover;
  ui::animate(kAnimation, [panel, dim] {
    dim->setHidden(true);
    panel->setHidden(true);
  });
  if (choice->isAll || !choice->model)
    category.reset();
  else
    category = choice->model->categoryCode;
  p_firstPage();
}

// Requests ---

void OVMasterFollowController::p_firstPage() {
  pageNo = 1;
  p_request();
}

void OVMasterFollowController::p_loadMore() {
  ++pageNo;
  p_request();
}

void OVMasterFollowController::p_request() {
  auto weak = foundation::weakSelf(this);
  auto done = [weak](const OVResponse& r) {
    if (auto self = weak.lock()) self->p_handleResponse(r);
  };
  const auto modelClass = OVModelClass::of<OVMasterFollowListModel>();
  if (quotationFlag) {
    OVMasterNetwork::followListWithModelClass(modelClass, symbolCode_, int64_t(pageNo), kPageSize, done);
  } else {
    OVMasterNetwork::followListWithModelClass(modelClass, category.value_or(""), orderCondition.value_or(""),
                                              int64_t(pageNo), kPageSize, done);
  }
}

void OVMasterFollowController::p_handleResponse(const OVResponse& r) {
  if (!isViewLoaded()) {
    // Symbol mode asks before its view exists: keep the rows for when it does.
    if (r.responseCode == 200) {
      if (pageNo == 1) dataSourceArray.clear();
      if (const auto* rows = std::get_if<OVModelClass::Models>(&r.responseModels))
        dataSourceArray.insert(dataSourceArray.end(), rows->begin(), rows->end());
      p_storeHomeCache();
      answeredBeforeView_ = true;
    } else if (pageNo > 1) {
      --pageNo;
    }
    return;
  }
  auto table = tableView();
  if (r.responseCode == 200) {
    handleResponseResult(r, nullptr, PageLoadConfig::emptyConfig(), nullptr);
    hiddenSkeleton();
    p_storeHomeCache();
    return;
  }
  // A failure ends the placeholders and leaves the failed page to be asked for again.
  ov_stopRefreshAndInfinite(*table);
  hiddenSkeleton();
  if (pageNo > 1) --pageNo;
  if (!dataSourceArray.empty()) {
    if (!r.responseMessage.empty()) ov_showHUDMessage(view(), r.responseMessage);
    return;
  }
  auto weak = foundation::weakSelf(this);
  auto retry = [weak] {
    if (auto self = weak.lock()) self->p_firstPage();
  };
  ov_displayPageLoading(table, r.responseCode == 500 ? PageLoadConfig::netErrorConfig(retry)
                                                     : PageLoadConfig::failedConfig(retry));
}

void OVMasterFollowController::p_storeHomeCache() const {
  if (pageNo != 1 || dataSourceArray.empty()) return;
  auto cache = OVHomeCache::getCache();
  if (!cache) return;
  std::vector<std::shared_ptr<OVMasterFollowListModel>> follows;
  for (const auto& row : dataSourceArray)
    if (auto order = std::dynamic_pointer_cast<OVMasterFollowListModel>(row)) follows.push_back(order);
  cache->follows = std::move(follows);
  cache->cache();
}

// Table ---

void OVMasterFollowController::reloadData() {
  if (isViewLoaded()) tableView()->reloadData();
}

void OVMasterFollowController::showSkeleton() {
  if (!isViewLoaded()) return;
  ui::startSkeleton(*tableView());
  if (header) header->showSkeleton();
}

void OVMasterFollowController::hiddenSkeleton() {
  if (!isViewLoaded()) return;
  ui::endSkeleton(*tableView());
  if (header) header->hiddenSkeleton();
}

std::shared_ptr<OVMasterFollowListModel> OVMasterFollowController::orderAt(size_t row) const {
  return row < dataSourceArray.size() ? std::dynamic_pointer_cast<OVMasterFollowListModel>(dataSourceArray[row])
                                      : nullptr;
}

std::optional<double> OVMasterFollowController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVMasterHomeFollowCell::rowHeight();
}

ui::TableViewCellPtr OVMasterFollowController::cellForRowAtIndexPath(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVMasterHomeFollowCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterHomeFollowCell::cellID(), indexPath));
  if (!cell) return cell;
  const auto order = orderAt(size_t(indexPath.row));
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVMasterFollowListModel> weakOrder = order;
  cell->detailBlock = [weak, weakOrder] {
    auto self = weak.lock();
    auto model = weakOrder.lock();
    if (!self || !model) return;
    auto info = std::make_shared<OVMasterInfoController>();
    info->setGeniusId(model->userId);
    self->p_push(info);
  };
  cell->followBlock = [weak, weakOrder] {
    auto self = weak.lock();
    auto model = weakOrder.lock();
    if (!self || !model) return;
    auto host = self->weakSuperVC();
    OVMasterManager::follow(host ? host : self, model, model->isBuy() ? 0 : 1, model->volume());
  };
  cell->setModel(order);
  return cell;
}

void OVMasterFollowController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto order = orderAt(size_t(indexPath.row));
  if (!order) return;
  auto detail = std::make_shared<OVMasterOrderDetailController>();
  detail->setModel(order);
  p_push(detail);
}

void OVMasterFollowController::p_push(const ui::ViewControllerPtr& screen) const {
  auto host = weakSuperVC();
  auto* nav = host ? host->navigationController() : navigationController();
  if (!nav) return;
  screen->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(screen, true);
}
