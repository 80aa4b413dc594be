#include "MARKETS/VC/OVMarketsLandscapeDetailController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKLineTypeModel.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VC/OVMarketsIndicatorSettingController.h"
#include "MARKETS/VW/OVMarketsChangeView.h"
#include "MARKETS/VW/OVNewLandscapeDetailHeader.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/ActivityIndicatorView.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"

#include <algorithm>

namespace {
constexpr int64_t kSettingEvent = 2;
}

OVMarketsLandscapeDetailController::OVMarketsLandscapeDetailController(
    const OVMarketsSymbolModel& symbol, const std::shared_ptr<OVChartContainerView>& chartContent)
    : OVBaseMarketsDetailController(symbol), originChartContent(chartContent) {
  if (!chartContent) return;
  if (const auto& selected = chartContent->timeView()->selectedTimeViewModel()) startCode_ = selected->code;
  openPrice_ = chartContent->openPrice();
}

void OVMarketsLandscapeDetailController::setupView() {
  OVBaseMarketsDetailController::setupView();
  // The page's list is the portrait page's; here it would lie empty under the header and the
  // chart and take the touches beside their small controls.
  tableView()->setHidden(true);
  // The position detail shows its position's open price: its symbol is fixed.
  if (auto origin = originChartContent.lock()) openPrice_ = origin->openPrice();
  canChange_ = openPrice_.empty();
  headerView = OVNewLandscapeDetailHeader::initWithCanChange(canChange_);
  auto weak = foundation::weakSelf(this);
  headerView->closeBlock = [weak] {
    if (auto s = weak.lock()) s->p_onCloseAction();
  };
  headerView->changeBlock = [weak] {
    auto s = weak.lock();
    if (s && s->changeView && s->symbolModel()) s->changeView->show(s->symbolModel()->symbolCode);
  };
  const ui::Size screen = ui::Screen::mainScreen().size();
  headerView->setFrame({{0, 0}, {std::max(screen.width, screen.height), 44}});
  view()->addSubview(headerView);
  p_setupChartContentView();
  p_setupChangeView();
}

void OVMarketsLandscapeDetailController::p_setupChartContentView() {
  auto periods = OVKLineTypeModel::defaultLineTypeArray();
  periods.insert(periods.begin(), OVKLineTypeModel::timeTypeModel());
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double longer = std::max(screen.width, screen.height), shorter = std::min(screen.width, screen.height);
  const double header = headerView->frame().size.height;
  const double left = OVNewLandscapeDetailHeader::leadingMargin(20);
  const ui::Rect frame{left, headerView->frame().maxY(),
                       longer - left - OVNewLandscapeDetailHeader::trailingMargin(0), shorter - header - 20};
  auto chart = OVChartContainerView::initWithFrame(frame, periods, 3);
  chartContentView = chart;
  view()->addSubview(chart);
  // The first tab carrying the opener's code wins: M1 opens on the time-share tab.
  if (!startCode_.empty()) chart->timeView()->changeQrnKLineViewsTimeModeOfTheCode(startCode_);
  chart->setOpenPrice(openPrice_);
  auto weak = foundation::weakSelf(this);
  chart->eventBlock = [weak](OVChartContainerView&, int64_t event) {
    if (event != kSettingEvent) return;
    if (auto s = weak.lock()) s->p_openIndicatorSetting();
  };
  chart->itemClickedBlock = [weak](OVChartContainerView&, const OVKLineTypeModel& period) {
    if (auto s = weak.lock()) s->updateKline(period.code, 0);
  };
  chart->lineChart()->RefreshBlock = [weak] {
    if (auto s = weak.lock()) s->refreshMoreKlineData();
  };
  auto indicator = indicatorView();
  indicator->setHidden(true);
  chart->addSubview(indicator);
  indicator->setCenter({chart->bounds().size.width / 2, chart->bounds().size.height / 2});
  if (const auto& selected = chart->timeView()->selectedTimeViewModel()) updateKline(selected->code, 0);
  getMTSymbolInfoOnCompletionBlock([] {});
}

void OVMarketsLandscapeDetailController::p_setupChangeView() {
  auto weak = foundation::weakSelf(this);
  changeView = OVMarketsChangeView::viewWithSymbolCode(
      symbolModel() ? symbolModel()->symbolCode : "", true, [weak](const std::shared_ptr<OVMarketsSymbolModel>& picked) {
        auto s = weak.lock();
        if (s && picked) s->p_onSymbolSelected(*picked);
      });
  const ui::Size screen = ui::Screen::mainScreen().size();
  changeView->setFrame({{0, 0}, {std::max(screen.width, screen.height), std::min(screen.width, screen.height)}});
  // Above the header and the chart.
  view()->addSubview(changeView);
}

void OVMarketsLandscapeDetailController::p_openIndicatorSetting() {
  auto setting = std::make_shared<OVMarketsIndicatorSettingController>();
  auto weak = foundation::weakSelf(this);
  setting->setSaveBlock([weak] {
    auto s = weak.lock();
    if (!s) return;
    const auto info = s->symbolInfo();
    const auto& symbol = s->symbolModel();
    OVApplicationAnalytics::ov_logEvent(
        "edit_kline_indicate", boost::json::object{{"symbolId", info ? info->symbolCode : std::string()},
                                                   {"symbolName", symbol ? symbol->desc : std::string()}});
  });
  setting->setHidesBottomBarWhenPushed(true);
  auto nav = std::make_shared<OVApplicationNavigationController>(setting);
  nav->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  presentViewController(nav, true);
}

void OVMarketsLandscapeDetailController::p_onCloseAction() {
  if (onCloseBlock) onCloseBlock();
  dismissViewController(false);
}

void OVMarketsLandscapeDetailController::p_onSymbolSelected(const OVMarketsSymbolModel& model) {
  resetSymbolCode(model.symbolCode, model.desc, "");
  if (auto pager = weakPager.lock()) pager->reset(model);
}

void OVMarketsLandscapeDetailController::resetSymbolCode(const std::string& code, const std::string& desc,
                                                         const std::string& lineTypeCode) {
  OVBaseMarketsDetailController::resetSymbolCode(code, desc, lineTypeCode);
  getMTSymbolInfoOnCompletionBlock(nullptr);
}

// Hooks ----------------------------------------------------------------------------------------

void OVMarketsLandscapeDetailController::refreshHeaderPrices() {
  if (!headerView) return;
  const auto info = symbolInfo();
  headerView->updateSymbolModel(symbolModel(), info ? info->priceScale : 0);
}

void OVMarketsLandscapeDetailController::onSymbolAskBidDidChanged() { refreshHeaderPrices(); }

void OVMarketsLandscapeDetailController::onSymbolInfoChanged() {
  refreshHeaderPrices();
  // The price axis shows the symbol's own decimals, as the portrait chart does.
  if (const auto info = symbolInfo(); info && chartContentView) chartContentView->setQuotationDecimalPlaces(info->priceScale);
}

void OVMarketsLandscapeDetailController::onSymbolDetailChanged() {
  const auto detail = symbolDetailModel();
  if (chartContentView && detail) {
    chartContentView->setPreClosePrice(detail->c);
    if (const auto& minute = chartContentView->minuteChart()) minute->drawChart();
  }
  if (headerView) headerView->updateSymbolDetail(detail);
}

void OVMarketsLandscapeDetailController::startPageLoading() {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
}

void OVMarketsLandscapeDetailController::stopPageLoading() { ov_dismissPageLoadingView(view()); }
