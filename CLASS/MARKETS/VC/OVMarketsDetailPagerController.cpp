#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "CATEGORY/NSDate+Display.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/VC/OVMasterFollowController.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VC/OVHomeAnalyzeController.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VW/OVMarketsDetailDataView.h"
#include "MARKETS/VW/OVMarketsDetailOperationView.h"
#include "MARKETS/VW/OVMarketsDetailPositionView.h"
#include "MARKETS/VW/OVMarketsDetailVipView.h"
#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"
#include "FLOATING/MANAGER/OVSuspendBallManager.h"
#include "FLOATING/ML/OVSuspendBallModel.h"
#include "FLOATING/VW/OVSuspendBallView.h"
#include "MARKETS/VC/OVMarketsWarningController.h"
#include "MARKETS/VW/OVMarketsChangeView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Views/PagerView.h"
#include "UIKit/Views/PagingTitleBar.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int64_t kChangeIconTag = 34;
// What the bar's three right items, its edge margins and the gaps beside them take of its width,
// with room enough between the icons for a whole touch target each: on a narrow phone the
// symbol's title area gives way rather than crowd them.
constexpr double kRoomBesideTitle = 150;
constexpr double kWidestTitleItem = 200;

// Bar items drawn in their own colours, not the bar's tint.
ui::ImagePtr originalImage(const char* name) {
  auto image = ui::Image::named(name);
  return image ? image->withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal) : nullptr;
}

}  // namespace

std::shared_ptr<OVMarketsDetailPagerController> OVMarketsDetailPagerController::instanceWithParms(
    const boost::json::object& parms) {
  return std::make_shared<OVMarketsDetailPagerController>(parms);
}

OVMarketsDetailPagerController::OVMarketsDetailPagerController(const boost::json::object& parms)
    : chart(OVMarketsDetailController::instanceWithParms(parms)) {}

OVMarketsDetailPagerController::~OVMarketsDetailPagerController() {
  if (changeView) changeView->removeFromSuperview();
}

std::shared_ptr<OVMarketsSymbolModel> OVMarketsDetailPagerController::symbolModel() const {
  return chart->symbolModel();
}

void OVMarketsDetailPagerController::handlePagerDatas() {
  auto self = std::static_pointer_cast<OVMarketsDetailPagerController>(shared_from_this());
  const auto& symbol = chart->symbolModel();
  follow = std::make_shared<OVMasterFollowController>();
  follow->setWeakSuperVC(self);
  follow->quotationFlag = true;
  follow->setSymbolCode(symbol ? symbol->symbolCode : "");
  analyze = std::make_shared<OVHomeAnalyzeController>();
  analyze->superWeakVC = self;
  analyze->quotationFlag = true;
  analyze->setSymbolCode(symbol ? symbol->symbolCode : "");
  titleArray = {OVLocalizedString("Market_Detail_Chart"), OVLocalizedString("Home_Genius_Follow"),
                OVLocalizedString("Home_Market_Analysize")};
  chidleArray = {chart, follow, analyze};
}

void OVMarketsDetailPagerController::viewDidLoad() {
  // The chart page calls back into this screen from its first load on.
  chart->weakSuperVC = std::static_pointer_cast<OVMarketsDetailPagerController>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
      kSubmitOrderSuccessNotification, [weak](const foundation::Notification& n) {
        if (auto s = weak.lock()) s->p_reload(n);
      }));
  OVApplicationCommonPagerListRefreshViewController::viewDidLoad();
  p_configLeftItemView();
  p_configRightItemView();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (categoryView) {
    categoryView->setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), 52}});
    categoryView->setBackgroundColor(theme.backgroundColor);
    categoryView->titleSelectedColor = theme.titleColor;
    categoryView->collectionBackgroundColor = theme.backgroundColor;
    categoryView->indicator = ui::PagingTitleBar::Indicator{theme.titleColor, 22, 3, 10};
    categoryView->reloadData();
  }
  if (pager) pager->pinSectionHeaderVerticalOffset = kHoverOffset;
  p_setupOperationView();
  p_setupChangeView();
}

void OVMarketsDetailPagerController::pagerViewMainTableViewDidScroll(ui::PagerView&, ui::ScrollView& mainTableView) {
  if (dataView) dataView->handleHover(mainTableView.contentOffset().y >= dataView->frame().height() - kHoverOffset);
}

