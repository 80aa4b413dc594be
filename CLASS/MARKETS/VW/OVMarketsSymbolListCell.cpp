#include "MARKETS/VW/OVMarketsSymbolListCell.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

using quoterow::p;
using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMarketsSymbolListCell);

namespace {

constexpr double kSpreadBadgeWidth = 27;

ui::Color grey() { return ui::Color::hexOr("BEBEBE", ui::Color::clear()); }

std::shared_ptr<OVEdgeLabel> cellLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
  auto l = std::make_shared<OVEdgeLabel>();
  l->setU_edgeInset({0, 5, 0, 5});
  l->setText(text);
  l->setFont(font);
  l->setTextColor(color);
  l->setTextAlignment(ui::TextAlignment::Center);
  l->setAdjustsFontSizeToFitWidth(true);
  return l;
}

std::string dayText(const char* key, const std::string& value) {
  return OVLocalizedString(key) + " " + (value.empty() ? std::string("--") : value);
}

}  // namespace

void OVMarketsSymbolListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  std::weak_ptr<OVMarketsSymbolListCell> weak = std::static_pointer_cast<OVMarketsSymbolListCell>(shared_from_this());

  settingsToken_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kQuotationSettingChangedNotification, [weak](const auto&) {
        if (auto self = weak.lock()) self->p_reload();
      });
  quoterow::addSellTicketLongPress(*contentView(), weak);

  container = std::make_shared<ui::View>();
  contentView()->addSubview(container);

  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.titleColor);
  descLabel = std::make_shared<ui::Label>();
  descLabel->setFont(ui::Font::systemFont(12));
  descLabel->setTextColor(theme.subTitleColor);
  riseFallL = std::make_shared<ui::Label>();
  riseFallL->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  riseFallL->setTextColor(theme.subTitleColor);
  riseFallL->setTextAlignment(ui::TextAlignment::Center);
  riseFallL->setAdjustsFontSizeToFitWidth(true);
  askLabel = cellLabel("--", ui::Font::systemFont(20, ui::FontWeight::Medium), theme.subTitleColor);
  bidLabel = cellLabel("--", ui::Font::systemFont(20), theme.subTitleColor);
  for (const auto& cell : {askLabel, bidLabel}) {
    cell->setCornerRadius(3);
    cell->setClipsToBounds(true);
  }
  spreadL = cellLabel("-", ui::Font::systemFont(11, ui::FontWeight::Medium),
                      ui::Color::hexOr("4D5484", ui::Color::clear()));
  // Narrow insets: a four-digit spread keeps a readable size in the badge.
  spreadL->setU_edgeInset({0, 1.5, 0, 1.5});
  spreadL->setBackgroundColor(ui::Color::hexOr("EEF1FA", ui::Color::clear()));
  spreadL->setCornerRadius(2);
  spreadL->setClipsToBounds(true);
  minPriceL = cellLabel(dayText("Deal_Setting_Min", "0.00"), ui::Font::systemFont(10, ui::FontWeight::Medium),
                        theme.subTitleColor);
  maxPriceL = cellLabel(dayText("Deal_Setting_Max", "0.00"), ui::Font::systemFont(10, ui::FontWeight::Medium),
                        theme.subTitleColor);
  aImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
  lineView = OVMarketsLineView::initWithFrame({});

  leftView = std::make_shared<ui::View>();
  leftView->setBackgroundColor(contentView()->backgroundColor());
  container->addSubview(leftView);
  for (const ui::ViewPtr& v : {ui::ViewPtr(nameLabel), ui::ViewPtr(descLabel), ui::ViewPtr(aImageView)})
    leftView->addSubview(v);
  for (const ui::ViewPtr& v : {ui::ViewPtr(askLabel), ui::ViewPtr(bidLabel), ui::ViewPtr(spreadL),
                               ui::ViewPtr(minPriceL), ui::ViewPtr(maxPriceL), ui::ViewPtr(lineView),
                               ui::ViewPtr(riseFallL)})
    container->addSubview(v);
  container->bringSubviewToFront(*spreadL);  // drawn above both price cells
  p_layout();

  ov_addActionWithClosure(*askLabel, [weak] {
    if (auto self = weak.lock()) self->handleAskGesture();
  });
  ov_addActionWithClosure(*bidLabel, [weak] {
    if (auto self = weak.lock()) self->handleBidGesture();
  });
  p_reload();
}

