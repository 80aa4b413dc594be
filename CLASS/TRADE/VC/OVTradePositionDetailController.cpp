#include "TRADE/VC/OVTradePositionDetailController.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKLineTypeModel.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/WeakSelf.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsLandscapeDetailController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "TRADE/VC/OVTradeDetailChrome.h"
#include "TRADE/VW/OVTradePositionCloseView.h"
#include "TRADE/VW/OVTradePositionDetailPriceView.h"
#include "TRADE/VW/OVTradePositionDetailProfitCell.h"
#include "TRADE/VW/OVTradePositionSettingView.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

std::shared_ptr<OVTradePositionDetailController> OVTradePositionDetailController::initWithPositionModel(
    const std::shared_ptr<OVTradePositionModel>& position) {
  return std::make_shared<OVTradePositionDetailController>(position ? *position : OVTradePositionModel{});
}

OVTradePositionDetailController::OVTradePositionDetailController(const OVTradePositionModel& position)
    : OVBaseMarketsDetailController(position.symbol, position.symbolDesc),
      orderId(std::to_string(position.orderId)),
      positionSymbol_(position.symbol),
      positionDesc_(position.symbolDesc) {
  p_configTitleView(position);
}

OVTradePositionDetailController::~OVTradePositionDetailController() = default;

void OVTradePositionDetailController::p_configTitleView(const OVTradePositionModel& position) {
  tradeDetailTitle(*this, position.direction, position.symbol, position.symbolDesc);
}

void OVTradePositionDetailController::setupView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  auto weak = foundation::weakSelf(this);

  auto action = [weak](void (OVTradePositionDetailController::*act)()) {
    return [weak, act] {
      if (auto s = weak.lock()) ((*s).*act)();
    };
  };
  const ui::Color settingGround = ui::Color::hexOr("ECF0FA", theme.backgroundColor);
  settingButton = tradeDetailBottomButton(theme.mainTextColorOn(settingGround), settingGround,
                                          action(&OVTradePositionDetailController::p_onSettingAction));
  closeButton = tradeDetailBottomButton(theme.themeTextColor, theme.mainColor,
                                        action(&OVTradePositionDetailController::p_onCloseAction));
  tradeDetailLayoutBottomButtons(*root, settingButton, closeButton);

  detailPriceView = OVTradePositionDetailPriceView::initWithFrame({0, 0, root->bounds().width(), 0});
  chartContentView = createChartContentView();
  auto chart = chartContentView;
  tradeDetailAddChartSpinner(*this, chart);

  fullScreenButton = std::make_shared<ui::Button>();
  fullScreenButton->setImage(ui::Image::named("icon_quotation_fullscreen"));
  fullScreenButton->setAccessibilityLabel(OVLocalizedString("Btn_Full_Screen"));
  ov_addEvent(*fullScreenButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_onHorizonAction();
  });
  chart->addSubview(fullScreenButton);
  ui::makeConstraints(*fullScreenButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{25, 25});
    make.right().equalTo(chart).offset(-10);
    make.top().equalTo(chart).offset(65);
  });

  auto table = tableView();
  tradeDetailLayoutChartPage(*root, detailPriceView, chart, table, settingButton);

  if (const auto& selected = chart->timeView()->selectedTimeViewModel()) updateKline(selected->code, 0);
  table->reloadData();
  closeButton->setTitle(OVLocalizedString("Position_Close"));
  settingButton->setTitle(OVLocalizedString("Position_SL") + "/" + OVLocalizedString("Position_TP"));
  detailPriceView->setPositionModel(positionModel);
  p_getPositionDetailWithOrderID(orderId);
  OVTradeAccountManager::shardManager().addDelegate(
      std::dynamic_pointer_cast<OVTradeAccountManagerProtocol>(shared_from_this()));
}

void OVTradePositionDetailController::viewDidLayoutSubviews() {
  OVBaseMarketsDetailController::viewDidLayoutSubviews();
  tradeDetailPinHeader(*this, detailPriceView, topInset_);
}

std::optional<double> OVTradePositionDetailController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  // The profit row is 100 points with its breakdown; the data rows are plain two-label rows.
  return path.row == 0 ? 100.0 : 44.0;
}

std::shared_ptr<OVChartContainerView> OVTradePositionDetailController::createChartContentView() {
  return tradeDetailChart(*this);
}

std::string OVTradePositionDetailController::p_openPriceMarker() const {
  if (!positionModel || !symbolModel() || symbolModel()->symbolCode != positionModel->symbol) return "";
  return mx_decimalWithType(0, "0", positionModel->openPrice, positionModel->priceScale).value_or("");
}

void OVTradePositionDetailController::p_updateOpenPriceMarker() {
  if (chartContentView) chartContentView->setOpenPrice(p_openPriceMarker());
}

void OVTradePositionDetailController::resetSymbolCode(const std::string& code, const std::string& desc,
                                                      const std::string& lineTypeCode) {
  OVBaseMarketsDetailController::resetSymbolCode(code, desc, lineTypeCode);
  p_updateOpenPriceMarker();
}

