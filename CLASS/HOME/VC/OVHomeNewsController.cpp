#include "HOME/VC/OVHomeNewsController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "HOME/API/OVNewsNetwork.h"
#include "HOME/ML/OVHomeNews.h"
#include "HOME/VC/OVHomeLike.h"
#include "HOME/VW/OVAnalyzeHeader.h"
#include "HOME/VW/OVNewsCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

#include <algorithm>

void OVHomeNewsController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  pageNo = 1;
  p_setupViews();
  p_requestCategory();
  OVTradeAccountManager::shardManager().addDelegate(std::static_pointer_cast<OVHomeNewsController>(shared_from_this()));
}

void OVHomeNewsController::p_setupViews() {
  auto root = view();
  auto table = tableView();
  auto weak = foundation::weakSelf(this);
  header = OVAnalyzeHeader::init();
  header->setFilterBlock([weak](const std::string& code) {
    auto self = weak.lock();
    if (!self) return;
    self->categoryCode = code;
    self->pageNo = 1;
    self->dataSourceArray.clear();
    self->tableView()->reloadData();
    self->requestNews();
  });
  root->addSubview(header);
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(root);
    m.height().equalTo(OVAnalyzeHeader::kHeight);
  });
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  ov_registeAllWith(*table, {OVNewsCell::cellID(), OVNewsImageCell::cellID(), OVNewsBigImageCell::cellID()});
  // While empty, the list shows thumbnail rows.
  auto sample = ui::ReusableView::create<OVNewsImageCell>(ui::TableViewCellStyle::Default, OVNewsImageCell::cellID());
  const auto screen = ui::Screen::mainScreen().size();
  ui::setSkeletonRowShape(
      *table, ui::skeletonRowShapeOf(*sample, {std::min(screen.width, screen.height), OVNewsImageCell::rowHeight()}));
  table->setContentInset({OVAnalyzeHeader::kHeight, 0, 0, 0});
  // The first row starts under the chip bar, not behind it.
  table->setContentOffset({0, -OVAnalyzeHeader::kHeight});
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(self->pageNo + 1);
  });
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(1);
  });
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
  auto table = tableView();
  if (!table || !categoryCode) return;
  if (dataSourceArray.empty()) showSkeleton();
  const std::uint64_t tag = ++generation_;
  auto weak = foundation::weakSelf(this);
  OVNewsNetwork::newsListWithModelClass(
      OVModelClass::of<OVHomeNews>(), *categoryCode, std::int64_t(page), kPageSize,
      [weak, tag, page](const OVResponse& response) {
        auto self = weak.lock();
        // A newer request (another chip or page) owns the list now.
        if (!self || tag != self->generation_) return;
        ov_stopInfinite(*self->tableView());
        const std::uint64_t before = self->pageNo;
        self->pageNo = page;
        auto retry = PageLoadConfig::netErrorConfig([weak, page] {
          if (auto again = weak.lock()) again->p_requestPage(page);
        });
        self->handleResponseResult(response, nullptr, PageLoadConfig::emptyConfig(), retry);
        if (response.responseCode != 200) self->pageNo = before;
      });
}

std::shared_ptr<OVHomeNews> OVHomeNewsController::p_itemAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVHomeNews>(dataSourceArray[size_t(row)]);
}

ui::ViewPtr OVHomeNewsController::p_hostView() {
  auto host = superWeakVC.lock();
  return host ? host->view() : view();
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
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVHomeNews> weakItem = item;
  cell->setLikeBlock([weak, weakItem](const OVNewsCell::LikeCompletion& done) {
    auto self = weak.lock();
    if (!self || ov_openLoginWhenSignedOut()) return;
    if (auto record = weakItem.lock()) self->p_analyzeLike(record, done);
  });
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
