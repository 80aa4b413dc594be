#include "TRADE/VW/OVTradeClosePositionCell.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIView+Common+QuickTranscation.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/VW/OVTradeCardRowKit.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "TRADE/VW/OVTradeImages.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

using A = ui::LayoutAttribute;

void OVTradeClosePositionCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = tradecard::addCard(*this);

  titleLabel = tradeCardLabel(ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                                   ui::TextAlignment::Left);
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(13);
  });

  sideLabel = tradecard::sideTag();
  container->addSubview(sideLabel);
  ui::makeConstraints(*sideLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(10);
    make.centerY().equalTo(ui::anchor(titleLabel, A::CenterY));
    make.height().equalTo(15);
  });

  profitLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Medium", 16), theme.increasePriceTextColor,
                                    ui::TextAlignment::Right);
  container->addSubview(profitLabel);
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(ui::anchor(titleLabel, A::CenterY));
  });
  tradeCardKeepSideBefore(*titleLabel, *sideLabel, profitLabel);

  priceLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.subTitleColor_new,
                                   ui::TextAlignment::Left);
  container->addSubview(priceLabel);
  ui::makeConstraints(*priceLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(titleLabel, A::Left));
    make.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(8);
  });

  timeLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 13),
                                  theme.subTitleColor_new_lighter, ui::TextAlignment::Right);
  container->addSubview(timeLabel);
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(ui::anchor(priceLabel, A::CenterY));
  });

  auto weak = foundation::weakSelf(this);
  addLongPressToShowQuickTranscationWithBlock(*contentView(), [weak]() -> std::optional<OVSymbolDirectionModel> {
    auto self = weak.lock();
    if (!self || !self->closePositionModel) return std::nullopt;
    const auto& deal = *self->closePositionModel;
    return OVSymbolDirectionModel::modelWithSymbol(deal.symbol, OVMarketsUtil::sideWithDirection(deal.openDirection));
  });
}

void OVTradeClosePositionCell::setClosePositionModel(const std::shared_ptr<OVTradeClosePositionModel>& model) {
  if (!model) return;
  closePositionModel = model;
  const auto& deal = *model;
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel->setText(deal.symbol + " " + ov_lotsWithUnitText(deal.volume));

  ui::AttributedString price(deal.openPrice + " ");
  ui::TextAttachment arrow;
  arrow.image = tradeImage("icon_trade_arrow_right");
  arrow.bounds = {{0, -2}, {15, 15}};
  price.append(ui::AttributedString::withAttachment(arrow));
  price.append(" " + deal.closePrice);
  priceLabel->setAttributedText(price);

  timeLabel->setText(timeSpane(deal.closeTime));
  tradeCardSetSide(*sideLabel, deal.openDirection);

  profitLabel->setText(OVMarketsUtil::currencyString(deal.u_profit()));
  // The colour follows the profit alone; 0 and non-numbers rise.
  profitLabel->setTextColor(OVMarketsUtil::compare(deal.profit, "0") < 0 ? theme.decreasePriceTextColor
                                                                         : theme.increasePriceTextColor);
}