void OVMarketsDetailPagerController::viewDidAppear(bool animated) {
  OVApplicationCommonPagerListRefreshViewController::viewDidAppear(animated);
  ZUDNewNewbieController::presentOnFirstAppearance(*this);
  p_removeFloatingTargetsBelow();
  OVSuspendBallManager::sharedManager().showAllHiddenSuspendBallViews();
}

void OVMarketsDetailPagerController::p_removeFloatingTargetsBelow() {
  auto* nav = navigationController();
  if (!nav) return;
  auto stack = nav->viewControllers();
  const auto& windows = OVSuspendBallManager::sharedManager().floatingWindowViews;
  for (const auto& screen : nav->viewControllers()) {
    if (screen.get() == this) continue;
    const bool kept = std::any_of(windows.begin(), windows.end(), [&](const auto& w) {
      return w->viewModel && w->viewModel->targetViewController == screen;
    });
    if (!kept) continue;
    stack.erase(std::remove(stack.begin(), stack.end(), screen), stack.end());
    nav->setViewControllers(stack, false);
  }
}

void OVMarketsDetailPagerController::viewDidDisappear(bool animated) {
  OVApplicationCommonPagerListRefreshViewController::viewDidDisappear(animated);
  if (navigationController() && navigationController()->topViewController()) return;
  if (auto top = OVRouter::currentViewController(); top && top->navigationController())
    top->navigationController()->setDelegate({});
  OVSuspendBallManager::sharedManager().showAllHiddenSuspendBallViews();
}

void OVMarketsDetailPagerController::p_setupChangeView() {
  const auto& symbol = chart->symbolModel();
  auto weak = foundation::weakSelf(this);
  changeView = OVMarketsChangeView::viewWithSymbolCode(symbol ? symbol->symbolCode : "", false,
                                                       [weak](const std::shared_ptr<OVMarketsSymbolModel>& picked) {
                                                         auto s = weak.lock();
                                                         if (s && picked) s->reset(*picked);
                                                       });
}

void OVMarketsDetailPagerController::p_selectSymbolAction() {
  auto* nav = navigationController();
  if (!changeView || !nav) return;
  // The screen may have moved to another stack since the last opening.
  nav->addOverlayView(changeView);
  changeView->setFrame(nav->view()->bounds());
  const auto& symbol = chart->symbolModel();
  changeView->show(symbol ? symbol->symbolCode : "");
}

void OVMarketsDetailPagerController::p_onBackAction() {
  auto* nav = navigationController();
  if (!nav) return;
  auto& manager = OVSuspendBallManager::sharedManager();
  const auto& symbol = chart->symbolModel();
  const std::string code = symbol ? symbol->symbolCode : "";
  if (manager.judgeHasSymbolWithCode(code)) {
    auto window = manager.floatingWindowViewWithSymbolCode(code);
    if (!window || (window->viewModel && window->viewModel->targetViewController.get() == this)) {
      manager.popAnimation(*nav);
      return;
    }
  }
  nav->popViewController(true);
}

void OVMarketsDetailPagerController::p_onWarningAction() {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), nullptr);
    return;
  }
  auto* nav = navigationController();
  if (!symbolModel() || !nav) return;
  auto alerts = std::make_shared<OVMarketsWarningController>();
  alerts->setModel(symbolModel());
  nav->pushViewController(alerts, true);
}

