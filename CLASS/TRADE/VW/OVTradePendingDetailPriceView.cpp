#include "TRADE/VW/OVTradePendingDetailPriceView.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "TRADE/VC/OVTradeDetailChrome.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

std::shared_ptr<OVTradePendingDetailPriceView> OVTradePendingDetailPriceView::initWithFrame(const ui::Rect& frame) {
  auto view = std::make_shared<OVTradePendingDetailPriceView>();
  view->setFrame(frame);
  view->setupView();
  return view;
}

void OVTradePendingDetailPriceView::setupView() {
  currentPriceView = tradeDetailPricePair("Position_CurrentPrice");
  // A pending order has not opened: its price is the one it waits for.
  openPriceView = tradeDetailPricePair("Pending_PendingPrice");
  addSubview(currentPriceView);
  addSubview(openPriceView);
  tradeDetailLayoutPricePairs(*this, currentPriceView, openPriceView);
}

void OVTradePendingDetailPriceView::setPositionModel(const std::shared_ptr<OVTradePendingModel>& pending) {
  positionModel_ = pending;
  currentPriceView->valueLabel()->setText(pending ? pending->currentPrice : "");
  openPriceView->valueLabel()->setText(pending ? pending->pendingPrice : "");
  if (pending) currentPriceView->valueLabel()->setTextColor(tradeRiseTextColor(pending->u_RiseType));
}
