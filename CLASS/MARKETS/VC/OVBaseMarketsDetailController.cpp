#include "MARKETS/VC/OVBaseMarketsDetailController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/ML/OVMarketsTimeModel.h"
#include "Network/Reachability.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/ApplicationNotifications.h"
#include "UIKit/Views/ActivityIndicatorView.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

// Creation ---

OVBaseMarketsDetailController::OVBaseMarketsDetailController(const std::string& symbolCode, const std::string& desc)
    : symbolModel_(std::make_shared<OVMarketsSymbolModel>()) {
  symbolModel_->symbolCode = symbolCode;
  symbolModel_->desc = desc;
}

OVBaseMarketsDetailController::OVBaseMarketsDetailController(const OVMarketsSymbolModel& model)
    : OVBaseMarketsDetailController(model.symbolCode, model.desc) {
  symbolModel_->syncSymbol(model);
}

OVBaseMarketsDetailController::~OVBaseMarketsDetailController() {
  if (chartContentView) chartContentView->clear();
  // The quote feed holds its listeners weakly, and the observer tokens end with the page.
}

std::string OVBaseMarketsDetailController::parmText(const boost::json::object& parms, const char* key) {
  const auto* value = parms.if_contains(key);
  return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

std::shared_ptr<OVMarketsSymbolInfoModel> OVBaseMarketsDetailController::symbolInfo() const {
  return symbolDetailNewModel ? symbolDetailNewModel->symbolTradeInfoDTO : nullptr;
}

std::shared_ptr<OVMarketsSymbolDetailModel> OVBaseMarketsDetailController::symbolDetailModel() const {
  return symbolDetailNewModel ? symbolDetailNewModel->symbolTradeDetailsDTO : nullptr;
}

const std::shared_ptr<ui::ActivityIndicatorView>& OVBaseMarketsDetailController::indicatorView() {
  if (!indicatorView_) {
    indicatorView_ = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyle::Gray);
    indicatorView_->setColor(OVApplicationThemeManager::sharedManager().mainColor);
    indicatorView_->setHidesWhenStopped(true);
  }
  return indicatorView_;
}

// Life cycle ---

void OVBaseMarketsDetailController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  auto self = std::static_pointer_cast<OVBaseMarketsDetailController>(shared_from_this());
  OVMarketsSocket::sharedInstance().addDelegate(std::static_pointer_cast<OVMarketsWebSocketDelegate>(self));
  setupView();
  getMTLatestPriceOnCompletionBlock(nullptr);
  auto weak = std::weak_ptr<OVBaseMarketsDetailController>(self);
  auto& center = foundation::NotificationCenter::defaultCenter();
  observers_.push_back(center.addObserver(ui::UIApplicationDidBecomeActiveNotification, [weak](const foundation::Notification&) {
    if (auto page = weak.lock()) page->p_handleAppDidBecomeActive();
  }));
  observers_.push_back(center.addObserver(net::kReachabilityChangedNotification, [weak](const foundation::Notification& n) {
    auto page = weak.lock();
    if (!page) return;
    if (auto monitor = std::static_pointer_cast<net::Reachability>(n.object)) page->networkReachable_ = monitor->isReachable();
    page->p_handleAppDidBecomeActive();
  }));
}

void OVBaseMarketsDetailController::viewDidAppear(bool animated) {
  OVApplicationCommonPagerChildViewController::viewDidAppear(animated);
  if (reAppearBlock) {
    auto block = std::move(reAppearBlock);
    reAppearBlock = nullptr;
    block();
  }
}

void OVBaseMarketsDetailController::p_handleAppDidBecomeActive() {
  // A reload while offline could only fail and wipe the bars on screen.
  if (!networkReachable_ || !chartContentView) return;
  const auto& selected = chartContentView->timeView()->selectedTimeViewModel();
  updateKline(selected ? selected->code : std::string(), 0);
}

// Symbol switch ---

void OVBaseMarketsDetailController::resetSymbolCode(const std::string& code) { resetSymbolCode(code, "", ""); }