void OVTradePositionDetailController::p_getPositionDetailWithOrderID(const std::string& id) {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto weak = foundation::weakSelf(this);
  OVTradeQueryNetwork::getHoldPositionDetail(
      boost::json::value(id), OVModelClass::of<OVTradePositionDetailModel>(), [weak, id](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        auto detail = r.model<OVTradePositionDetailModel>();
        if (r.responseCode != 200 || !detail) {
          // Retrying asks again: an overlay that only went away would leave an empty screen.
          ov_displayPageLoading(self->view(), PageLoadConfig::failedConfig([weak, id] {
                                  if (auto s = weak.lock()) s->p_getPositionDetailWithOrderID(id);
                                }));
          return;
        }
        self->positionModel = detail;
        self->p_updateOpenPriceMarker();
        self->detailPriceView->setPositionModel(detail);
        auto& theme = OVApplicationThemeManager::sharedManager();
        const auto background = detail->tradeOpen ? theme.mainColor : theme.titleColor.withAlpha(0.2);
        self->settingButton->setBackgroundColor(background);
        self->closeButton->setBackgroundColor(background);
        self->tableView()->reloadData();
        ov_dismissPageLoadingView(self->view());
        OVApplicationAnalytics::ov_logEvent(
            "view_order_detail", boost::json::object{{"symbolId", detail->symbol}, {"symbolName", detail->symbolDesc}});
      });
}

void OVTradePositionDetailController::onMTAccountManagerPositionChanged(
    const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position || !positionModel || position->orderId != positionModel->orderId) return;
  positionModel->syncPosition(*position);
  detailPriceView->setPositionModel(positionModel);
  if (profitCell) profitCell->setPositionModel(positionModel);
}

ui::TableViewCellPtr OVTradePositionDetailController::cellForRowAtIndexPath(ui::TableView& table,
                                                                           const ui::IndexPath& path) {
  if (path.row == 0) {
    auto cell = tradeDetailProfitCell(table);
    profitCell = cell;
    cell->setPositionModel(positionModel);
    return cell;
  }
  const auto* p = positionModel.get();
  std::string caption, value;
  switch (path.row) {
    case 1:
      caption = "Position_OrderNo";
      value = p ? std::to_string(p->orderId) : "";
      break;
    case 2:
      caption = "Position_Detail_SLTPPrice";
      value = tradeDetailOrDashes(p ? p->sl : "") + "/" + tradeDetailOrDashes(p ? p->tp : "");
      break;
    case 3:
      caption = "Deal_Lot";
      value = p ? p->volume : "";
      break;
    case 4:
      caption = "Position_OpenTime";
      value = p ? timeSpane(p->openTime) : "";
      break;
    case 5:
      caption = "Position_OpenReason";
      value = p ? p->openReason : "";
      break;
    default:
      caption = "Capital_Margin";
      value = OVMarketsUtil::currencyString(p ? p->margin : "");
      break;
  }
  return tradeDetailRowCell(table, caption, value);
}

void OVTradePositionDetailController::p_onSettingAction() {
  if (!positionModel) return;
  if (!positionModel->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(positionModel->nextOpenTime, shared_from_this());
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVTradePositionSettingView::showPositionEdit(positionModel, shared_from_this(),
                                               [weak](const std::shared_ptr<OVTradePositionModel>& saved) {
                                                 auto s = weak.lock();
                                                 if (!s || !saved || !s->positionModel) return;
                                                 s->positionModel->sl = saved->sl;
                                                 s->positionModel->tp = saved->tp;
                                                 s->tableView()->reloadData();
                                               });
}

void OVTradePositionDetailController::p_onCloseAction() {
  if (!positionModel) return;
  if (!positionModel->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(positionModel->nextOpenTime, shared_from_this());
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVTradePositionCloseView::showPositionClose(positionModel, false, shared_from_this(), [weak](const std::string& lots) {
    auto s = weak.lock();
    if (!s || !s->positionModel) return;
    // By value, as the trading core decides: "1" of "1.00" leaves nothing to show.
    const auto left = mx_decimalWithType(1, s->positionModel->volume, lots).value_or("0");
    if (lots.empty() || OVMarketsUtil::compare(left, "0") <= 0) {
      if (auto nav = s->navigationController()) nav->popViewController(true);
      return;
    }
    s->positionModel->volume = left;
    s->tableView()->reloadData();
  });
}

void OVTradePositionDetailController::p_onHorizonAction() {
  auto landscape = OVMarketsLandscapeDetailController::initWithSymbolModel(*symbolModel(), chartContentView);
  landscape->setHidesBottomBarWhenPushed(true);
  landscape->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  std::weak_ptr<OVMarketsLandscapeDetailController> weakLandscape = landscape;
  auto weak = foundation::weakSelf(this);
  landscape->setOnCloseBlock([weak, weakLandscape] {
    auto self = weak.lock();
    auto shown = weakLandscape.lock();
    if (!self || !shown) return;
    std::string period;
    if (shown->chartContentView)
      if (const auto& selected = shown->chartContentView->timeView()->selectedTimeViewModel()) period = selected->code;
    const auto& seen = shown->symbolModel();
    if (seen && self->symbolModel() && seen->symbolCode != self->symbolModel()->symbolCode)
      self->resetSymbolCode(seen->symbolCode, seen->desc, "");
    auto chart = self->chartContentView;
    if (!chart || period.empty()) return;
    const auto& mine = chart->timeView()->selectedTimeViewModel();
    if (!mine || mine->code != period) {
      chart->timeView()->changeQrnKLineViewsTimeModeOfTheCode(period);
      self->updateKline(period, 0);
    }
  });
  presentViewController(landscape, true);
}
