#include "MARKETS/VW/OVLandscapeMarketsHeaderView.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {
constexpr double kColumnsLeft = 120, kColumnsRight = 50, kColumnHeight = 35;
}

std::shared_ptr<OVLandscapeMarketsHeaderView> OVLandscapeMarketsHeaderView::initWithFrame(const ui::Rect& frame) {
  auto header = std::make_shared<OVLandscapeMarketsHeaderView>();
  header->setFrame(frame);
  header->setupView();
  return header;
}

void OVLandscapeMarketsHeaderView::setupView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  codeLabael = std::make_shared<ui::Label>();
  codeLabael->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  codeLabael->setTextColor(theme.mainTextColor);
  addSubview(codeLabael);
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.mainTextColor);
  addSubview(nameLabel);
  angleImageView = std::make_shared<ui::ImageView>(ui::Image::named("zud_region_triangle"));
  addSubview(angleImageView);
  const auto column = [&](const char* key, ui::FontWeight weight, const ui::Color& valueColor) {
    auto v = OVTitleValueView::initWithFrame({}, 1);
    v->titleLabel()->setText(OVLocalizedString(key));
    v->titleLabel()->setFont(ui::Font::systemFont(12, weight));
    v->titleLabel()->setTextColor(theme.titleColor);
    v->titleLabel()->setTextAlignment(ui::TextAlignment::Center);
    v->valueLabel()->setFont(ui::Font::systemFont(12, weight));
    v->valueLabel()->setTextColor(valueColor);
    v->valueLabel()->setTextAlignment(ui::TextAlignment::Center);
    addSubview(v);
    return v;
  };
  upView = column("Deal_Buy", ui::FontWeight::Medium, theme.increasePriceColor);
  downView = column("Deal_Sell", ui::FontWeight::Regular, theme.decreasePriceColor);
  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(theme.separatorColor);
  addSubview(separator_);
  std::weak_ptr<OVLandscapeMarketsHeaderView> weak =
      std::static_pointer_cast<OVLandscapeMarketsHeaderView>(shared_from_this());
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto s = weak.lock()) s->handleTapGesture(r);
  }));
}

void OVLandscapeMarketsHeaderView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width, h = bounds().size.height, mid = h / 2;
  const ui::Size code = codeLabael->intrinsicContentSize();
  codeLabael->setFrame({{10, mid - 1 - code.height}, code});
  const ui::Size name = nameLabel->intrinsicContentSize();
  nameLabel->setFrame({{10, mid + 2}, name});
  const ui::Size angle = angleImageView->intrinsicContentSize();
  angleImageView->setFrame({{codeLabael->frame().maxX() + 5, codeLabael->frame().midY() - angle.height / 2}, angle});
  const double columnWidth = std::max(0.0, (w - kColumnsLeft - kColumnsRight) / 2);
  upView->setFrame({kColumnsLeft, mid - kColumnHeight / 2, columnWidth, kColumnHeight});
  downView->setFrame({kColumnsLeft + columnWidth, mid - kColumnHeight / 2, columnWidth, kColumnHeight});
  separator_->setFrame({upView->frame().maxX(), mid - 0.4 * h, 1, 0.8 * h});
}

void OVLandscapeMarketsHeaderView::setSymbolModel(const std::shared_ptr<OVMarketsSymbolModel>& model) {
  symbolModel = model;
  codeLabael->setText(model ? model->symbolCode : "");
  nameLabel->setText(model ? model->desc : "");
  upView->valueLabel()->setText(model ? model->ask.text() : "");
  downView->valueLabel()->setText(model ? model->bid.text() : "");
  setNeedsLayout();
}

void OVLandscapeMarketsHeaderView::handleTapGesture(ui::GestureRecognizer& recognizer) {
  const ui::Point at = recognizer.locationInView(this);
  if (at.x < upView->frame().minX() && onSymbolTapBlock) onSymbolTapBlock();
}