void OVBaseMarketsDetailController::resetSymbolCode(const std::string& code, const std::string& desc,
                                                    const std::string& lineTypeCode) {
  if (code == symbolModel_->symbolCode) return;
  auto model = std::make_shared<OVMarketsSymbolModel>();
  model->symbolCode = code;
  model->desc = desc;
  symbolModel_ = model;
  getMTLatestPriceOnCompletionBlock(nullptr);
  if (!chartContentView) return;
  const auto& bar = chartContentView->timeView();
  if (!lineTypeCode.empty())
    bar->changeQrnKLineViewsTimeModeOfTheCode(lineTypeCode);
  else
    bar->updateQrnKLineViewTimeModeOfLocationIndex(0);
  const auto& selected = bar->selectedTimeViewModel();
  updateKline(selected ? selected->code : std::string(), 0);
}

// Latest quote ---

void OVBaseMarketsDetailController::getMTLatestPriceOnCompletionBlock(std::function<void()> block) {
  const std::string code = symbolModel_->symbolCode;
  if (code.empty()) {
    if (block) block();
    return;
  }
  // The page stays alive until its answer has run.
  auto self = std::static_pointer_cast<OVBaseMarketsDetailController>(shared_from_this());
  OVMarketsNetwork::getSymbolsPriceWithSymbolsString(
      std::vector<std::string>{code}, OVModelClass::of<OVMarketsSymbolModel>(), [self, code, block](const OVResponse& r) {
        if (r.responseCode == 200) {
          for (const auto& entry : r.models<OVMarketsSymbolModel>()) {
            if (!entry || entry->symbolCode != self->symbolModel_->symbolCode) continue;
            self->symbolModel_->syncAsk(entry->ask.text(), entry->bid.text(), entry->tradeOpen);
            self->symbolModel_->desc = entry->desc;
            break;
          }
          self->onSymbolAskBidDidChanged();
        } else {
          ov_showHUDMessage(r.responseMessage);
        }
        if (block) block();
      });
}

// Symbol info ---

void OVBaseMarketsDetailController::getMTSymbolInfoOnCompletionBlock(std::function<void()> block) {
  getMTSymbolInfoWithLoading(true, std::move(block));
}

void OVBaseMarketsDetailController::getMTSymbolInfoWithLoading(bool loading, std::function<void()> block) {
  const std::string code = symbolModel_->symbolCode;
  if (code.empty()) {
    if (block) block();
    if (loading) stopPageLoading();
    return;
  }
  if (loading) startPageLoading();
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  group->enter();
  OVMarketsNetwork::getMarketSymbolNewDetailWithModelClass(
      OVModelClass::of<OVMarketsSymbolDetailNewModel>(), code, [weak, group, code](const OVResponse& r) {
        if (auto self = weak.lock(); self && r.responseCode == 200 && self->symbolModel_->symbolCode == code) {
          if (auto model = r.model<OVMarketsSymbolDetailNewModel>()) {
            model->symbolCode = code;
            self->symbolDetailNewModel = model;
          }
        }
        group->leave();
      });
  group->enter();
  OVMarketsNetwork::getHoldingAndPendingListWithModelClass(
      OVModelClass::of<OVMarketsSymbolHoldPendingModel>(), code, [weak, group, code](const OVResponse& r) {
        if (auto self = weak.lock(); self && r.responseCode == 200 && self->symbolModel_->symbolCode == code) {
          if (auto model = r.model<OVMarketsSymbolHoldPendingModel>()) self->holdingAndPendingModel = model;
        }
        group->leave();
      });
  group->notify([weak, block, code] {
    auto self = weak.lock();
    // The screen switched to another symbol meanwhile: that symbol's own request answers it.
    if (!self || self->symbolModel_->symbolCode != code) return;
    if (self->symbolDetailNewModel && self->holdingAndPendingModel) {
      self->symbolDetailNewModel->u_tradingHoldPositionList = self->holdingAndPendingModel->u_tradingHoldPositionList;
      self->symbolDetailNewModel->u_tradingPendingList = self->holdingAndPendingModel->u_tradingPendingList;
    }
    self->stopPageLoading();
    self->onSymbolInfoChanged();
    self->onSymbolDetailChanged();
    if (block) block();
  });
}

// Live quote ---

void OVBaseMarketsDetailController::socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) {
  if (model.s != symbolModel_->symbolCode) return;
  symbolModel_->syncAsk(model);
  onSymbolAskBidDidChanged();
  if (chartContentView) chartContentView->onReceivedLatestQuotation(model.b, model.t, symbolModel_->bidRiseType == 1 ? 1 : 0);
  onReceivedLatestQuotation(model);
  const auto day = symbolDetailModel();
  if (!day) return;
  if (OVMarketsUtil::compare(model.b, day->l) == -1) {
    day->l = model.b;
    onSymbolDetailChanged();
  }
  if (OVMarketsUtil::compare(model.b, day->h) == 1) {
    day->h = model.b;
    onSymbolDetailChanged();
  }
}

