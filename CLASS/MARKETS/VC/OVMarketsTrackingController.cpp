#include "MARKETS/VC/OVMarketsTrackingController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsTrackingNetwork.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "MARKETS/ML/OVMarketsTrackingListModel.h"
#include "MARKETS/ML/OVMarketsTrackingTypeModel.h"
#include "MARKETS/VW/OVMarketsTrackingFluctuationListCell.h"
#include "MARKETS/VW/OVMarketsTrackingHeaderView.h"
#include "MARKETS/VW/OVMarketsTrackingUpDownListCell.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

using A = ui::LayoutAttribute;

std::shared_ptr<OVMarketsTrackingListModel> trackingRowAt(const std::vector<OVModelClass::Model>& rows, int64_t row) {
  if (row < 0 || size_t(row) >= rows.size()) return nullptr;
  return std::dynamic_pointer_cast<OVMarketsTrackingListModel>(rows[size_t(row)]);
}

}  // namespace

void OVMarketsTrackingController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setType(OVMarketsTrackingManager::typeModels().front()->type);
  category.clear();

  auto root = view();
  headerView = OVMarketsTrackingHeaderView::create();
  root->addSubview(headerView);
  ui::makeConstraints(*headerView, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(root);
    headerView->heightConstraint = m.height().equalTo(OVMarketsTrackingHeaderView::kHeight).group();
  });
  auto table = tableView();
  auto header = headerView;
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(header, A::Bottom));
    m.left().right().bottom().equalTo(root);
  });
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setShowsVerticalScrollIndicator(false);
  ov_registeAllWith(*table, {"OVMarketsTrackingFluctuationListCell", "OVMarketsTrackingUpDownListCell",
                             "OVMarketsTrackingContinueListCell", "OVMarketsTrackingTradeVolumeListCell",
                             "OVApplicationBaseTableViewCell"});

  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) {
      self->pageNo = 1;
      self->p_requestTrackingList();
    }
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) {
      ++self->pageNo;
      self->p_requestTrackingList();
    }
  });
  ov_enableInfinite(*table, u_type_ == 0);

  headerView->block = [weak](const std::string& type) {
    auto self = weak.lock();
    if (!self) return;
    self->setType(type);
    self->pageNo = 1;
    self->p_requestTrackingList();
  };
  headerView->categoryBlock = [weak](const std::string& code) {
    auto self = weak.lock();
    if (!self) return;
    self->category = code;
    self->p_requestTrackingList();
  };

  p_requestCategoryList();

  auto& center = foundation::NotificationCenter::defaultCenter();
  keepObservation(center.addObserver(kMarketFluctuationShowNotification, [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->headerView->handleMarketVolatilityDotHidden(false);
  }));
  keepObservation(center.addObserver(kMarketFluctuationHideNotification, [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->headerView->handleMarketVolatilityDotHidden(true);
  }));
}

void OVMarketsTrackingController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  if (headerView) headerView->handleMarketVolatilityDotHidden(true);
}

void OVMarketsTrackingController::setType(std::string type) {
  type_ = std::move(type);
  u_type_ = OVMarketsTrackingManager::typeWithString(type_);
  if (auto table = tableView()) ov_enableInfinite(*table, u_type_ == 0);
}

void OVMarketsTrackingController::sg_onPageControllerIsVisableChanged(bool visable) {
  if (!isViewLoaded() || !visable) return;
  pageNo = 1;
  p_requestTrackingList();
}

void OVMarketsTrackingController::p_requestCategoryList() {
  showSkeleton();
  auto weak = foundation::weakSelf(this);
  OVMarketsTrackingNetwork::getCategoryListWithModelClass(
      OVModelClass::of<OVMarketsCategoryModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200) return;
        self->categories = response.models<OVMarketsCategoryModel>();
        self->category = self->categories.empty() ? std::string() : self->categories.front()->categoryCode;
        self->headerView->setCategoryDataSource(self->categories);
        self->pageNo = 1;
        self->p_requestTrackingList();
      });
}

void OVMarketsTrackingController::p_requestTrackingList() {
  if (pageNo < 1) pageNo = 1;
  auto weak = foundation::weakSelf(this);
  auto done = [weak](const OVResponse& response) {
    if (auto self = weak.lock()) self->handleResponseResult(response, nullptr, nullptr, nullptr);
  };
  if (type_ == "MARKET_FLUCTUATION") {
    // The dots go as soon as the timeline is asked for, whatever the answer.
    foundation::NotificationCenter::defaultCenter().post(kMarketFluctuationHideNotification);
    OVMarketsTrackingNetwork::getmarketFluctuationListWithPageNo(int64_t(pageNo), kPageSize,
                                                                 OVModelClass::of<OVMarketsTrackingListModel>(), done);
    return;
  }
  const bool byCategory = type_ == "RISE_TOP" || type_ == "FALL_TOP";
  OVMarketsTrackingNetwork::getAIListWithType(type_, byCategory ? category : std::string(),
                                              OVModelClass::of<OVMarketsTrackingListModel>(), done);
}

std::optional<double> OVMarketsTrackingController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  switch (u_type_) {
    case 0:
      return OVMarketsTrackingFluctuationListCell::rowHeight();
    case 1:
    case 2:
    case 3:
    case 4:
      return OVMarketsTrackingUpDownListCell::rowHeight();
    default:
      return OVApplicationBaseTableViewCell::rowHeight();
  }
}

ui::TableViewCellPtr OVMarketsTrackingController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto model = trackingRowAt(dataSourceArray, path.row);
  switch (u_type_) {
    case 0: {
      auto cell = std::static_pointer_cast<OVMarketsTrackingFluctuationListCell>(
          table.dequeueReusableCellWithIdentifier("OVMarketsTrackingFluctuationListCell", path));
      cell->setModel(model);
      cell->handleTopLine(path.row > 0);
      cell->handleBottomLine(path.row + 1 < int64_t(dataSourceArray.size()));
      return cell;
    }
    case 1:
    case 2:
    case 3:
    case 4: {
      const char* id = u_type_ == 3   ? "OVMarketsTrackingTradeVolumeListCell"
                       : u_type_ == 4 ? "OVMarketsTrackingContinueListCell"
                                      : "OVMarketsTrackingUpDownListCell";
      auto cell = std::static_pointer_cast<OVMarketsTrackingUpDownListCell>(table.dequeueReusableCellWithIdentifier(id, path));
      cell->setModel(model);
      return cell;
    }
    default:
      return table.dequeueReusableCellWithIdentifier("OVApplicationBaseTableViewCell", path);
  }
}

void OVMarketsTrackingController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  auto model = trackingRowAt(dataSourceArray, path.row);
  if (!model || model->symbol.empty()) return;
  OVMarketsUtil::pushQuotationDetailWithParams({{"symbolCode", model->symbol}});
}
