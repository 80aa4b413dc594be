#include "TRADE/VC/OVTradePendingDetailController.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VC/OVTradeDetailChrome.h"
#include "TRADE/VW/OVTradePendingCancelView.h"
#include "TRADE/VW/OVTradePendingDetailPriceView.h"
#include "TRADE/VW/OVTradePendingEditView.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

std::shared_ptr<OVTradePendingDetailController> OVTradePendingDetailController::initWithPendingModel(
    const std::shared_ptr<OVTradePendingModel>& pending) {
  return std::make_shared<OVTradePendingDetailController>(pending ? pending : std::make_shared<OVTradePendingModel>());
}

OVTradePendingDetailController::OVTradePendingDetailController(const std::shared_ptr<OVTradePendingModel>& pending)
    : OVBaseMarketsDetailController(pending->symbol, pending->symbolDesc), positionModel(pending) {
  tradeDetailTitle(*this, pending->direction, pending->symbol, pending->symbolDesc);
}

OVTradePendingDetailController::~OVTradePendingDetailController() = default;

void OVTradePendingDetailController::setupView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  auto weak = foundation::weakSelf(this);
  auto action = [weak](void (OVTradePendingDetailController::*act)()) {
    return [weak, act] {
      if (auto s = weak.lock()) ((*s).*act)();
    };
  };
  // A closed market only dims the buttons; the sheets open and the server decides.
  const bool open = positionModel->tradeOpen;
  const ui::Color dimmed = theme.titleColor.withAlpha(0.2);
  const ui::Color settingGround = open ? ui::Color::hexOr("ECF0FA", theme.backgroundColor) : dimmed;
  settingButton =
      tradeDetailBottomButton(theme.mainTextColorOn(ui::compositeOver(settingGround, theme.backgroundColor)), settingGround,
                              action(&OVTradePendingDetailController::p_onSettingAction));
  closeButton = tradeDetailBottomButton(theme.themeTextColor, open ? theme.mainColor : dimmed,
                                        action(&OVTradePendingDetailController::p_onCloseAction));
  tradeDetailLayoutBottomButtons(*root, settingButton, closeButton);

  detailPriceView = OVTradePendingDetailPriceView::initWithFrame({0, 0, root->bounds().width(), 0});
  chartContentView = createChartContentView();
  auto chart = chartContentView;
  tradeDetailAddChartSpinner(*this, chart);

  auto table = tableView();
  tradeDetailLayoutChartPage(*root, detailPriceView, chart, table, settingButton);

  settingButton->setTitle(OVLocalizedString("Btn_Update"));
  closeButton->setTitle(OVLocalizedString("Btn_Cancel"));
  if (const auto& selected = chart->timeView()->selectedTimeViewModel()) updateKline(selected->code, 0);
  table->reloadData();
  detailPriceView->setPositionModel(positionModel);
}

void OVTradePendingDetailController::viewDidLayoutSubviews() {
  OVBaseMarketsDetailController::viewDidLayoutSubviews();
  tradeDetailPinHeader(*this, detailPriceView, topInset_);
}

std::shared_ptr<OVChartContainerView> OVTradePendingDetailController::createChartContentView() {
  return tradeDetailChart(*this);
}

void OVTradePendingDetailController::onReceivedLatestQuotation(const OVLatestMarketModel& model) {
  if (model.s != positionModel->symbol) return;
  positionModel->syncAsk(model.a, model.b);
  if (detailPriceView) detailPriceView->setPositionModel(positionModel);
}

ui::TableViewCellPtr OVTradePendingDetailController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& path) {
  const auto& p = *positionModel;
  switch (path.row) {
    case 0: return tradeDetailRowCell(table, "Position_OrderNo", std::to_string(p.orderId));
    case 1: return tradeDetailRowCell(table, "Position_Detail_SLTPPrice", tradeDetailOrDashes(p.sl) + "/" + tradeDetailOrDashes(p.tp));
    case 2: return tradeDetailRowCell(table, "Deal_Lot", p.volume);
    default: return tradeDetailRowCell(table, "Position_OpenTime", timeSpane(p.time));
  }
}

void OVTradePendingDetailController::p_onSettingAction() {
  auto weak = foundation::weakSelf(this);
  OVTradePendingEditView::showPendingEdit(positionModel, shared_from_this(),
                                          [weak](const std::shared_ptr<OVTradePendingModel>& edited) {
                                            auto s = weak.lock();
                                            if (!s || !edited) return;
                                            s->positionModel->sl = edited->sl;
                                            s->positionModel->tp = edited->tp;
                                            s->positionModel->pendingPrice = edited->pendingPrice;
                                            s->detailPriceView->setPositionModel(s->positionModel);
                                            if (s->onEditPendingBlock) s->onEditPendingBlock();
                                            s->tableView()->reloadData();
                                          });
}

void OVTradePendingDetailController::p_onCloseAction() {
  auto weak = foundation::weakSelf(this);
  OVTradePendingCancelView::showCancelPending(positionModel, shared_from_this(), [weak] {
    auto s = weak.lock();
    if (!s) return;
    if (s->onClosePendingBlock) s->onClosePendingBlock();
    if (auto nav = s->navigationController()) nav->popViewController(true);
  });
}
