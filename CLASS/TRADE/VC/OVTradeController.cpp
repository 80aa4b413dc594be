#include "TRADE/VC/OVTradeController.h"

#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+Snapshot.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VC/OVTradeHistoryController.h"
#include "TRADE/VC/OVTradePendingController.h"
#include "TRADE/VC/OVTradePositionController.h"
#include "TRADE/VW/OVTradeCapitalCard.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <cmath>

namespace {

double shortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

constexpr double kCoverStrip = 16;

}  // namespace

void OVTradeController::viewDidLoad() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLoad();
  if (auto* stack = navigationController()) stack->setNavigationBarHidden(true);
  onInitContentView();
  OVTradeAccountManager::shardManager().addDelegate(std::dynamic_pointer_cast<OVTradeAccountManagerProtocol>(shared_from_this()));
}

void OVTradeController::viewDidAppear(bool animated) {
  OVApplicationCommonPagerListRefreshViewController::viewDidAppear(animated);
  // Laid out before its tab bar was shown (a new root after logging in, a route), the lists would
  // still run under the bar: shown now, they end above it.
  view()->setNeedsLayout();
  OVTradeAccountManager::shardManager().syncOpenInfoAndAccountList();
}

void OVTradeController::handlePagerDatas() {
  if (!chidleArray.empty()) return;
  titleArray = {OVLocalizedString("Trade_Position"), OVLocalizedString("Trade_Pending"),
                OVLocalizedString("Trade_Phistory")};
  auto positions = std::make_shared<OVTradePositionController>();
  positions->setWeakSuperVC(shared_from_this());
  chidleArray = {positions, std::make_shared<OVTradePendingController>(), std::make_shared<OVTradeHistoryController>()};
}

void OVTradeController::setupHeader() {
  capitalCard = OVTradeCapitalCard::create();
  header = capitalCard;
}

void OVTradeController::onInitContentView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = shortSide();

  // The card's bottom strip behind the bar's rounded top corners.
  capitalCard->layoutIfNeeded();
  const double h = capitalCard->frame().height();
  if (auto strip = mx_screenshotWithRect(*capitalCard, {{0, h - kCoverStrip}, {capitalCard->frame().width(), kCoverStrip}})) {
    auto snapshot = std::make_shared<ui::ImageView>(strip->resizableWithCapInsets({0, 0, 0, 0}));
    snapshot->setFrame({{0, 0}, {w, kCoverStrip}});
    categoryView->insertSubview(snapshot, 0);
  }
  categoryView->setFrame({{0, 0}, {w, kTitleBarHeight}});
  categoryView->setBackgroundColor(theme.titleColor);
  categoryView->layoutIfNeeded();
  mx_addRoundedCorners(*categoryView->collectionView(), 1 | 2, {16, 16}, {{0, 0}, {w, kTitleBarHeight}});
  categoryView->collectionBackgroundColor = theme.backgroundColor_new;
  categoryView->titleSelectedColor = theme.titleColor;
  categoryView->indicator = ui::PagingTitleBar::Indicator{theme.titleColor, 22, 3, 10};
  categoryView->reloadData();
  line->setHidden(true);
  pager->pinSectionHeaderVerticalOffset = std::floor(QDLDeviceInfo::safeAreaTopAdapter(20));
  pager->reloadData();

  openLiveButton = std::make_shared<ui::Button>();
  openLiveButton->setTitle(OVLocalizedString("Open_LiveName"));
  // The brand yellow itself reads on the bar's near-black; its darkened text tone is for light grounds.
  openLiveButton->setTitleColor(theme.mainColor);
  openLiveButton->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  openLiveButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_in"), theme.mainColor));
  openLiveButton->setBackgroundColor(theme.titleColor);
  // The title and image sizes the spacing is worked from need a button of its final size.
  openLiveButton->setFrame({{0, 0}, {w, kOpenLiveHeight}});
  mx_horizontalCenterTitleAndImage(*openLiveButton, 4);
  std::weak_ptr<ui::ViewController> weak = weak_from_this();
  openLiveButton->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(self->navigationController());
      },
      ui::ControlEventTouchUpInside);
  view()->addSubview(openLiveButton);
  ui::makeConstraints(*openLiveButton, [&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(0);
    make.size().equalTo(ui::Size{w, kOpenLiveHeight});
  });
}

void OVTradeController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLayoutSubviews();
  const double bottom = safeAreaInsets().bottom;
  const ui::Rect bounds = view()->bounds();
  const ui::Rect lists{bounds.origin, {bounds.width(), std::max(0.0, bounds.height() - bottom)}};
  if (pager && pager->frame() != lists) pager->setFrame(lists);
  if (openLiveButton && bottom != openLiveBottom_) {
    openLiveBottom_ = bottom;
    const double w = shortSide();
    ui::remakeConstraints(*openLiveButton, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(0);
      make.bottom().equalTo(-bottom);
      make.size().equalTo(ui::Size{w, kOpenLiveHeight});
    });
  }
}

int64_t OVTradeController::selectedIndex() const { return pager ? pager->listContainerView()->currentIndex() : 0; }

void OVTradeController::selectTab(int64_t index) {
  const int64_t before = selectedIndex();
  OVApplicationCommonPagerListRefreshViewController::selectTab(index);
  // A page newly shown has loaded as it appeared; one already shown is asked here, so each
  // selection loads once.
  if (index < 0 || index > 1 || size_t(index) >= chidleArray.size() || before != index) return;
  if (auto page = std::dynamic_pointer_cast<OVTradeStatusControllerProtocol>(chidleArray[size_t(index)]))
    page->loadListData();
}

void OVTradeController::pagerViewMainTableViewDidScroll(ui::PagerView&, ui::ScrollView& mainTable) {
  if (!capitalCard) return;
  const double threshold = capitalCard->frame().height() - QDLDeviceInfo::safeAreaTopAdapter(20) - 20;
  if (mainTable.contentOffset().y <= threshold) capitalCard->hideBottomCover();
  else capitalCard->showBottomCover();
}

void OVTradeController::onMTAccountManagerOpenAccountStatusChanged() {
  if (openLiveButton) openLiveButton->setHidden(OVTradeAccountManager::shardManager().status() == 2);
}
