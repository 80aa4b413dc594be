#include "MARKETS/VW/OVMarketsDetailPriceRangeView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <cmath>
#include <cstdlib>

namespace {
double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
}  // namespace

// Item ---

std::shared_ptr<OVMarketsDetailPriceRangeItemView> OVMarketsDetailPriceRangeItemView::viewWithTitle(
    const std::string& title, const ui::ImagePtr& locationImage, const ui::Color& indicatorColor) {
  auto view = std::make_shared<OVMarketsDetailPriceRangeItemView>();
  view->title = title;
  view->indicatorImage = locationImage;
  view->indicatorColor = indicatorColor;
  view->p_setupViews();
  return view;
}

void OVMarketsDetailPriceRangeItemView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  indicatorImageView = std::make_shared<ui::ImageView>(indicatorImage);
  indicatorView = std::make_shared<ui::View>();
  indicatorView->setBackgroundColor(indicatorColor);
  setCorner(*indicatorView, 1);
  const ui::Font font = OVCommon::numberFontWithFontName("Roboto-Regular", 12);
  minLabel = labelWithText("0", font, theme.titleColor_new, ui::TextAlignment::Left);
  maxLabel = labelWithText("0", font, theme.titleColor_new, ui::TextAlignment::Right);
  const ui::Color chip = ui::Color::hexOr("EBEFFF", theme.backgroundColor_new);
  titleLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, title, theme.mainTextColorOn(chip), ui::Font::systemFont(10),
                                                   ui::TextAlignment::Center);
  titleLabel->setBackgroundColor(chip);
  setCorner(*titleLabel, 3);
  for (const ui::ViewPtr& v : {ui::ViewPtr(indicatorImageView), indicatorView, ui::ViewPtr(minLabel), ui::ViewPtr(maxLabel),
                               ui::ViewPtr(titleLabel)})
    addSubview(v);
}

void OVMarketsDetailPriceRangeItemView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width, barW = std::max(0.0, w - 2 * kMargin);
  indicatorImageView->setFrame({{kMargin + markerOffset_ - 11.3 / 2, 0}, {11.3, 9}});
  indicatorView->setFrame({{kMargin, 10}, {barW, 6}});
  minLabel->setFrame({{kMargin, 22}, {barW / 2, 15}});
  maxLabel->setFrame({{kMargin + barW / 2, 22}, {barW / 2, 15}});
  const double chipW = titleLabel->intrinsicContentSize().width;
  titleLabel->setFrame({{(w - chipW) / 2, 22 + 15.0 / 2 - 8}, {chipW, 16}});
}

void OVMarketsDetailPriceRangeItemView::setModel(const std::shared_ptr<OVMarketsSymbolPriceUpDownModel>& window) {
  model = window;
  if (!window) return;
  // No low yet: nothing to show and no bar to place the marker on.
  minLabel->setText(window->minPrice.empty() ? "" : mx_decimalNumberString(window->minPrice));
  maxLabel->setText(mx_decimalNumberString(window->maxPrice));
  if (window->minPrice.empty()) return;
  const double min = number(window->minPrice), range = number(window->maxPrice) - min;
  // Equal bounds, or a price below the lowest, leave the marker where it was.
  if (range == 0) return;
  const double x = (number(window->currentPrice) - min) / range * (OVBasePopup::shorterScreenSide() - 2 * kMargin);
  if (std::isnan(x) || x < 0) return;
  markerOffset_ = x;
  layoutSubviews();
}

// Block ---

std::shared_ptr<OVMarketsDetailPriceRangeView> OVMarketsDetailPriceRangeView::init() {
  auto view = std::make_shared<OVMarketsDetailPriceRangeView>();
  OVMarketsSocket::sharedInstance().addDelegate(view);
  view->p_setupViews();
  return view;
}

