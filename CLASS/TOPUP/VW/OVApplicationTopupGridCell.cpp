#include "TOPUP/VW/OVApplicationTopupGridCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kAmountPoints = 16, kSmallestAmountPoints = 10, kAmountInset = 8;
}  // namespace

ui::Size OVApplicationTopupGridCell::itemSize() { return {(OVScreenShortSide() - 90) / 3, 56}; }

ui::Font OVApplicationTopupGridCell::amountFont(const std::string& amount) {
  ui::TextAttributes attributes;
  attributes.font = ui::Font::boldSystemFont(kAmountPoints);
  const double inf = std::numeric_limits<double>::infinity();
  const double wide = boundingSizeWithAttributes(amount, attributes, {inf, inf}, 0).width;
  const double room = itemSize().width - kAmountInset;
  if (!(wide > room)) return *attributes.font;
  return ui::Font::boldSystemFont(std::max(kSmallestAmountPoints, std::floor(kAmountPoints * room / wide)));
}

ui::Font OVApplicationTopupGridCell::amountFont(const std::vector<std::string>& amounts) {
  ui::Font font = ui::Font::boldSystemFont(kAmountPoints);
  for (const std::string& amount : amounts) {
    const ui::Font fits = amountFont(amount);
    if (fits.pointSize < font.pointSize) font = fits;
  }
  return font;
}

void OVApplicationTopupGridCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  textL = std::make_shared<ui::Label>();
  textL->setFont(ui::Font::boldSystemFont(16));
  textL->setTextAlignment(ui::TextAlignment::Center);
  textL->setNumberOfLines(0);
  textL->setCornerRadius(4);
  textL->setClipsToBounds(true);
  textL->setBorderWidth(OVApplicationThemeManager::sharedManager().separatorHeight);
  contentView()->addSubview(textL);
  restyle();
}

void OVApplicationTopupGridCell::layoutSubviews() {
  OVApplicationBaseCollectionViewCell::layoutSubviews();
  textL->setFrame(contentView()->bounds());
}

void OVApplicationTopupGridCell::setSelectFlag(bool chosen) {
  selectFlag_ = chosen;
  restyle();
}

void OVApplicationTopupGridCell::setDisabled(bool disabled) {
  disabled_ = disabled;
  restyle();
}

void OVApplicationTopupGridCell::setAttr(ui::AttributedString text) {
  attr_ = std::move(text);
  textL->setAttributedText(attr_);
}

void OVApplicationTopupGridCell::restyle() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const bool chosen = selectFlag_ && !disabled_;
  textL->setBackgroundColor(chosen ? ui::Color::hexOr("EAEEFF", theme.backgroundColor) : ui::Color::whiteColor());
  textL->setBorderColor(chosen ? theme.mainColor : ui::Color::hexOr("E5E5E5", theme.separatorColor));
  textL->setTextColor(chosen ? theme.mainTextColor : theme.titleColor);
  textL->setAlpha(disabled_ ? 0.4 : 1);
}
