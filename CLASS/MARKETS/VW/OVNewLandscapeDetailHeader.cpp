#include "MARKETS/VW/OVNewLandscapeDetailHeader.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/NSString+Price.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
constexpr double kHeight = 44, kFigureHeight = 19, kValueWidth = 60, kGap = 5, kUnwrapped = 100000;

double longerScreenSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::max(s.width, s.height);
}
}  // namespace

double OVNewLandscapeDetailHeader::leadingMargin(double value) {
  if (!QDLDeviceInfo::hasSafeArea()) return value;
  // The notch inset is the top one in portrait and a side one in landscape.
  const ui::EdgeInsets safe = ui::Screen::mainScreen().safeAreaInsets();
  return value + std::max(safe.top, std::max(safe.left, safe.right)) - 20;
}

double OVNewLandscapeDetailHeader::trailingMargin(double value) {
  return value + ui::Screen::mainScreen().safeAreaInsets().bottom;
}

// Align view -----------------------------------------------------------------------------------

std::shared_ptr<OVNewLandscapeDetailHeaderAlignLabelView> OVNewLandscapeDetailHeaderAlignLabelView::init() {
  auto view = std::make_shared<OVNewLandscapeDetailHeaderAlignLabelView>();
  view->p_setupViews();
  return view;
}

void OVNewLandscapeDetailHeaderAlignLabelView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  titleL = labelWithText("", ui::Font::systemFont(15), theme.subTitleColor, ui::TextAlignment::Right);
  priceL = labelWithText("", ui::Font::systemFont(15), theme.titleColor, ui::TextAlignment::Left);
  addSubview(titleL);
  addSubview(priceL);
}

void OVNewLandscapeDetailHeaderAlignLabelView::setTitle(const std::string& t) {
  title = t;
  titleL->setText(t);
}

void OVNewLandscapeDetailHeaderAlignLabelView::setPrice(const std::string& p) {
  price = p;
  priceL->setText(p);
}

void OVNewLandscapeDetailHeaderAlignLabelView::setTextColor(const ui::Color& color) { priceL->setTextColor(color); }

void OVNewLandscapeDetailHeaderAlignLabelView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Size size = bounds().size;
  const double titleWidth = std::max(0.0, size.width - kValueWidth - kGap);
  titleL->setFrame({{0, 0}, {titleWidth, size.height}});
  priceL->setFrame({{titleWidth + kGap, 0}, {kValueWidth, size.height}});
}

// Header ---------------------------------------------------------------------------------------

std::shared_ptr<OVNewLandscapeDetailHeader> OVNewLandscapeDetailHeader::initWithCanChange(bool canChange) {
  auto header = std::make_shared<OVNewLandscapeDetailHeader>(canChange);
  header->p_setupViews();
  return header;
}

OVNewLandscapeDetailHeader::OVNewLandscapeDetailHeader(bool change) : canChange(change) {}

double OVNewLandscapeDetailHeader::columnWidth(const std::string& first, const std::string& second) {
  const std::string& longer =
      userPerceivedCharacters(first).size() > userPerceivedCharacters(second).size() ? first : second;
  // Measured on one line wider than any screen: a line of system 15 here is taller than the
  // 19-point figure (a 19-point limit would cut the title), and the text layout takes no
  // width as large as the largest double.
  const double w = boundingRectWithfont(longer, ui::Font::systemFont(15), {kUnwrapped, kUnwrapped}).width + 1;
  return w + kGap + kValueWidth;
}

void OVNewLandscapeDetailHeader::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {longerScreenSide(), kHeight}});
  setBackgroundColor(ui::Color::whiteColor());
  titleL = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Medium), theme.titleColor, ui::TextAlignment::Left);
  addSubview(titleL);
  changeImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_change"));
  changeImageView->setHidden(!canChange);
  addSubview(changeImageView);
  descL = labelWithText("", ui::Font::systemFont(11), theme.subTitleColor, ui::TextAlignment::Left);
  ov_compressionLow(*descL);
  addSubview(descL);
  changeTapArea = std::make_shared<ui::View>();
  changeTapArea->setHidden(!canChange);
  if (canChange) {
    auto weak = foundation::weakSelf(this);
    ov_addActionWithClosure(*changeTapArea, [weak] {
      if (auto s = weak.lock(); s && s->changeBlock) s->changeBlock();
    });
  }
  addSubview(changeTapArea);
  currentPriceL = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Medium), theme.titleColor,
                                ui::TextAlignment::Left);
  addSubview(currentPriceL);
  offsetL = labelWithText("", ui::Font::systemFont(12), theme.titleColor, ui::TextAlignment::Left);
  addSubview(offsetL);
  auto figure = [&](const char* key) {
    auto v = OVNewLandscapeDetailHeaderAlignLabelView::init();
    v->setTitle(OVLocalizedString(key) + ":");
    addSubview(v);
    return v;
  };
  open = figure("Deal_Today_Open"), close = figure("Deal_Yesterday_Close");
  high = figure("Deal_Setting_Max"), low = figure("Deal_Setting_Min");
  bid = figure("Market_Bid"), ask = figure("Market_Ask");
  closeB = std::make_shared<ui::Button>();
  closeB->setImage(ui::Image::named("icon_close"));
  closeB->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*closeB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock(); s && s->closeBlock) s->closeBlock();
  });
  addSubview(closeB);
}

