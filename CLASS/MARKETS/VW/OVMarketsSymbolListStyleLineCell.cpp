#include "MARKETS/VW/OVMarketsSymbolListStyleLineCell.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <cstdlib>

using quoterow::p;
using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMarketsSymbolListStyleLineCell);

namespace {

// Caption above the price, both in the price's colour.
ui::AttributedString priceBox(const char* captionKey, const std::string& price, const ui::Color& color) {
  ui::TextAttributes caption, value;
  caption.font = OVCommon::numberFontWithFontName("Roboto-Regular", 9);
  caption.foregroundColor = color;
  value.font = OVCommon::numberFontWithFontName("Roboto-Medium", 13);
  value.foregroundColor = color;
  ui::AttributedString text(OVLocalizedString(captionKey), caption);
  text.append("\n");
  text.append(price, value);
  return text;
}

}  // namespace

ui::Color OVMarketsSymbolListStyleLineCell::backgroundColorWithColor(const ui::Color& color) {
  return quoterow::priceBoxTint(color);
}

void OVMarketsSymbolListStyleLineCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  container = std::make_shared<ui::View>();
  contentView()->addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(contentView());
    m.height().equalTo(rowHeight());
  });
  std::weak_ptr<OVMarketsSymbolListStyleLineCell> weak =
      std::static_pointer_cast<OVMarketsSymbolListStyleLineCell>(shared_from_this());
  quoterow::addSellTicketLongPress(*contentView(), weak);

  titleLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Left);
  chgLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.subTitleColor_new_lighter,
                           ui::TextAlignment::Left);
  closeImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
  const auto box = [&] {
    auto l = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", theme.subTitleColor_new_lighter,
                                                 OVCommon::numberFontWithFontName("Roboto-Medium", 13),
                                                 ui::TextAlignment::Center);
    l->setAdjustsFontSizeToFitWidth(true);
    setCorner(*l, 4);
    l->setNumberOfLines(2);
    return l;
  };
  askLabel = box();
  bidLabel = box();
  lineView = OVMarketsLineView::initWithFrame({0, 0, p(150), 38});
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleLabel), ui::ViewPtr(chgLabel), ui::ViewPtr(closeImageView),
                               ui::ViewPtr(askLabel), ui::ViewPtr(bidLabel), ui::ViewPtr(lineView)})
    container->addSubview(v);

  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(p(15));
    m.top().equalTo(container).offset(10);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*chgLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(5);
    m.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*closeImageView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(chgLabel, A::Right)).offset(10);
    m.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*askLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(container).offset(-p(15));
    m.width().equalTo(p(75));
    m.height().equalTo(38);
    m.bottom().equalTo(container).offset(-12);
  });
  ui::makeConstraints(*bidLabel, [&](ui::ConstraintMaker& m) {
    m.width().height().bottom().equalTo(askLabel);
    m.right().equalTo(ui::anchor(askLabel, A::Left)).offset(-p(15));
  });
  const ui::Size lineSize = lineView->frame().size;
  ui::makeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.centerY().equalTo(askLabel);
    m.size().equalTo(lineSize);
  });
}

void OVMarketsSymbolListStyleLineCell::setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model) {
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& lighter = theme.subTitleColor_new_lighter;
  symbolModel = std::move(model);
  const auto& m = *symbolModel;
  titleLabel->setText(m.symbolCode);
  const ui::Color bidColor = m.tradeOpen ? OVMarketsUtil::colorWithRise(m.bidRiseType, lighter) : lighter;
  const ui::Color askColor = m.tradeOpen ? OVMarketsUtil::colorWithRise(m.askRiseType, lighter) : lighter;
  bidLabel->setAttributedText(priceBox("Market_Bid", m.bid.text(), quoterow::textInPriceBox(bidColor)));
  askLabel->setAttributedText(priceBox("Market_Ask", m.ask.text(), quoterow::textInPriceBox(askColor)));
  if (m.tradeOpen) {
    askLabel->setBackgroundColor(backgroundColorWithColor(OVMarketsUtil::colorWithRise(m.askRiseType)));
    bidLabel->setBackgroundColor(backgroundColorWithColor(OVMarketsUtil::colorWithRise(m.bidRiseType)));
  } else {
    askLabel->setBackgroundColor(theme.backgroundColor_new);
    bidLabel->setBackgroundColor(theme.backgroundColor_new);
  }
  closeImageView->setHidden(m.tradeOpen);
  lineView->setModel(symbolModel);
  std::string change = mx_decimalWithType(1, m.bid.text(), m.yc, m.priceScale).value_or("");
  const ui::Color changeColor = OVMarketsUtil::currencyColor(change, OVMarketsUtil::priceTextColors(), lighter);
  if (std::strtod(change.c_str(), nullptr) > 0) change = "+" + change;
  chgLabel->setText(change + " " + m.u_amplitude());
  chgLabel->setTextColor(changeColor);
}
