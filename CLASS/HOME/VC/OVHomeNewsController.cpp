#include "HOME/VC/OVHomeNewsController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "HOME/API/OVNewsNetwork.h"
#include "HOME/ML/OVHomeNews.h"
#include "HOME/VW/OVAnalyzeHeader.h"
#include "HOME/VW/OVNewsCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

#include <algorithm>

void OVHomeNewsController::viewDidLoad() {
  OVHomeFeedListController::viewDidLoad();
  pageNo = 1;
  p_setupViews();
  p_requestCategory();
  OVTradeAccountManager::shardManager().addDelegate(std::static_pointer_cast<OVHomeNewsController>(shared_from_this()));
}

void OVHomeNewsController::p_setupViews() {
  auto table = tableView();
  auto weak = foundation::weakSelf(this);
  p_addChipHeader([weak](const std::string& code) {
    if (auto self = weak.lock()) self->categoryCode = code;
  });
  ov_registeAllWith(*table, {OVNewsCell::cellID(), OVNewsImageCell::cellID(), OVNewsBigImageCell::cellID()});
  // While empty, the list shows thumbnail rows.
  auto sample = ui::ReusableView::create<OVNewsImageCell>(ui::TableViewCellStyle::Default, OVNewsImageCell::cellID());
  const auto screen = ui::Screen::mainScreen().size();
  ui::setSkeletonRowShape(
      *table, ui::skeletonRowShapeOf(*sample, {std::min(screen.width, screen.height), OVNewsImageCell::rowHeight()}));
  p_setupFeedTable(OVAnalyzeHeader::kHeight);
}

void OVHomeNewsController::p_requestCategory() {
  auto weak = foundation::weakSelf(this);
  OVNewsNetwork::newsCategoryWithCompletionBlock([weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode != 200) {
      ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
                              if (auto again = weak.lock()) again->p_requestCategory();
                            }));
      return;
    }
    auto all = std::make_shared<OVMarketsCategoryModel>();
    all->categoryName = OVLocalizedString("Home_Genius_Filter_All");
    std::vector<std::shared_ptr<OVMarketsCategoryModel>> chips{all};
    if (const auto* rows = std::get_if<OVModelClass::Models>(&response.responseModels))
      for (const auto& m : *rows)
        if (auto chip = std::dynamic_pointer_cast<OVMarketsCategoryModel>(m)) chips.push_back(std::move(chip));
    self->header->setDatas(chips);
    self->categoryCode = chips.front()->categoryCode;
    self->pageNo = 1;
    self->requestNews();
  });
}

void OVHomeNewsController::requestNews() { p_requestPage(pageNo < 1 ? 1 : pageNo); }

void OVHomeNewsController::p_requestPage(std::uint64_t page) {
  if (!tableView() || !categoryCode) return;
  OVNewsNetwork::newsListWithModelClass(OVModelClass::of<OVHomeNews>(), *categoryCode, std::int64_t(page), kPageSize,
                                        p_pageCompletion(page));
}

std::shared_ptr<OVHomeNews> OVHomeNewsController::p_itemAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVHomeNews>(dataSourceArray[size_t(row)]);
}

std::optional<double> OVHomeNewsController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  auto item = p_itemAt(path.row);
  if (item && !item->thumbnail.empty() && path.row == 0) return OVNewsBigImageCell::rowHeight();
  return OVNewsCell::rowHeight();
}

ui::TableViewCellPtr OVHomeNewsController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto item = p_itemAt(path.row);
  if (!item) return OVApplicationCommonPagerChildViewController::cellForRowAtIndexPath(table, path);
  const std::string id = item->thumbnail.empty() ? OVNewsCell::cellID()
                         : path.row == 0         ? OVNewsBigImageCell::cellID()
                                                 : OVNewsImageCell::cellID();
  auto cell = std::static_pointer_cast<OVNewsCell>(table.dequeueReusableCellWithIdentifier(id, path));
  cell->setModel(item);
  p_bindLike(*cell, item, &OVHomeNewsController::p_analyzeLike);
  return cell;
}

void OVHomeNewsController::p_analyzeLike(const std::shared_ptr<OVHomeNews>& item, const std::function<void(bool)>& done) {
  ov_sendLike(p_hostView(), item, "NEWS", done);
}

void OVHomeNewsController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  auto item = p_itemAt(path.row);
  if (!item) return;
  auto browser = OVBrowerController::initWithURL(item->jumpURL, "");
  browser->setHidesBottomBarWhenPushed(true);
  auto host = superWeakVC.lock();
  auto* nav = host ? host->navigationController() : navigationController();
  if (nav) nav->pushViewController(browser, true);
}

void OVHomeNewsController::onMTAccountManagerCurrentAccountChanged() {
  if (!isViewLoaded() || !categoryCode) return;
  pageNo = 1;
  requestNews();
}
