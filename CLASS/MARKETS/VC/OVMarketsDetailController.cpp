#include "MARKETS/VC/OVMarketsDetailController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKLineTypeModel.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VC/OVHomeAnalyzeController.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VC/OVMarketsLandscapeDetailController.h"
#include "MARKETS/VW/OVAskBidChooseProgress.h"
#include "MARKETS/VW/OVMarketsDetailEmotionView.h"
#include "MARKETS/VW/OVMarketsDetailOperationView.h"
#include "MARKETS/VW/OVMarketsDetailVipView.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/Dispatch.h"
#include "INVITE/API/OVApplicationInviteNetService.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsShareView.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/PagerView.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <cstdlib>

void OVMarketsDetailController::viewDidLoad() {
  OVBaseMarketsDetailController::viewDidLoad();
  getMTSymbolInfoOnCompletionBlock(nullptr);
  OVTradeAccountManager::shardManager().addDelegate(
      std::static_pointer_cast<OVMarketsDetailController>(shared_from_this()));
}

OVMarketsDetailController::~OVMarketsDetailController() = default;

void OVMarketsDetailController::onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>&) {
  getMTSymbolInfoWithLoading(false, nullptr);
}

void OVMarketsDetailController::shareAction() {
  auto weak = foundation::weakSelf(this);
  OVApplicationInviteNetService::fetchInviteAddressForShare(shared_from_this(), [weak](const std::string& link) {
    if (auto self = weak.lock()) self->shareWithInviteUrl(link);
  });
}

void OVMarketsDetailController::shareWithInviteUrl(const std::string& inviteUrl) {
  auto pager = weakSuperVC.lock();
  if (!pager || !pager->pager) return;
  tableView()->setContentOffset({0, 0});
  pager->pager->mainTableView()->setContentOffset({0, 0});
  pager->selectTab(0);
  auto weak = foundation::weakSelf(this);
  dispatch::main().after(kSnapshotDelay, [weak, inviteUrl] {
    auto self = weak.lock();
    auto screen = self ? self->weakSuperVC.lock() : nullptr;
    if (!screen || !screen->pager) return;
    auto& pager = *screen->pager;
    pager.layoutIfNeeded();
    if (pager.bounds().isEmpty()) return;
    double height = screen->header ? screen->header->frame().height() : 0;
    if (screen->categoryView) height += screen->categoryView->frame().height();
    if (self->chartContentView) height += self->chartContentView->frame().height();
    if (self->emotionPriceView && self->emotionPriceView->emotionView)
      height += self->emotionPriceView->emotionView->frame().height();
    // Only the top of the pager is drawn, never past its bounds: the rest of it is never a picture.
    // Kept as PNG bytes, which the poster draws from in strips: its bitmap would be the largest
    // thing alive while the poster shows.
    const ui::Rect bounds = pager.bounds();
    const ui::Rect crop{bounds.origin, {std::min(OVBasePopup::shorterScreenSide(), bounds.width()), std::min(height, bounds.height())}};
    auto poster = OVMarketsShareView::viewWithImage(ui::screenshotWithRectAsPng(pager, crop), self->symbolInfo(), inviteUrl);
    ov_showShareWithSnapView(*self, poster);
  });
}

const std::shared_ptr<ui::Button>& OVMarketsDetailController::fullScreenButton() {
  if (!fullScreenButton_) {
    fullScreenButton_ = std::make_shared<ui::Button>();
    fullScreenButton_->setImage(ui::Image::named("icon_quotation_fullscreen"));
    fullScreenButton_->setAccessibilityLabel(OVLocalizedString("Btn_Full_Screen"));
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*fullScreenButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto s = weak.lock()) s->p_onHorizonAction();
    });
  }
  return fullScreenButton_;
}

void OVMarketsDetailController::p_setupViews() {
  p_setupChartContentView();
  auto table = tableView();
  table->setShowsVerticalScrollIndicator(false);
  table->setContentInset({0, 0, QDLDeviceInfo::safeAreaBottomAdapter(116), 0});
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    auto s = weak.lock();
    if (!s) return;
    s->getMTSymbolInfoWithLoading(false, [weak] {
      if (auto page = weak.lock()) ov_stopPullDown(*page->tableView());
    });
  });
}