// Chart data ---

std::string OVBaseMarketsDetailController::loadKeyFor(const std::string& lineTypeCode) const {
  return symbolModel_->symbolCode + "|" + lineTypeCode;
}

void OVBaseMarketsDetailController::updateKline(const std::string& lineTypeCode, double timeCursor) {
  // Every chart load replaces whatever chart load still runs, of either kind.
  ++kLineGeneration_;
  ++timeShareGeneration_;
  if (kLineTask) kLineTask->cancel();
  kLineTask = nullptr;
  if (todaykLineTask) todaykLineTask->cancel();
  todaykLineTask = nullptr;
  if (!chartContentView || symbolModel_->symbolCode.empty()) return;
  indicatorView()->startAnimating();
  const std::string code = symbolModel_->symbolCode;
  auto weak = foundation::weakSelf(this);
  const auto& selected = chartContentView->timeView()->selectedTimeViewModel();
  if (selected && selected->isTLine) {
    const uint64_t style = chartContentView->style();
    if (style != 2 && style != 3) return;
    const uint64_t generation = timeShareGeneration_;
    todaykLineTask = OVMarketsNetwork::getTimeSharingDiagramWithSymbolCode(
        code, OVModelClass::of<OVMarketsTimeModel>(), [weak, generation](const OVResponse& r) {
          auto self = weak.lock();
          if (self && generation == self->timeShareGeneration_) self->onTimeShareAnswer(r);
        });
    return;
  }
  const uint64_t generation = kLineGeneration_;
  const std::string loadKey = loadKeyFor(lineTypeCode);
  kLineTask = OVMarketsNetwork::getKLineWithSymbolCode(
      code, lineTypeCode, timeCursor, OVModelClass::of<KLineData>(),
      [weak, generation, timeCursor, loadKey](const OVResponse& r) {
        auto self = weak.lock();
        if (self && generation == self->kLineGeneration_) self->onKLineAnswer(r, timeCursor, loadKey);
      });
}

void OVBaseMarketsDetailController::onTimeShareAnswer(const OVResponse& r) {
  indicatorView()->stopAnimating();
  if (r.responseCode == 200 && chartContentView) {
    if (auto model = r.model<OVMarketsTimeModel>())
      chartContentView->updateQrnMinuteLineInChartViewUsingData(model->selectKlineCacheSubList, model->minute1Count);
  }
  todaykLineTask = nullptr;
}

void OVBaseMarketsDetailController::onKLineAnswer(const OVResponse& r, double cursor, const std::string& loadKey) {
  const auto& chart = chartContentView->lineChart();
  chart->endLoadingState();
  indicatorView()->stopAnimating();
  // A failed reload of the bars already on screen keeps them; only a switch may leave the chart empty.
  if (r.responseCode != 200 && cursor == 0 && loadKey == shownBarsKey_) {
    kLineTask = nullptr;
    return;
  }
  const auto page = r.responseCode == 200 ? r.models<KLineData>() : std::vector<std::shared_ptr<KLineData>>{};
  auto merged = page;
  if (cursor > 0) merged.insert(merged.end(), chart->kLineArray().begin(), chart->kLineArray().end());
  chartContentView->updateQrnKLineInChartViewUsingData(merged, true);
  chart->endLoadingState();
  if (cursor > 0) {
    chart->scrollChartToPrecentPosition(merged.empty() ? 0 : double(page.size()) / double(merged.size()), false);
  } else {
    shownBarsKey_ = loadKey;
    if (int64_t(page.size()) <= chart->kMaxCountVisibale)
      chart->scrollChartToPrecentPosition(0, false);
    else
      chart->scrollChartToRightAnimated(false);
  }
  kLineTask = nullptr;
}

void OVBaseMarketsDetailController::refreshMoreKlineData() {
  if (!chartContentView || chartContentView->lineChart()->kLineArray().empty()) return;
  const double cursor = chartContentView->lineChart()->kLineArray().front()->time;
  const auto& selected = chartContentView->timeView()->selectedTimeViewModel();
  updateKline(selected ? selected->code : std::string(), cursor);
}