void OVMarketsDetailPagerController::p_configLeftItemView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double itemWidth = std::min(kWidestTitleItem, ui::Screen::mainScreen().size().width - kRoomBesideTitle);
  auto item = std::make_shared<ui::View>(ui::Rect{{0, 0}, {itemWidth, 44}});
  auto back = std::make_shared<ui::Button>();
  back->setImage(ui::Image::named("icon_back"));
  back->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  back->setFrame({{-10, 0}, {22, 44}});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*back, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_onBackAction();
  });
  item->addSubview(back);
  auto area = std::make_shared<ui::View>(ui::Rect{{22, 0}, {itemWidth - 22, 44}});
  auto separator = std::make_shared<ui::View>(ui::Rect(0, 15, theme.separatorHeight, 14));
  separator->setBackgroundColor(ui::Color::hexOr("D8D8D8", theme.separatorColor));
  area->addSubview(separator);
  const auto& symbol = chart->symbolModel();
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setText(symbol ? symbol->symbolCode : "");
  titleLabel->setFrame({{10, 5}, {150, 20}});
  area->addSubview(titleLabel);
  descpritionLabel = std::make_shared<ui::Label>();
  descpritionLabel->setFont(ui::Font::systemFont(11));
  descpritionLabel->setTextColor(theme.subTitleColor_new_lighter);
  descpritionLabel->setText(symbol ? symbol->desc : "");
  descpritionLabel->setFrame({{10, 24}, {itemWidth - 32, 15}});
  area->addSubview(descpritionLabel);
  auto change = std::make_shared<ui::ImageView>(ui::Image::named("icon_change"));
  change->setTag(kChangeIconTag);
  area->addSubview(change);
  p_placeChangeIcon();
  area->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto s = weak.lock()) s->p_selectSymbolAction();
  }));
  item->addSubview(area);
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(item));
}

void OVMarketsDetailPagerController::p_placeChangeIcon() {
  auto area = titleLabel ? titleLabel->superview() : nullptr;
  auto icon = area ? area->viewWithTag(kChangeIconTag) : nullptr;
  if (!icon) return;
  // 8 right of the code, on its centre line, never past the tap area.
  const double maxTitle = area->frame().width() - 10 - 8 - 14;
  const double titleWidth = std::min(titleLabel->sizeThatFits({maxTitle, 20}).width, maxTitle);
  titleLabel->setFrame({{10, 5}, {titleWidth, 20}});
  icon->setFrame({{10 + titleWidth + 8, 5 + 10 - 7}, {14, 14}});
}

void OVMarketsDetailPagerController::p_configRightItemView() {
  watchButton = std::make_shared<ui::Button>();
  watchButton->setImage(ui::Image::named("icon_add_star"), ui::ControlStateNormal);
  watchButton->setImage(ui::Image::named("icon_minus_star"), ui::ControlStateSelected);
  watchButton->setFrame({{0, 0}, {30, 44}});
  watchButton->setAccessibilityLabel(OVLocalizedString("Market_WatchList"));
  const auto& symbol = chart->symbolModel();
  watchButton->setSelected(symbol && OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(symbol->symbolCode));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*watchButton, ui::ControlEventTouchUpInside, [weak](ui::Button& b) {
    if (auto s = weak.lock()) s->p_onWatchAction(b);
  });
  auto more = std::make_shared<ui::BarButtonItem>(originalImage("icon_more"), [weak](ui::BarButtonItem&) {
    if (auto s = weak.lock()) s->chart->onMoreAction();
  });
  auto warning = std::make_shared<ui::BarButtonItem>(originalImage("icon_quotation_warning"), [weak](ui::BarButtonItem&) {
    if (auto s = weak.lock()) s->p_onWarningAction();
  });
  more->setAccessibilityLabel(OVLocalizedString("Deal_Other"));
  warning->setAccessibilityLabel(OVLocalizedString("Deal_Warning"));
  navigationItem()->setRightBarButtonItems({more, std::make_shared<ui::BarButtonItem>(watchButton), warning});
}

void OVMarketsDetailPagerController::p_setupOperationView() {
  operationView = OVMarketsDetailOperationView::init();
  operationView->setWeakSuperVC(std::static_pointer_cast<OVMarketsDetailPagerController>(shared_from_this()));
  view()->addSubview(operationView);
  p_layoutPanels();
}

void OVMarketsDetailPagerController::p_onWatchAction(ui::Button& sender) {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), shared_from_this());
    return;
  }
  const auto& symbol = chart->symbolModel();
  if (!symbol) return;
  auto& markets = OVMarketsManager::sharedInstance();
  // The star shows what the store holds, now and after its answer: an unknown code stays unwatched.
  auto weak = foundation::weakSelf(this);
  const std::string code = symbol->symbolCode;
  auto follow = [weak, code](bool) {
    auto s = weak.lock();
    if (s && s->watchButton) s->watchButton->setSelected(OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(code));
  };
  if (sender.isSelected())
    markets.removeWatch(code, follow);
  else
    markets.addWatch(code, follow);
  sender.setSelected(markets.isWatchedWithSymbolCode(code));
}

