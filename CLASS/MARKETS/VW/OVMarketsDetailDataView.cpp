#include "MARKETS/VW/OVMarketsDetailDataView.h"

#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVMarketsDayChange.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRow = 16, kRowGap = 4;
}

std::shared_ptr<OVMarketsDetailDataView> OVMarketsDetailDataView::viewWithModel(
    const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model) {
  auto view = std::make_shared<OVMarketsDetailDataView>();
  view->model = model;
  view->p_setupViews();
  view->updateDetail(model ? model->symbolTradeDetailsDTO : nullptr);
  return view;
}

void OVMarketsDetailDataView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  share_ = model && model->symbolTradeDetailsDTO && model->symbolTradeDetailsDTO->u_share();
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), heightWithShare(share_)}});
  setBackgroundColor(theme.backgroundColor);
  priceL = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Medium", 24), theme.titleColor, ui::TextAlignment::Center);
  priceL->setNumberOfLines(2);
  addSubview(priceL);
  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(theme.separatorColor_new);
  addSubview(separator_);
  auto caption = [&](const char* key) {
    auto l = labelWithText(OVLocalizedString(key) + ":", ui::Font::systemFont(12), theme.subTitleColor_new_lighter,
                           ui::TextAlignment::Left);
    ov_huggingLow(*l);
    addSubview(l);
    return l;
  };
  auto value = [&] {
    auto l = labelWithText("", ui::Font::systemFont(12), theme.titleColor_new, ui::TextAlignment::Right);
    ov_huggingLow(*l);
    addSubview(l);
    return l;
  };
  openL = caption("Deal_Today_Open"), open = value();
  highL = caption("Deal_Setting_Max"), high = value();
  closeL = caption("Deal_Yesterday_Close"), close = value();
  lowL = caption("Deal_Setting_Min"), low = value();
  amoutL = caption("Symbol_Amount"), amout = value();
  volumeL = caption("Symbol_Volume"), volume = value();
  for (const auto& l : {amoutL, amout, volumeL, volume}) l->setHidden(!share_);
  band_ = std::make_shared<ui::View>();
  band_->setBackgroundColor(theme.backgroundColor_new);
  addSubview(band_);
  hoverView = std::make_shared<ui::View>();
  hoverView->setBackgroundColor(theme.backgroundColor);
  hoverView->setHidden(true);
  addSubview(hoverView);
  hoverLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Bold", 24), theme.subTitleColor_new_lighter,
                             ui::TextAlignment::Left);
  hoverView->addSubview(hoverLabel);
}

