#include "HOME/VC/OVHomeTranscationController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "Foundation/WeakSelf.h"
#include "HOME/ML/OVHomeCache.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "HOME/VW/OVTranscationCell.h"
#include "HOME/VW/OVTranscationHeader.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

double statusBarHeight() { return QDLDeviceInfo::safeAreaTopAdapter(20); }

std::shared_ptr<PageLoadConfig> noDataConfig() { return PageLoadConfig::emptyConfigWithTip(OVLocalizedString("Empty_Tip_NoData")); }

}  // namespace

double OVHomeTranscationController::barRatio(double offset, double headerHeight, double statusBar) {
  const double room = headerHeight - 20 - statusBar - 44;
  if (room <= 0) return offset > 0 ? 1 : 0;
  return std::clamp(offset / room, 0.0, 1.0);
}

void OVHomeTranscationController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  auto table = tableView();
  table->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setTableFooterView(std::make_shared<ui::View>());
  table->setRowHeight(OVTranscationCell::kRowHeight);
  ov_registeAllWith(*table, {OVTranscationCell::cellID()});
  // While empty, the list shows cards of the row's shape, below the header when there is one.
  auto sample = ui::ReusableView::create<OVTranscationCell>(ui::TableViewCellStyle::Default, OVTranscationCell::cellID());
  const auto screen = ui::Screen::mainScreen().size();
  auto shape = ui::skeletonRowShapeOf(*sample, {std::min(screen.width, screen.height), OVTranscationCell::kRowHeight});
  if (isHome) {
    ui::setSkeletonRowShape(*table, std::move(shape));
    return;
  }

  header = OVTranscationHeader::init();
  table->setTableHeaderView(header);
  shape.top = header->frame().size.height;
  ui::setSkeletonRowShape(*table, std::move(shape));
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(1);
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(self->pageNo + 1);
  });
  pageNo = 1;
  p_requestData();
  p_setupNavigationBar();
}

void OVHomeTranscationController::viewWillDisappear(bool animated) {
  OVApplicationCommonPagerChildViewController::viewWillDisappear(animated);
  if (isHome) return;
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void OVHomeTranscationController::p_setupNavigationBar() {
  auto root = view();
  const auto size = ui::Screen::mainScreen().size();
  const double width = std::min(size.width, size.height);
  const double top = statusBarHeight();
  navigationView = std::make_shared<ui::View>();
  navigationView->setFrame({0, 0, width, top + 44});
  navigationView->setBackgroundColor(ui::Color::whiteColor());
  navigationView->setAlpha(0);
  root->addSubview(navigationView);

  backButton = std::make_shared<ui::Button>();
  backButton->setFrame({0, top, 44, 44});
  backButton->setImage(ui::Image::named("icon_back"));
  backButton->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*backButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (auto* nav = self ? self->navigationController() : nullptr) nav->popViewController(true);
  });
  root->addSubview(backButton);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Home_Transcation_Message"));
  titleLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  titleLabel->setTextColor(ui::Color::whiteColor());
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setFrame({44, top, width - 88, 44});
  root->addSubview(titleLabel);
}

void OVHomeTranscationController::scrollViewDidScroll(ui::ScrollView& scroll) {
  if (isHome) {
    OVApplicationCommonPagerChildViewController::scrollViewDidScroll(scroll);
    return;
  }
  if (!navigationView || !header) return;
  const double ratio = barRatio(scroll.contentOffset().y, header->frame().size.height, statusBarHeight());
  const bool dark = ratio >= 0.5;
  auto arrow = ui::Image::named("icon_back");
  backButton->setImage(dark ? mx_imageTintedWithColor(arrow, ui::Color::black()) : arrow);
  titleLabel->setTextColor(dark ? ui::Color::black() : ui::Color::whiteColor());
  navigationView->setAlpha(ratio);
}

void OVHomeTranscationController::p_requestData() { p_requestPage(pageNo < 1 ? 1 : pageNo); }

void OVHomeTranscationController::p_requestPage(std::uint64_t page) {
  auto table = tableView();
  if (!table) return;
  if (dataSourceArray.empty()) showSkeleton();
  const std::uint64_t tag = ++generation_;
  auto weak = foundation::weakSelf(this);
  OVCommonNetwork::profitPostList(std::int64_t(page), kPageSize, OVModelClass::of<OVHomeProfitPost>(),
                                  [weak, tag, page](const OVResponse& response) {
                                    auto self = weak.lock();
                                    // A newer request (a refresh or another page) owns the list now.
                                    if (!self || tag != self->generation_) return;
                                    const std::uint64_t before = self->pageNo;
                                    self->pageNo = page;
                                    auto retry = PageLoadConfig::failedConfig([weak, page] {
                                      if (auto again = weak.lock()) again->p_requestPage(page);
                                    });
                                    self->handleResponseResult(response, nullptr, noDataConfig(), retry);
                                    if (response.responseCode != 200) {
                                      self->pageNo = before;
                                      return;
                                    }
                                    if (page == 1) self->p_keepFirstPageForTicker();
                                  });
}

void OVHomeTranscationController::p_keepFirstPageForTicker() {
  if (dataSourceArray.empty()) return;
  auto record = OVHomeCache::getCache();
  if (!record) return;
  std::vector<std::shared_ptr<OVHomeProfitPost>> posts;
  for (const auto& m : dataSourceArray)
    if (auto post = std::dynamic_pointer_cast<OVHomeProfitPost>(m)) posts.push_back(std::move(post));
  record->profits = std::move(posts);
  record->cache();
}

std::shared_ptr<OVHomeProfitPost> OVHomeTranscationController::p_itemAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVHomeProfitPost>(dataSourceArray[size_t(row)]);
}

std::optional<double> OVHomeTranscationController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVTranscationCell::kRowHeight;
}

ui::TableViewCellPtr OVHomeTranscationController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& path) {
  auto cell =
      std::static_pointer_cast<OVTranscationCell>(table.dequeueReusableCellWithIdentifier(OVTranscationCell::cellID(), path));
  cell->setModel(p_itemAt(path.row));
  auto weak = foundation::weakSelf(this);
  const int64_t row = path.row;
  cell->setFollowBlock([weak, row] {
    if (auto self = weak.lock()) self->p_openSymbolAt(row);
  });
  return cell;
}

void OVHomeTranscationController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  p_openSymbolAt(path.row);
}

void OVHomeTranscationController::p_openSymbolAt(int64_t row) {
  auto post = p_itemAt(row);
  if (!post) return;
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = post->symbol;
  OVMarketsUtil::pushQuotationDetailWithSymbol(symbol, post->u_isBuy() ? 0 : 1);
}