void OVMarketsDetailPagerController::handleHeader() {
  auto payload = chart->symbolDetailNewModel;
  if (!payload) return;
  const auto shareOf = [](const std::shared_ptr<OVMarketsSymbolDetailNewModel>& m) {
    return m && m->symbolTradeDetailsDTO && m->symbolTradeDetailsDTO->u_share();
  };
  if (dataView && shareOf(dataView->model) == shareOf(payload)) {
    dataView->updateDetail(payload->symbolTradeDetailsDTO);
    updateHeader();
    return;
  }
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = OVBasePopup::shorterScreenSide();
  auto box = std::make_shared<ui::View>();
  box->setBackgroundColor(theme.backgroundColor);
  double y = 0;
  if (payload->symbolTradeInfoDTO && !payload->symbolTradeInfoDTO->tradeOpen) {
    auto closed = std::make_shared<ui::Label>();
    // An unknown next opening (0) is left out rather than shown as 1970.
    const int64_t next = payload->symbolTradeInfoDTO->nextOpenTime;
    std::string text = OVLocalizedString("Deal_ISClosed");
    if (next > 0)
      text += ", " + OVLocalizedString("Quotation_NextOpenTime") + ": " + ov_dateTextFromMilliseconds(double(next), OVDateShown::dayAndTime);
    closed->setText(text);
    closed->setTextAlignment(ui::TextAlignment::Center);
    closed->setFont(ui::Font::systemFont(11));
    closed->setTextColor(theme.titleColor_new);
    closed->setBackgroundColor(ui::Color::hexOr("EEF1FA", theme.backgroundColor));
    closed->setFrame({{0, 0}, {W, kClosedLineHeight}});
    box->addSubview(closed);
    y = kClosedLineHeight;
  }
  dataView = OVMarketsDetailDataView::viewWithModel(payload);
  dataView->setFrame({{0, y}, dataView->frame().size});
  box->addSubview(dataView);
  box->setFrame({{0, 0}, {W, y + dataView->frame().height()}});
  header = box;
  if (pager) pager->reloadData();
  updateHeader();
}

void OVMarketsDetailPagerController::updateHeader() {
  if (dataView) dataView->updateSymbol(chart->symbolModel());
}

bool OVMarketsDetailPagerController::p_vipBannerHidden(const OVMarketsSymbolDetailNewModel& payload) {
  auto& customers = OVCustomerManager::sharedManager();
  if (!customers.isLogin() || OVTradeAccountManager::shardManager().status() != 2) return true;
  if (auto user = customers.user(); user && (user->vip || user->u_trail())) return true;
  if (!(std::atof(payload.priceDiff.c_str()) > 0)) return true;
  return OVMarketsDetailVipView::closedRecentlyByCurrentUser();
}

void OVMarketsDetailPagerController::updatePosition() {
  auto payload = chart->symbolDetailNewModel;
  if (!payload) return;
  if (descpritionLabel && descpritionLabel->text().empty() && !payload->symbolPriceList.empty())
    if (const auto* first = payload->symbolPriceList.front().if_object())
      if (const auto* d = first->if_contains("description"); d && d->is_string())
        descpritionLabel->setText(std::string(d->as_string()));
  const auto spread = chart->symbolModel() ? chart->symbolModel()->u_spread() : std::string();
  if (positionView && positionView->model && positionView->model->symbolCode == payload->symbolCode &&
      payload->u_data_count() > 0) {
    positionView->updateModel(payload);
    if (vipView) vipView->updateSpread(spread, payload->priceDiff);
    return;
  }
  for (const ui::ViewPtr& v : {ui::ViewPtr(coverView), ui::ViewPtr(vipView), ui::ViewPtr(positionView)})
    if (v) v->removeFromSuperview();
  positionView.reset();
  coverView = std::make_shared<ui::View>();
  coverView->setHidden(true);
  coverView->setBackgroundColor(ui::Color::black().withAlpha(0.6));
  auto weak = foundation::weakSelf(this);
  coverView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    auto s = weak.lock();
    if (!s || !s->positionView) return;
    s->positionView->topButton->setSelected(!s->positionView->topButton->isSelected());
    if (s->positionView->block) s->positionView->block(false);
  }));
  // The spread banner stays under the dim: unfolded positions cover the page, banner included.
  vipView = OVMarketsDetailVipView::init();
  vipView->updateSpread(spread, payload->priceDiff);
  view()->addSubview(vipView);
  view()->addSubview(coverView);
  panelOffset_ = -kPanelGap;
  if (!payload->u_tradingHoldPositionList.empty() || !payload->u_tradingPendingList.empty()) {
    positionView = OVMarketsDetailPositionView::initWithModel(payload);
    positionView->block = [weak](bool expanded) {
      if (auto s = weak.lock()) s->p_foldPositions(expanded);
    };
    view()->addSubview(positionView);
    panelOffset_ -= OVMarketsDetailPositionView::kHeaderHeight;
  }
  vipView->setHidden(p_vipBannerHidden(*payload));
  p_layoutPanels();
  if (operationView) view()->bringSubviewToFront(*operationView);
}