void OVNewLandscapeDetailHeader::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width, h = bounds().size.height;
  const double left = leadingMargin(20);
  const ui::Size title = titleL->intrinsicContentSize();
  titleL->setFrame({{left, 4.5}, {title.width, 20}});
  const double titleMidY = 4.5 + 10;
  const double iconSide = canChange ? 14 : 0;
  const double iconX = left + title.width + (canChange ? 8 : 0);
  changeImageView->setFrame({{iconX, titleMidY - iconSide / 2}, {iconSide, iconSide}});
  const double iconRight = iconX + iconSide;
  const ui::Size desc = descL->intrinsicContentSize();
  descL->setFrame({{left, 24.5}, {std::max(0.0, iconRight - left), desc.height}});
  const double descMidY = 24.5 + desc.height / 2;
  changeTapArea->setFrame({{left, 0}, {iconRight - left, h}});

  closeB->setFrame({{w - trailingMargin(0) - 44, 0}, {44, 44}});
  const double bidW = columnWidth(bid->title, ask->title);
  const double highW = columnWidth(high->title, low->title);
  const double openW = columnWidth(open->title, close->title);
  const double bidX = closeB->frame().origin.x - 25 - bidW;
  const double highX = bidX - 15 - highW;
  const double openX = highX - 15 - openW;
  const double top = 3, bottom = h - 3 - kFigureHeight;
  bid->setFrame({{bidX, top}, {bidW, kFigureHeight}});
  ask->setFrame({{bidX, bottom}, {bidW, kFigureHeight}});
  high->setFrame({{highX, top}, {highW, kFigureHeight}});
  low->setFrame({{highX, bottom}, {highW, kFigureHeight}});
  open->setFrame({{openX, top}, {openW, kFigureHeight}});
  close->setFrame({{openX, bottom}, {openW, kFigureHeight}});

  // The price stands 15 right of the code's block (at least), and never under the first column.
  const double priceX = iconRight + 15;
  const ui::Size price = currentPriceL->intrinsicContentSize();
  const ui::Size offset = offsetL->intrinsicContentSize();
  const double priceRoom = std::max(0.0, openX - priceX);
  currentPriceL->setFrame({{priceX, titleMidY - price.height / 2}, {std::min(price.width, priceRoom), price.height}});
  offsetL->setFrame({{priceX, descMidY - offset.height / 2}, {std::min(offset.width, priceRoom), offset.height}});
}

void OVNewLandscapeDetailHeader::updateSymbolModel(const std::shared_ptr<OVMarketsSymbolModel>& model,
                                                   int64_t priceScale) {
  symbolModel = model;
  if (!model) return;
  priceScale_ = priceScale;
  titleL->setText(model->symbolCode);
  descL->setText(model->desc);
  currentPriceL->setText(model->bid.text());
  int64_t rise = 0;
  std::string change = "0", ratio = "0";
  if (symbolDetail) {
    const int c = OVMarketsUtil::compare(symbolDetail->c, model->bid.text());
    rise = c < 0 ? 1 : c > 0 ? 2 : 0;
    change = mx_decimalWithType(1, model->bid.text(), symbolDetail->c).value_or("0");
    if (!symbolDetail->c.empty() && OVMarketsUtil::compare(symbolDetail->c, "0") != 0)
      ratio = mx_decimalWithType(3, change, symbolDetail->c, priceScale + 2, 0, std::string_view()).value_or("0");
  }
  const std::string percent = mx_decimalWithType(2, ratio, "100").value_or("0");
  const ui::Color color = OVMarketsUtil::textColorWithRise(rise);
  currentPriceL->setTextColor(color);
  offsetL->setTextColor(color);
  offsetL->setText(ov_priceChangeText(change, priceScale) + " " + ov_percentChangeText(percent));
  bid->setPrice(model->bid.text());
  ask->setPrice(model->ask.text());
  bid->setTextColor(OVMarketsUtil::textColorWithRise(model->bidRiseType));
  ask->setTextColor(OVMarketsUtil::textColorWithRise(model->askRiseType));
  setNeedsLayout();
}

void OVNewLandscapeDetailHeader::updateSymbolDetail(const std::shared_ptr<OVMarketsSymbolDetailModel>& detail) {
  symbolDetail = detail;
  if (!detail) return;
  open->setPrice(detail->o);
  close->setPrice(detail->c);
  high->setPrice(detail->h);
  low->setPrice(detail->l);
  if (symbolModel) updateSymbolModel(symbolModel, priceScale_);
}