void OVMarketsSymbolListCell::p_layout() {
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(contentView());
    m.height().equalTo(rowHeight());
  });
  // The badge takes its own place between the price cells, so that it never hides a price's
  // last digit; the group stays as wide as before (two cells of 75 overlapped by 5 each side).
  ui::makeConstraints(*askLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(container).offset(-p(15));
    m.size().equalTo(ui::Size{p(69), p(30)});
    askLift_ = m.centerY().equalTo(container).offset(-5).group();
  });
  ui::makeConstraints(*spreadL, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{p(kSpreadBadgeWidth), p(15)});
    m.right().equalTo(ui::anchor(askLabel, A::Left));
    m.centerY().equalTo(askLabel);
  });
  ui::makeConstraints(*bidLabel, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(askLabel);
    m.right().equalTo(ui::anchor(spreadL, A::Left));
    m.centerY().equalTo(askLabel);
  });
  ui::makeConstraints(*minPriceL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(askLabel, A::Bottom));
    m.width().centerX().equalTo(askLabel);
  });
  ui::makeConstraints(*maxPriceL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(bidLabel, A::Bottom));
    m.width().centerX().equalTo(bidLabel);
  });
  const ui::Size lineSize = lineView->frame().size;
  ui::makeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(lineSize);
    m.centerY().equalTo(container);
    m.right().equalTo(ui::anchor(bidLabel, A::Left)).offset(-p(20));
  });
  ui::makeConstraints(*riseFallL, [&](ui::ConstraintMaker& m) { m.edges().equalTo(lineView); });
  ui::makeConstraints(*leftView, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(container);
    m.left().equalTo(container).offset(p(15));
    m.right().lessThanOrEqualTo(ui::anchor(lineView, A::Left)).offset(-p(15));
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(leftView);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(2);
    m.left().right().equalTo(nameLabel);
    m.height().equalTo(16);
    m.bottom().equalTo(leftView);
  });
  ui::makeConstraints(*aImageView, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(nameLabel);
    m.left().equalTo(ui::anchor(nameLabel, A::Right)).offset(10);
  });
}

void OVMarketsSymbolListCell::handleAskGesture() {
  if (onSideTapBlock) onSideTapBlock(0);
}

void OVMarketsSymbolListCell::handleBidGesture() {
  if (onSideTapBlock) onSideTapBlock(1);
}

void OVMarketsSymbolListCell::p_colourCells() {
  const auto& m = symbolModel;
  const bool open = m && m->tradeOpen;
  // White prices on the boxes: each fill darkened as far as its white figures need.
  const auto fill = [](const ui::Color& c) { return OVApplicationThemeManager::fillUnderWhiteText(c); };
  askLabel->setBackgroundColor(fill(open ? OVMarketsUtil::colorWithRise(m->askRiseType) : grey()));
  bidLabel->setBackgroundColor(fill(open ? OVMarketsUtil::colorWithRise(m->bidRiseType) : grey()));
}

void OVMarketsSymbolListCell::p_writePrices() {
  const auto& m = *symbolModel;
  if (m.askAttr) askLabel->setAttributedText(*m.askAttr);
  else askLabel->setText("--");
  if (m.bidAttr) bidLabel->setAttributedText(*m.bidAttr);
  else bidLabel->setText("--");
}

void OVMarketsSymbolListCell::setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model) {
  if (!model) return;
  const auto& settings = OVMaketsSettingManager::shared();
  symbolModel = std::move(model);
  const auto& m = *symbolModel;
  nameLabel->setText(m.symbolCode);
  descLabel->setText(settings.showDesc ? m.desc : m.u_quoteTimeText());
  p_writePrices();
  if (settings.showColor) p_colourCells();
  if (m.tradeOpen) {
    lineView->setHidden(!settings.showUpdateTime);
    riseFallL->setHidden(!settings.showDesc);
    lineView->setModel(symbolModel);
    riseFallL->setText(m.u_amplitude());
  } else {
    lineView->setHidden(true);
    riseFallL->setHidden(true);
  }
  aImageView->setHidden(m.tradeOpen);
  const std::string spread = m.u_spread();
  spreadL->setText(spread);
  spreadL->setHidden(spread.empty() || !settings.showSpread);
  maxPriceL->setText(dayText("Deal_Setting_Max", m.u_max.text()));
  minPriceL->setText(dayText("Deal_Setting_Min", m.u_min.text()));
}

void OVMarketsSymbolListCell::p_reload() {
  const auto& settings = OVMaketsSettingManager::shared();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  spreadL->setHidden(!settings.showSpread || (symbolModel && symbolModel->u_spread().empty()));
  if (settings.showColor) {
    askLabel->setTextColor(ui::Color::whiteColor());
    bidLabel->setTextColor(ui::Color::whiteColor());
    p_colourCells();
  } else {
    askLabel->setTextColor(theme.subTitleColor);
    bidLabel->setTextColor(theme.subTitleColor);
    askLabel->setBackgroundColor(ui::Color::clear());
    bidLabel->setBackgroundColor(ui::Color::clear());
  }
  // The styled prices carry their own colour, which depends on showColor: redraw them now.
  if (symbolModel) p_writePrices();
  maxPriceL->setHidden(!settings.showPrice);
  minPriceL->setHidden(!settings.showPrice);
  if (settings.showDesc) {
    riseFallL->setHidden(false);
    lineView->setHidden(true);
    riseFallL->setText(symbolModel ? symbolModel->u_amplitude() : std::string());
    descLabel->setText(symbolModel ? symbolModel->desc : std::string());
  } else {
    riseFallL->setHidden(true);
  }
  if (settings.showUpdateTime) {
    lineView->setHidden(false);
    riseFallL->setHidden(true);
    descLabel->setText(symbolModel ? symbolModel->u_quoteTimeText() : std::string("--"));
  } else {
    lineView->setHidden(true);
  }
  descLabel->setHidden(!settings.showDesc && !settings.showUpdateTime);
  if (symbolModel && !symbolModel->tradeOpen) {
    lineView->setHidden(true);
    riseFallL->setHidden(true);
  }
  askLift_->setOffset(settings.showPrice ? -5 : 0);
  container->layoutIfNeeded();
}
