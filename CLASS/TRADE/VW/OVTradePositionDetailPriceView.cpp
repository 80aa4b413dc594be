#include "TRADE/VW/OVTradePositionDetailPriceView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/NSString+Price.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "TRADE/VC/OVTradeDetailChrome.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

std::shared_ptr<OVTradePositionDetailPriceView> OVTradePositionDetailPriceView::initWithFrame(const ui::Rect& frame) {
  auto view = std::make_shared<OVTradePositionDetailPriceView>();
  view->setFrame(frame);
  view->setupView();
  return view;
}

void OVTradePositionDetailPriceView::setupView() {
  const auto& title = OVApplicationThemeManager::sharedManager().titleColor;
  openPriceView = tradeDetailPricePair("Position_OpenPrice");
  currentPriceView = tradeDetailPricePair("Position_CurrentPrice");
  currentPriceView->valueLabel()->setTextAlignment(ui::TextAlignment::Right);
  openLabel = std::make_shared<ui::Label>();
  openLabel->setFont(ui::Font::boldSystemFont(20));
  openLabel->setTextColor(title);
  openLabel->setTextAlignment(ui::TextAlignment::Center);
  riseLabel = std::make_shared<ui::Label>();
  riseLabel->setFont(ui::Font::systemFont(10));
  riseLabel->setTextColor(title);
  riseLabel->setNumberOfLines(2);
  addSubview(currentPriceView);
  addSubview(openPriceView);
  currentPriceView->addSubview(openLabel);
  currentPriceView->addSubview(riseLabel);

  tradeDetailLayoutPricePairs(*this, currentPriceView, openPriceView);
  const auto& pair = currentPriceView;
  ui::makeConstraints(*openLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(pair);
    make.top().equalTo(ui::anchor(pair, ui::LayoutAttribute::CenterY));
    make.bottom().equalTo(pair);
  });
  ui::makeConstraints(*riseLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(openLabel, ui::LayoutAttribute::Right)).offset(5);
    make.centerY().equalTo(openLabel);
  });
}

void OVTradePositionDetailPriceView::setPositionModel(const std::shared_ptr<OVTradePositionModel>& position) {
  positionModel_ = position;
  if (!position) {
    openPriceView->valueLabel()->setText("");
    riseLabel->setText("");
    openLabel->setText("");
    return;
  }
  const auto& p = *position;
  const int64_t digits = p.priceScale > 0 ? p.priceScale : -1;
  openPriceView->valueLabel()->setText(ov_priceText(p.openPrice, digits));
  riseLabel->setText(ov_percentChangeText(p.u_priceChangeRate.text()) + "\n" +
                     ov_priceChangeText(p.u_priceChange.text(), digits));
  auto& theme = OVApplicationThemeManager::sharedManager();
  // Zero counts with the losses here, unlike the money figures of other rows; a move is coloured
  // as its result for the position is (a rise loses a sell).
  const auto& colour = p.u_moveForPosition() > 0 ? theme.increasePriceTextColor : theme.decreasePriceTextColor;
  riseLabel->setTextColor(colour);
  openLabel->setTextColor(colour);
  openLabel->setText(ov_priceText(p.currentPrice, digits));
}
