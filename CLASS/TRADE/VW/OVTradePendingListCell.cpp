#include "TRADE/VW/OVTradePendingListCell.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

// A price over its caption, both left-aligned, 4 apart.
std::shared_ptr<OVTitleValueNewView> pricePair(const char* captionKey) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = OVTitleValueView::initWithFrame<OVTitleValueNewView>({}, 1);
  view->titleLabel()->setFont(OVCommon::numberFontWithFontName("Roboto-Regular", 12));
  view->titleLabel()->setTextColor(theme.titleColor_new);
  view->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
  view->valueLabel()->setFont(ui::Font::systemFont(12));
  view->valueLabel()->setTextColor(theme.subTitleColor_new_lighter);
  view->valueLabel()->setTextAlignment(ui::TextAlignment::Left);
  view->setTitle("", OVLocalizedString(captionKey));
  view->setSpacing(4);
  return view;
}

}  // namespace

void OVTradePendingListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  p_addCardHead();

  const double column = tradeCardSecondColumn();
  pendingPriceView = pricePair("Pending_PendingPrice");
  currentPriceView = pricePair("Position_CurrentPrice");
  container->addSubview(pendingPriceView);
  container->addSubview(currentPriceView);
  ui::makeConstraints(*pendingPriceView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(8);
    make.right().equalTo(ui::anchor(currentPriceView, ui::LayoutAttribute::Left)).offset(-8);
  });
  ui::makeConstraints(*currentPriceView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(column);
    make.top().equalTo(ui::anchor(pendingPriceView, ui::LayoutAttribute::Top));
    make.right().equalTo(-15);
  });

  p_addCardFoot(pendingPriceView, 16, OVLocalizedString("Btn_Update"));
}

void OVTradePendingListCell::setPendingModel(const std::shared_ptr<OVTradePendingModel>& pending) {
  pendingModel_ = pending;
  if (!pending) return;
  const OVTradePendingModel& p = *pending;
  auto& theme = OVApplicationThemeManager::sharedManager();

  titleLabel->setText(p.symbol + " " + ov_lotsWithUnitText(p.volume));
  tradeCardSetSide(*sideLabel, p.direction);

  pendingPriceView->titleLabel()->setText(p.pendingPrice);
  pendingPriceView->titleLabel()->setTextColor(theme.titleColor_new);
  currentPriceView->titleLabel()->setText(p.currentPrice);
  currentPriceView->titleLabel()->setTextColor(tradeRiseTextColor(p.u_RiseType));
  pendingPriceView->setNeedsLayout();
  currentPriceView->setNeedsLayout();

  p_showStops(p.sl, p.tp);
  p_showTime(p.time);
}

void OVTradePendingListCell::p_onSettingAction(ui::Button&) {
  if (onUpdatePendingBlock) onUpdatePendingBlock();
}

void OVTradePendingListCell::p_onCloseAction(ui::Button&) {
  if (onClosePendingBlock) onClosePendingBlock();
}

std::optional<OVTradeCardCell::CardSymbol> OVTradePendingListCell::p_cardSymbol() const {
  if (!pendingModel_) return std::nullopt;
  return CardSymbol{pendingModel_->symbol, pendingModel_->symbolDesc, pendingModel_->direction};
}
