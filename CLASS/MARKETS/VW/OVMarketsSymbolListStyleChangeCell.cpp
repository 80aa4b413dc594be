#include "MARKETS/VW/OVMarketsSymbolListStyleChangeCell.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

using quoterow::p;
using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMarketsSymbolListStyleChangeCell);

namespace quoterow {

void flash(ui::View& rise, ui::View& fall, int64_t bidRiseType) {
  rise.removeAllAnimations();
  fall.removeAllAnimations();
  rise.setAlpha(bidRiseType == 1 ? 1 : 0);
  fall.setAlpha(bidRiseType == 2 ? 1 : 0);
  std::weak_ptr<ui::View> r = rise.weak_from_this(), f = fall.weak_from_this();
  ui::animate(0.5, [r, f] {
    if (auto v = r.lock()) v->setAlpha(0);
    if (auto v = f.lock()) v->setAlpha(0);
  });
}

ui::ViewPtr flashOverlay(const ui::Rect& frame, uint64_t style, const ui::Color& from, const ui::Color& to) {
  auto overlay = std::make_shared<ui::View>(frame);
  ov_makeLayerGrandientWithFrame(*overlay, overlay->bounds(), style, from, to);
  overlay->setAlpha(0);
  overlay->setUserInteractionEnabled(false);
  return overlay;
}

}  // namespace quoterow

ui::Color OVMarketsSymbolListStyleChangeCell::gradientColorWithColor(const ui::Color& color) {
  return quoterow::flashTint(color);
}

void OVMarketsSymbolListStyleChangeCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double S = quoterow::shorterSide();

  container = std::make_shared<ui::View>();
  contentView()->addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(contentView());
    m.height().equalTo(rowHeight());
  });
  const ui::Rect rowFrame{0, 0, S, rowHeight()};
  riseGradient = quoterow::flashOverlay(rowFrame, 0, theme.backgroundColor,
                                        gradientColorWithColor(theme.increasePriceColor));
  fallGradient = quoterow::flashOverlay(rowFrame, 0, theme.backgroundColor,
                                        gradientColorWithColor(theme.decreasePriceColor));
  for (const auto& overlay : {riseGradient, fallGradient}) {
    container->addSubview(overlay);
    ui::makeConstraints(*overlay, [&](ui::ConstraintMaker& m) { m.edges().equalTo(container); });
  }

  titleLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Left);
  descLabel = labelWithText("", ui::Font::systemFont(11), theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  closeImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
  chgLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", theme.themeTextColor,
                                                 OVCommon::numberFontWithFontName("Roboto-Medium", 16),
                                                 ui::TextAlignment::Center);
  chgLabel->setAdjustsFontSizeToFitWidth(true);
  setCorner(*chgLabel, 3);
  bidLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Medium", 14), theme.subTitleColor_new,
                           ui::TextAlignment::Right);
  // The time sits on either flash tint: its grey darkened for both.
  const ui::Color timeGrey = OVApplicationThemeManager::textToneOn(
      OVApplicationThemeManager::textToneOn(theme.subTitleColor_new, quoterow::flashTint(theme.increasePriceColor)),
      quoterow::flashTint(theme.decreasePriceColor));
  timeLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 11), timeGrey,
                            ui::TextAlignment::Right);
  longTapHandleView = std::make_shared<ui::View>();
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleLabel), ui::ViewPtr(descLabel), ui::ViewPtr(closeImageView),
                               ui::ViewPtr(chgLabel), ui::ViewPtr(bidLabel), ui::ViewPtr(timeLabel), longTapHandleView})
    container->addSubview(v);

  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(p(15));
    m.top().equalTo(container).offset(10);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom));
    m.height().equalTo(15);
  });
  ui::makeConstraints(*closeImageView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(10);
    m.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*chgLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(container).offset(-p(15));
    m.width().equalTo(p(75));
    m.height().equalTo(28);
    m.centerY().equalTo(container);
  });
  ui::makeConstraints(*bidLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(chgLabel, A::Left)).offset(-p(15));
    m.width().equalTo(chgLabel);
    m.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(bidLabel);
    m.centerY().equalTo(descLabel);
  });
  ui::makeConstraints(*longTapHandleView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(container); });

  std::weak_ptr<OVMarketsSymbolListStyleChangeCell> weak =
      std::static_pointer_cast<OVMarketsSymbolListStyleChangeCell>(shared_from_this());
  quoterow::addSellTicketLongPress(*longTapHandleView, weak);
}

void OVMarketsSymbolListStyleChangeCell::setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model) {
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  bool flashWanted = OVMaketsSettingManager::shared().shining;
  symbolModel = std::move(model);
  const auto& m = *symbolModel;
  titleLabel->setText(m.symbolCode);
  descLabel->setText(m.desc);
  timeLabel->setText(m.u_quoteTimeText());
  if (bidLabel->text() == m.bid) flashWanted = false;
  bidLabel->setText(m.bid.text());
  bidLabel->setTextColor(quoterow::textOnFlash(OVMarketsUtil::colorWithRise(m.bidRiseType, theme.subTitleColor_new)));
  closeImageView->setHidden(m.tradeOpen);
  const std::string change = m.u_amplitude();
  chgLabel->setText(change);
  chgLabel->setBackgroundColor(
      OVMarketsUtil::currencyColor(change, ui::Color::hexOr("BEBEBE", ui::Color::clear())));
  if (!m.tradeOpen) bidLabel->setTextColor(theme.subTitleColor_new);
  if (flashWanted) quoterow::flash(*riseGradient, *fallGradient, m.bidRiseType);
}
