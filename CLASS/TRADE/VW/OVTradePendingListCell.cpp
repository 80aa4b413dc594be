#include "TRADE/VW/OVTradePendingListCell.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIView+Common+QuickTranscation.h"
#include "COMMON/OVCommon.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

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
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor_new);
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  addLongPressToShowQuickTranscationWithBlock(*contentView(), [weak]() -> std::optional<OVSymbolDirectionModel> {
    auto self = weak.lock();
    if (!self || !self->pendingModel_) return std::nullopt;
    const auto& p = *self->pendingModel_;
    return OVSymbolDirectionModel::modelWithSymbol(p.symbol, OVMarketsUtil::sideWithDirection(p.direction));
  });

  auto head = tradeCardHeader(*contentView());
  container = head.container;
  titleLabel = head.titleLabel;
  sideLabel = head.sideLabel;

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

  auto stops = tradeCardStopLabels(*container, pendingPriceView, 16);
  slLabel = stops.slLabel;
  tpLabel = stops.tpLabel;

  auto foot = tradeCardFooter(
      *container, slLabel, OVLocalizedString("Btn_Update"),
      [weak](ui::Button& b) {
        if (auto self = weak.lock()) self->p_onCloseAction(b);
      },
      [weak](ui::Button& b) {
        if (auto self = weak.lock()) self->p_onSettingAction(b);
      });
  line = foot.line;
  closeButton = foot.closeButton;
  settingButton = foot.settingButton;
  timeLabel = foot.timeLabel;

  for (ui::View* tappable : {static_cast<ui::View*>(titleLabel.get()), static_cast<ui::View*>(sideLabel.get())}) {
    tappable->setUserInteractionEnabled(true);
    ov_addActionWithClosure(*tappable, [weak] {
      if (auto self = weak.lock()) self->p_openSymbol();
    });
  }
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
  currentPriceView->titleLabel()->setTextColor(OVMarketsUtil::colorWithRise(p.u_RiseType));
  pendingPriceView->setNeedsLayout();
  currentPriceView->setNeedsLayout();

  slLabel->setAttributedText(tradeCardStopLine("Position_SL", p.sl));
  tpLabel->setAttributedText(tradeCardStopLine("Position_TP", p.tp));
  // The order time never moves with a tick; formatting it is the costliest step of a redraw.
  if (!shownTime_ || *shownTime_ != p.time) {
    shownTime_ = p.time;
    timeLabel->setText(timeSpane(p.time));
  }
}

void OVTradePendingListCell::p_onSettingAction(ui::Button&) {
  if (onUpdatePendingBlock) onUpdatePendingBlock();
}

void OVTradePendingListCell::p_onCloseAction(ui::Button&) {
  if (onClosePendingBlock) onClosePendingBlock();
}

void OVTradePendingListCell::p_openSymbol() {
  if (!pendingModel_) return;
  OVMarketsUtil::pushQuotationDetailWithParams(
      {{"symbolCode", pendingModel_->symbol}, {"desc", pendingModel_->symbolDesc}});
}