void OVMarketsDetailController::p_setupChartContentView() {
  auto periods = OVKLineTypeModel::defaultLineTypeArray();
  periods.insert(periods.begin(), OVKLineTypeModel::timeTypeModel());
  const double height = 370.0 / 375.0 * OVBasePopup::shorterScreenSide();
  auto chart = OVChartContainerView::initWithFrame({{0, 0}, {view()->bounds().size.width, height}}, periods, 2);
  chartContentView = chart;
  auto weak = foundation::weakSelf(this);
  chart->itemClickedBlock = [weak](OVChartContainerView&, const OVKLineTypeModel& period) {
    if (auto s = weak.lock()) s->updateKline(period.code, 0);
  };
  chart->eventBlock = [weak](OVChartContainerView&, int64_t event) {
    if (event != 1) return;
    if (auto s = weak.lock()) s->p_onHorizonAction();
  };
  auto indicator = indicatorView();
  indicator->setHidden(true);
  chart->addSubview(indicator);
  indicator->setCenter({chart->bounds().size.width / 2, chart->bounds().size.height / 2});
  if (const auto& selected = chart->timeView()->selectedTimeViewModel()) updateKline(selected->code, 0);
  auto button = fullScreenButton();
  chart->addSubview(button);
  button->setFrame({{chart->bounds().size.width - 10 - 25, 65}, {25, 25}});
  auto header = std::make_shared<ui::View>(chart->bounds());
  header->addSubview(chart);
  tableView()->setTableHeaderView(header);
  emotionPriceView = OVMarketsDetailEmotionPriceView::init();
  tableView()->setTableFooterView(emotionPriceView);
}

void OVMarketsDetailController::startPageLoading() {
  if (auto pager = weakSuperVC.lock()) ov_displayPageLoadingView(pager->view());
}

void OVMarketsDetailController::stopPageLoading() {
  if (auto pager = weakSuperVC.lock()) ov_dismissPageLoadingView(pager->view());
}

void OVMarketsDetailController::onSymbolAskBidDidChanged() {
  auto pager = weakSuperVC.lock();
  if (!pager) return;
  pager->handleHeader();
  if (pager->operationView) pager->operationView->updateSymbol(symbolModel());
  if (pager->vipView && symbolModel())
    pager->vipView->updateSpread(symbolModel()->u_spread(), symbolDetailNewModel ? symbolDetailNewModel->priceDiff : "");
}

void OVMarketsDetailController::onSymbolDetailChanged() {
  if (auto pager = weakSuperVC.lock()) pager->handleHeader();
  auto detail = symbolDetailModel();
  if (!detail) return;
  if (emotionPriceView && emotionPriceView->emotionView && emotionPriceView->emotionView->progressView)
    emotionPriceView->emotionView->progressView->updateWithBidRate(float(std::atof(detail->sell.c_str()) / 100),
                                                                   float(std::atof(detail->buy.c_str()) / 100));
  if (chartContentView) chartContentView->setPreClosePrice(detail->c);
}

void OVMarketsDetailController::onSymbolInfoChanged() {
  auto info = symbolInfo();
  if (info && chartContentView) chartContentView->setQuotationDecimalPlaces(info->priceScale);
  if (info && symbolModel()) {
    symbolModel()->priceScale = int32_t(info->priceScale);
    symbolModel()->tickSize = info->tickSize;
    symbolModel()->tradeOpen = info->tradeOpen;
  }
  auto pager = weakSuperVC.lock();
  if (pager && pager->operationView) pager->operationView->updateSymbol(symbolModel());
  if (pager) pager->updateHeader();
  if (pager && pager->analyze && symbolModel()) pager->analyze->setSymbolCode(symbolModel()->symbolCode);
  if (emotionPriceView) emotionPriceView->setModel(symbolDetailNewModel);
  if (pager) {
    pager->handleHeader();
    pager->updatePosition();
  }
}

void OVMarketsDetailController::resetSymbolCode(const std::string& code, const std::string& desc,
                                                const std::string& lineTypeCode) {
  OVBaseMarketsDetailController::resetSymbolCode(code, desc, lineTypeCode);
  if (auto pager = weakSuperVC.lock(); pager && pager->watchButton)
    pager->watchButton->setSelected(OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(code));
  getMTSymbolInfoOnCompletionBlock(nullptr);
}

void OVMarketsDetailController::p_onHorizonAction() {
  auto pager = weakSuperVC.lock();
  if (!symbolModel() || !pager) return;
  auto landscape = std::make_shared<OVMarketsLandscapeDetailController>(*symbolModel(), chartContentView);
  auto weakSelf = foundation::weakSelf(this);
  std::weak_ptr<OVMarketsLandscapeDetailController> weakLandscape = landscape;
  landscape->setOnCloseBlock([weakSelf, weakLandscape] {
    auto self = weakSelf.lock();
    auto other = weakLandscape.lock();
    if (!self || !other || !other->symbolModel()) return;
    const auto& symbol = *other->symbolModel();
    if (self->symbolModel() && symbol.symbolCode != self->symbolModel()->symbolCode)
      self->resetSymbolCode(symbol.symbolCode, symbol.desc, "");
    std::string code;
    if (other->chartContentView)
      if (const auto& sel = other->chartContentView->timeView()->selectedTimeViewModel()) code = sel->code;
    if (!self->chartContentView) return;
    const auto& mine = self->chartContentView->timeView()->selectedTimeViewModel();
    if (!code.empty() && (!mine || mine->code != code)) {
      self->chartContentView->timeView()->changeQrnKLineViewsTimeModeOfTheCode(code);
      self->updateKline(code, 0);
    }
  });
  landscape->setWeakPager(pager);
  landscape->setHidesBottomBarWhenPushed(true);
  landscape->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  pager->presentViewController(landscape, true);
}