void OVMarketsDetailDataView::layoutSubviews() {
  ui::View::layoutSubviews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = bounds().size.width, h = bounds().size.height, body = h - 8;
  // Grid: two columns of caption and value; captions at their own width, values share the rest.
  const int rows = share_ ? 3 : 2;
  std::vector<std::shared_ptr<ui::Label>> c1 = {openL, closeL}, v1 = {open, close}, c2 = {highL, lowL}, v2 = {high, low};
  if (share_) c1.push_back(amoutL), v1.push_back(amout), c2.push_back(volumeL), v2.push_back(volume);
  double w1 = 0, w2 = 0, figures = 0;
  for (const auto& l : c1) w1 = std::max(w1, l->intrinsicContentSize().width);
  for (const auto& l : c2) w2 = std::max(w2, l->intrinsicContentSize().width);
  for (const auto& values : {v1, v2})
    for (const auto& l : values) figures = std::max(figures, l->intrinsicContentSize().width);
  // On a narrow phone, before the captions shrink, the separator's margins narrow, then the bid
  // drops to 20 points, then the figures shrink a little (German, Thai and Japanese captions
  // were cut beside five-digit figures at 320 points).
  constexpr double kCaptionFloor = 0.7, kFigureFloor = 0.9;
  const auto room = [&](double margin, double priceWidth) {
    return w - 15 - (15 + priceWidth + 2 * margin + theme.separatorHeight);
  };
  const auto need = [&](double captionScale, double figureScale) {
    return (w1 + w2) * captionScale + 2 * figures * figureScale + 16;
  };
  const ui::Font bidFont = OVCommon::numberFontWithFontName("Roboto-Medium", 24);
  double fullWidth = 0;
  if (const auto& text = priceL->attributedText()) {
    ui::TextStyle style;
    style.font = bidFont;
    style.numberOfLines = 2;
    fullWidth = std::ceil(ui::TextLayout::measure(*text, style, -1).width);
  }
  const double margin = need(1, 1) <= room(15, fullWidth) ? 15 : 8;
  // Set once per layout: the label lays out again only when the choice changes.
  priceL->setFont(need(1, 1) > room(margin, fullWidth) ? bidFont.withSize(20) : bidFont);
  const ui::Size price = priceL->intrinsicContentSize();
  const double figureScale =
      std::clamp((room(margin, price.width) - need(kCaptionFloor, 0)) / (2 * std::max(figures, 1.0)), kFigureFloor, 1.0);
  figures *= figureScale;
  priceL->setFrame({{15, (body - price.height) / 2}, {price.width, price.height}});
  const double sepX = 15 + price.width + margin;
  separator_->setFrame({{sepX, (body - 44) / 2}, {theme.separatorHeight, 44}});
  const double gridH = rows * kRow + (rows - 1) * kRowGap, gridX = sepX + theme.separatorHeight + margin;
  const double gridW = std::max(0.0, w - 15 - gridX), top = (body - gridH) / 2;
  double valueW = std::max(0.0, (gridW - w1 - w2 - 4 - 8 - 4) / 2);
  // The figures keep their width; long captions (Vietnamese, Malay) shrink instead, down to a
  // floor, and only then end in "…".
  if (valueW < figures && w1 + w2 > 0) {
    const double scale = std::clamp((gridW - 2 * figures - 16) / (w1 + w2), 0.0, 1.0);
    w1 *= scale;
    w2 *= scale;
    valueW = std::max(0.0, (gridW - w1 - w2 - 16) / 2);
  }
  for (const auto& captions : {c1, c2})
    for (const auto& l : captions) {
      l->setAdjustsFontSizeToFitWidth(true);
      l->setMinimumScaleFactor(kCaptionFloor);
    }
  for (const auto& values : {v1, v2})
    for (const auto& l : values) {
      l->setAdjustsFontSizeToFitWidth(true);
      l->setMinimumScaleFactor(kFigureFloor);
    }
  for (int r = 0; r < rows; ++r) {
    const double y = top + r * (kRow + kRowGap);
    c1[r]->setFrame({{gridX, y}, {w1, kRow}});
    v1[r]->setFrame({{gridX + w1 + 4, y}, {valueW, kRow}});
    c2[r]->setFrame({{gridX + w1 + 4 + valueW + 8, y}, {w2, kRow}});
    v2[r]->setFrame({{gridX + w1 + 4 + valueW + 8 + w2 + 4, y}, {valueW, kRow}});
  }
  band_->setFrame({{0, h - 8}, {w, 8}});
  hoverView->setFrame({{0, h - 50}, {w, 50}});
  hoverLabel->setFrame({{15, 6}, {std::max(0.0, w - 30), 44}});
}

void OVMarketsDetailDataView::updateSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol) {
  symbolModel = symbol;
  if (!symbol) return;
  OVMarketsDayChange day;
  if (symbolDetail) day = ov_dayChangeOfBid(symbol->bid.text(), symbolDetail->c);
  const ui::Color colour = OVMarketsUtil::textColorWithRise(day.direction);
  const std::string bid = symbol->bid.empty() ? "0" : symbol->bid.text();
  const ui::Font small = OVCommon::numberFontWithFontName("Roboto-Regular", 12);
  auto line = [&](const std::string& breakText, std::optional<ui::Font> bidFont) {
    ui::AttributedString text(bid + "  ", ov_colouredRun(colour, bidFont));
    if (!breakText.empty()) text.append(breakText);
    text.append(ov_signedDecimal(day.change) + "  ", ov_colouredRun(colour, small));
    text.append(ov_percentChangeText(day.percent), ov_colouredRun(colour, small));
    return text;
  };
  priceL->setAttributedText(line("\n", std::nullopt));
  hoverLabel->setAttributedText(line("", std::nullopt));
  setNeedsLayout();
}

void OVMarketsDetailDataView::updateDetail(const std::shared_ptr<OVMarketsSymbolDetailModel>& detail) {
  const bool hadDetail = symbolDetail != nullptr;
  symbolDetail = detail;
  if (!detail) return;
  open->setText(detail->o);
  close->setText(detail->c);
  high->setText(detail->h);
  low->setText(detail->l);
  amout->setText(detail->u_amount());
  volume->setText(detail->u_volume());
  if (!hadDetail) updateSymbol(symbolModel);
}

void OVMarketsDetailDataView::handleHover(bool hover) { hoverView->setHidden(!hover); }