void OVMarketsDetailPagerController::p_foldPositions(bool expanded) {
  if (!positionView) return;
  panelOffset_ = expanded ? -kPanelGap - positionView->frame().height()
                          : -kPanelGap - OVMarketsDetailPositionView::kHeaderHeight;
  if (coverView) coverView->setHidden(!expanded);
  auto weak = foundation::weakSelf(this);
  ui::animate(kFoldSeconds, 0, ui::AnimationOptionCurveLinear, [weak] {
    if (auto s = weak.lock()) s->p_layoutPanels();
  });
}

void OVMarketsDetailPagerController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLayoutSubviews();
  p_layoutPanels();
}

void OVMarketsDetailPagerController::p_layoutPanels() {
  const auto bounds = view()->bounds();
  double barTop = bounds.height();
  if (operationView) {
    const auto size = operationView->frame().size;
    barTop = bounds.height() - size.height;
    operationView->setFrame({{0, barTop}, size});
  }
  if (coverView) coverView->setFrame(bounds);
  if (!vipView) return;
  const auto banner = vipView->frame().size;
  const double bannerBottom = barTop + panelOffset_;
  vipView->setFrame({{10, bannerBottom - banner.height}, banner});
  if (positionView) positionView->setFrame({{0, bannerBottom + kPanelGap}, positionView->frame().size});
  // The pages end above the folded panels, so the banner never lies over "Price change" or a
  // page's last rows; unfolded positions cover the pages under their dimmed backdrop instead.
  if (!pager) return;
  double pagesBottom = bounds.maxY();
  if (positionView || !vipView->isHidden()) {
    pagesBottom = barTop - kPanelGap;
    if (positionView) pagesBottom -= OVMarketsDetailPositionView::kHeaderHeight;
    if (!vipView->isHidden()) pagesBottom -= banner.height;
  }
  const ui::Rect pages{bounds.origin, {bounds.width(), std::max(0.0, pagesBottom - bounds.minY())}};
  if (pager->frame() != pages) pager->setFrame(pages);
}

void OVMarketsDetailPagerController::reset(const OVMarketsSymbolModel& symbol) {
  chart->resetSymbolCode(symbol.symbolCode, symbol.desc, "");
  if (titleLabel) titleLabel->setText(symbol.symbolCode);
  if (descpritionLabel) descpritionLabel->setText(symbol.desc);
  if (analyze) analyze->setSymbolCode(symbol.symbolCode);
  if (follow) follow->setSymbolCode(symbol.symbolCode);
  p_placeChangeIcon();
}

void OVMarketsDetailPagerController::resetSymbolCode(const std::string& code) {
  OVMarketsSymbolModel symbol;
  symbol.symbolCode = code;
  reset(symbol);
}

void OVMarketsDetailPagerController::reload() { chart->getMTSymbolInfoWithLoading(false, nullptr); }

void OVMarketsDetailPagerController::p_reload(const foundation::Notification& note) {
  std::string code;
  if (auto it = note.userInfo.find("symbolCode"); it != note.userInfo.end() && it->value().is_string())
    code = std::string(it->value().as_string());
  if (chart->symbolDetailNewModel && !code.empty() && code == chart->symbolDetailNewModel->symbolCode) reload();
}