void OVMarketsDetailPriceRangeView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = OVBasePopup::shorterScreenSide();
  setFrame({{0, 0}, {W, viewHeight()}});
  setBackgroundColor(theme.backgroundColor);
  titleLabel = labelWithText(OVLocalizedString("Market_Detail_Price_Range"), ui::Font::systemFont(14, ui::FontWeight::Semibold),
                             theme.titleColor_new, ui::TextAlignment::Left);
  currentPriceTextLabel = labelWithText(OVLocalizedString("Position_CurrentPrice"), ui::Font::systemFont(13), theme.titleColor_new,
                                        ui::TextAlignment::Left);
  currentPriceLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.subTitleColor_new,
                                    ui::TextAlignment::Left);
  lowestLabel = labelWithText(OVLocalizedString("Deal_Setting_Min"), ui::Font::systemFont(12), theme.subTitleColor_new_lighter,
                              ui::TextAlignment::Left);
  highestLabel = labelWithText(OVLocalizedString("Deal_Setting_Max"), ui::Font::systemFont(12), theme.subTitleColor_new_lighter,
                               ui::TextAlignment::Right);
  five_minutes = OVMarketsDetailPriceRangeItemView::viewWithTitle("5 " + OVLocalizedString("Minutes"),
                                                                  ui::Image::named("icon_quotation_location_1"),
                                                                  theme.mainColor.withAlpha(0.3));
  sixty_minutes = OVMarketsDetailPriceRangeItemView::viewWithTitle("60 " + OVLocalizedString("Minutes"),
                                                                   ui::Image::named("icon_quotation_location_2"),
                                                                   theme.mainColor.withAlpha(0.6));
  today = OVMarketsDetailPriceRangeItemView::viewWithTitle(OVLocalizedString("Calendar_Today"),
                                                           ui::Image::named("icon_quotation_location_3"), theme.mainColor);
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleLabel), ui::ViewPtr(currentPriceTextLabel), ui::ViewPtr(currentPriceLabel),
                               ui::ViewPtr(lowestLabel), ui::ViewPtr(highestLabel), ui::ViewPtr(five_minutes),
                               ui::ViewPtr(sixty_minutes), ui::ViewPtr(today)})
    addSubview(v);
  titleLabel->setFrame({{15, 10}, {W - 30, 18}});
  const double captionW = currentPriceTextLabel->intrinsicContentSize().width;
  currentPriceTextLabel->setFrame({{15, 36}, {captionW, 17}});
  currentPriceLabel->setFrame({{15 + captionW + 4, 36}, {std::max(0.0, W - 34 - captionW), 17}});
  lowestLabel->setFrame({{15, 61}, {W / 2 - 15, 16}});
  highestLabel->setFrame({{W / 2, 61}, {W / 2 - 15, 16}});
  five_minutes->setFrame({{0, 85}, {W, OVMarketsDetailPriceRangeItemView::kHeight}});
  sixty_minutes->setFrame({{0, 140}, {W, OVMarketsDetailPriceRangeItemView::kHeight}});
  today->setFrame({{0, 195}, {W, OVMarketsDetailPriceRangeItemView::kHeight}});
}

void OVMarketsDetailPriceRangeView::setModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& m) {
  model = m;
  if (!m) return;
  const auto& windows = m->u_priceRiseFallList;
  if (!windows.empty() && windows[0]) {
    const std::string& current = windows[0]->currentPrice;
    const std::string close = m->symbolTradeDetailsDTO ? m->symbolTradeDetailsDTO->c : "";
    const double now = number(current), c = number(close);
    currentPriceLabel->setText(mx_decimalNumberString(current));
    currentPriceLabel->setTextColor(OVMarketsUtil::textColorWithRise(now > c ? 1 : now < c ? 2 : 0));
  }
  if (windows.size() != 3) return;
  five_minutes->setModel(windows[0]);
  sixty_minutes->setModel(windows[1]);
  today->setModel(windows[2]);
}

void OVMarketsDetailPriceRangeView::updateRecentWindows(
    const std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>>& list) {
  if (!model || list.size() != 3 || model->u_priceRiseFallList.size() != 3) return;
  // The short windows slide: the server's fresh ones replace them; today only ever widens.
  model->u_priceRiseFallList[0] = list[0];
  model->u_priceRiseFallList[1] = list[1];
  setModel(model);
}

void OVMarketsDetailPriceRangeView::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (!model || model->symbolCode.empty() || quote.s != model->symbolCode) return;
  for (const auto& window : model->u_priceRiseFallList)
    if (window) window->setCurrentPrice(quote.b);
  setModel(model);
}
