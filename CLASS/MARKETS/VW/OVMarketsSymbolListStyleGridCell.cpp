#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleChangeCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

using quoterow::p;
using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMarketsSymbolListStyleGridCell);

// Tile ---

std::shared_ptr<OVMarketsSymbolListStyleGridView> OVMarketsSymbolListStyleGridView::initWithFrame(const ui::Rect& frame) {
  auto tile = std::make_shared<OVMarketsSymbolListStyleGridView>(frame);
  tile->p_setupViews();
  return tile;
}

ui::Color OVMarketsSymbolListStyleGridView::gradientColorWithColor(const ui::Color& color) {
  return quoterow::flashTint(color);
}

void OVMarketsSymbolListStyleGridView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  setCorner(*this, 5);
  const auto overlay = [&](const ui::Color& colour) {
    auto v = quoterow::flashOverlay(bounds(), 1, gradientColorWithColor(colour), theme.backgroundColor);
    v->setCornerRadius(5);
    v->setBorderColor(colour);
    v->setBorderWidth(theme.separatorHeight);
    addSubview(v);
    return v;
  };
  riseGrandientView = overlay(theme.increasePriceColor);
  fallGrandientView = overlay(theme.decreasePriceColor);

  titleLabel = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Left);
  offsetLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 14),
                              theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  chgLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 11), theme.subTitleColor_new_lighter,
                           ui::TextAlignment::Left);
  closedImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
  lineView = OVMarketsLineView::initWithFrame({0, 0, bounds().width() - 2 * p(12), 38});
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleLabel), ui::ViewPtr(offsetLabel), ui::ViewPtr(chgLabel),
                               ui::ViewPtr(closedImageView), ui::ViewPtr(lineView)})
    addSubview(v);
  auto self = shared_from_this();
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(p(12));
    m.top().equalTo(self).offset(11);
    m.height().equalTo(19);
  });
  ui::makeConstraints(*offsetLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(2);
    m.height().equalTo(18);
  });
  ui::makeConstraints(*chgLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(offsetLabel, A::Bottom)).offset(2);
    m.height().equalTo(15);
  });
  ui::makeConstraints(*closedImageView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(chgLabel);
    m.centerY().equalTo(chgLabel);
  });
  const ui::Size lineSize = lineView->frame().size;
  ui::makeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(lineSize);
    m.centerX().equalTo(self);
    m.bottom().equalTo(self).offset(-10);
  });

  std::weak_ptr<OVMarketsSymbolListStyleGridView> weak =
      std::static_pointer_cast<OVMarketsSymbolListStyleGridView>(shared_from_this());
  quoterow::addSellTicketLongPress(*this, weak);
  ov_addActionWithClosure(*this, [weak] {
    if (auto tile = weak.lock()) OVMarketsUtil::pushQuotationDetailWithSymbol(tile->symbolModel);
  });
}

void OVMarketsSymbolListStyleGridView::setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& lighter = theme.subTitleColor_new_lighter;
  bool flashWanted = OVMaketsSettingManager::shared().shining;
  symbolModel = std::move(model);
  static const OVMarketsSymbolModel empty{};
  const OVMarketsSymbolModel& m = symbolModel ? *symbolModel : empty;
  titleLabel->setText(m.symbolCode);
  const ui::Color price = m.tradeOpen ? OVMarketsUtil::colorWithRise(m.bidRiseType, lighter) : lighter;
  if (offsetLabel->text() == m.bid) flashWanted = false;
  offsetLabel->setText(m.bid.text());
  offsetLabel->setTextColor(quoterow::textOnFlash(price));
  const std::string change = symbolModel ? m.u_amplitude() : std::string();
  chgLabel->setText(change);
  // The tile flashes in the tint of the price's last tick, which the day's change need not share
  // (a rise today on a falling tick): its tone reads on that tint.
  const ui::Color changeColour = OVMarketsUtil::currencyColor(change, OVMarketsUtil::priceColors(), lighter);
  chgLabel->setTextColor(OVApplicationThemeManager::textToneOn(changeColour, quoterow::flashTint(price)));
  chgLabel->setHidden(!m.tradeOpen);
  closedImageView->setHidden(m.tradeOpen);
  // A tile without a symbol keeps its last line; its row hides it.
  if (symbolModel) lineView->setModel(symbolModel);
  if (flashWanted) quoterow::flash(*riseGrandientView, *fallGrandientView, m.bidRiseType);
}

// Row ---

void OVMarketsSymbolListStyleGridCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  const double S = quoterow::shorterSide();
  const double w = (S - 2 * p(15) - 20) / 3;
  view0 = OVMarketsSymbolListStyleGridView::initWithFrame({0, 0, w, 124});
  view1 = OVMarketsSymbolListStyleGridView::initWithFrame({0, 0, w, 124});
  view2 = OVMarketsSymbolListStyleGridView::initWithFrame({0, 0, w, 124});
  auto row = shared_from_this();
  for (const auto& tile : {view0, view1, view2}) addSubview(tile);
  ui::makeConstraints(*view0, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(row).offset(10);
    m.left().equalTo(row).offset(p(15));
    m.size().equalTo(ui::Size{w, 124});
  });
  ui::makeConstraints(*view1, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(view0);
    m.centerX().equalTo(row);
    m.size().equalTo(ui::Size{w, 124});
  });
  ui::makeConstraints(*view2, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(view0);
    m.right().equalTo(row).offset(-p(15));
    m.size().equalTo(ui::Size{w, 124});
  });
}

void OVMarketsSymbolListStyleGridCell::setSymbolArray(
    std::optional<std::vector<std::shared_ptr<OVMarketsSymbolModel>>> symbols) {
  symbolArray = symbols.value_or(std::vector<std::shared_ptr<OVMarketsSymbolModel>>{});
  const std::shared_ptr<OVMarketsSymbolListStyleGridView> tiles[] = {view0, view1, view2};
  for (size_t i = 0; i < 3; ++i) {
    if (symbols) tiles[i]->setHidden(symbolArray.size() <= i);
    tiles[i]->setSymbolModel(i < symbolArray.size() ? symbolArray[i] : nullptr);
  }
}
