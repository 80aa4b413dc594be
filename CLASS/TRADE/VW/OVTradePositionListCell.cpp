#include "TRADE/VW/OVTradePositionListCell.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Price.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "TRADE/VW/OVTradeImages.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>
#include <optional>

void OVTradePositionListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  p_addCardHead();

  profitLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Medium", 16), theme.increasePriceTextColor,
                      ui::TextAlignment::Right);
  container->addSubview(profitLabel);
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::CenterY));
  });
  tradeCardKeepSideBefore(*titleLabel, *sideLabel, profitLabel);

  const double column = tradeCardSecondColumn();
  changeLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 14), theme.titleColor_new,
                      ui::TextAlignment::Left);
  priceLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 14), theme.titleColor_new,
                     ui::TextAlignment::Left);
  container->addSubview(priceLabel);
  container->addSubview(changeLabel);
  ui::makeConstraints(*priceLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(8);
    make.right().equalTo(ui::anchor(changeLabel, ui::LayoutAttribute::Left)).offset(-8);
  });
  ui::makeConstraints(*changeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(column);
    make.centerY().equalTo(ui::anchor(priceLabel, ui::LayoutAttribute::CenterY));
    make.right().equalTo(-15);
  });

  p_addCardFoot(priceLabel, std::nullopt, OVLocalizedString("Position_SLTP"));
}

void OVTradePositionListCell::setPositionModel(const std::shared_ptr<OVTradePositionModel>& position) {
  positionModel_ = position;
  if (!position) return;
  const OVTradePositionModel& p = *position;
  auto& theme = OVApplicationThemeManager::sharedManager();

  titleLabel->setText(p.symbol + " " + ov_lotsWithUnitText(p.volume));

  // The arrow says where the price went; the colour what that did to the position.
  // Text takes the colours' text tones on the white card; the arrow keeps the colour itself.
  ui::Color riseColor = theme.subTitleColor, arrowColor = theme.subTitleColor;
  if (p.u_moveForPosition() == 1) {
    riseColor = theme.increasePriceTextColor;
    arrowColor = theme.increasePriceColor;
  } else if (p.u_moveForPosition() == -1) {
    riseColor = theme.decreasePriceTextColor;
    arrowColor = theme.decreasePriceColor;
  }
  ui::ImagePtr arrow;
  if (p.u_priceCompareResult == 1) arrow = tradeTintedImage("icon_trade_arrow_up", arrowColor);
  if (p.u_priceCompareResult == -1) arrow = tradeTintedImage("icon_trade_arrow_down", arrowColor);
  ui::TextAttributes rise;
  rise.foregroundColor = riseColor;

  const int64_t digits = p.priceScale > 0 ? p.priceScale : -1;
  ui::AttributedString price(ov_priceText(p.openPrice, digits) + " ");
  price.append(tradePriceArrow());
  price.append(" " + ov_priceText(p.currentPrice, digits), rise);
  priceLabel->setAttributedText(price);

  ui::AttributedString change(ov_priceChangeText(p.u_priceChange.text(), digits), rise);
  if (arrow) change.append(tradeInlineImage(arrow, {{0, -1}, {12, 12}}));
  changeLabel->setAttributedText(change);

  p_showStops(p.sl, p.tp);
  p_showTime(p.openTime);

  p_showSide(p.direction);

  profitLabel->setText(ov_profitText(p.profit.text()));
  profitLabel->setTextColor(OVMarketsUtil::compare(p.profit.text(), "0") < 0 ? theme.decreasePriceTextColor
                                                                      : theme.increasePriceTextColor);
}

void OVTradePositionListCell::p_showSide(const std::string& direction) {
  // What the badge is drawn from: the side's word and colour, and the grounds its tone reads on.
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ShownSide side{OVMarketsUtil::sideStringWithDirection(direction),
                 OVMarketsUtil::colorWithDirection(direction),
                 {theme.backgroundColor, theme.backgroundColor_new, theme.darkBackgroundColor,
                  theme.navigationBackgroundColor_gray}};
  if (shownSide_ == side) return;
  tradeCardSetSide(*sideLabel, direction);
  shownSide_ = std::move(side);
}

void OVTradePositionListCell::p_onSettingAction(ui::Button&) {
  if (onSettingBlock) onSettingBlock();
}

void OVTradePositionListCell::p_onCloseAction(ui::Button&) {
  if (onCloseBlock) onCloseBlock();
}

std::optional<OVTradeCardCell::CardSymbol> OVTradePositionListCell::p_cardSymbol() const {
  if (!positionModel_) return std::nullopt;
  return CardSymbol{positionModel_->symbol, positionModel_->symbolDesc, positionModel_->direction};
}

// Row with the publish tip ---

void OVTradePositionListWithTipCell::qrn_onInitViews() {
  OVTradePositionListCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  // The strip is a whole touch target, far enough below the card's buttons that theirs are whole too.
  ui::remakeConstraints(*container, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(6);
    make.bottom().equalTo(-(kTipGap + kTipHeight + 6));
    make.left().equalTo(theme.xPadding);
    make.right().equalTo(-theme.xPadding);
  });

  tipButtonBackgroundView = std::make_shared<ui::View>();
  const ui::Color tipStrip = colorWithHexStringOrClear("EDF3FF");
  tipButtonBackgroundView->setBackgroundColor(tipStrip);
  tipButtonBackgroundView->setCornerRadius(8);
  contentView()->insertSubviewBelow(tipButtonBackgroundView, *container);
  ui::makeConstraints(*tipButtonBackgroundView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(container);
    make.bottom().equalTo(-6);
    make.top().equalTo(ui::anchor(container, ui::LayoutAttribute::Bottom)).offset(-8);
  });

  auto weak = foundation::weakSelf(this);
  tipButton = ov_buttonInitWithTitle(OVLocalizedString("Position_Publish_Order_Tip"), theme.mainTextColorOn(tipStrip),
                                     ui::Font::boldSystemFont(12), [weak](ui::Button&) {
                                       auto self = weak.lock();
                                       if (self && self->onFollowBlock) self->onFollowBlock();
                                     });
  tipButton->setImage(ui::Image::named("icon_in_theme"));
  // Sized before the spacing is worked out from its title and image; the constraints place it.
  tipButton->setFrame({{0, 0}, {300, 28}});
  contentView()->addSubview(tipButton);
  ui::makeConstraints(*tipButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(container, ui::LayoutAttribute::Bottom)).offset(kTipGap);
    make.bottom().equalTo(-6);
    make.centerX().equalTo(0);
    make.left().equalTo(15);
  });
  mx_horizontalCenterTitleAndImage(*tipButton, 4);
}
