#include "MARKETS/VW/OVPendingNumberEditView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

std::shared_ptr<OVPendingNumberEditView> OVPendingNumberEditView::create(const ui::Rect& frame) {
  auto view = std::make_shared<OVPendingNumberEditView>();
  view->setFrame(frame);
  view->onInitView();
  return view;
}

void OVPendingNumberEditView::onInitView() {
  buildParts({30, 30}, true);
  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setTextAlignment(ui::TextAlignment::Center);
  infoLabel->setFont(ui::Font::systemFont(10));
  // The sheets lay these rows on a blue-grey tint (F4F7FF), darker than the theme's own grounds.
  const auto& theme = OVApplicationThemeManager::sharedManager();
  infoLabel->setTextColor(ui::darkenedToContrast(theme.subTitleColor, ui::Color::hexOr("F4F7FF", theme.backgroundColor),
                                                 ui::kTextContrast));
  addSubview(infoLabel);
  layoutParts({30, 30}, 5, 0, 25);
  auto self = shared_from_this();
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(self);
    make.top().equalTo(ui::anchor(textField, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(self);
    make.height().equalTo(15);
  });
}

void OVPendingNumberEditView::updateLatest(const std::string& latest, const std::string& s, const std::string& range,
                                           uint64_t places) {
  latestPrice = latest;
  setStep(s);
  rangeLevel = range;
  decimalPlaces = places;
  p_recalcuteMinAndMax();
}

void OVPendingNumberEditView::setLatestPrice(const std::string& latest) {
  latestPrice = latest;
  p_recalcuteMinAndMax();
}

void OVPendingNumberEditView::setRangeLevel(const std::string& range) {
  rangeLevel = range;
  p_recalcuteMinAndMax();
}

void OVPendingNumberEditView::setStep(const std::optional<std::string>& s) {
  if (s) step = *s;
}

void OVPendingNumberEditView::p_recalcuteMinAndMax() {
  if (latestPrice.empty()) {
    minValue = latestPrice;
    maxValue = latestPrice;
    return;
  }
  minValue = mx_decimalWithType(1, latestPrice, rangeLevel).value_or("");
  maxValue = mx_decimalWithType(0, latestPrice, rangeLevel).value_or("");
  infoLabel->setText(OVLocalizedString("Common_Price") + "(<=" + minValue + " " + OVLocalizedString("or") +
                     " >=" + maxValue + ")");
}

bool OVPendingNumberEditView::checkIsInLegalRange(const std::string& price) const {
  // Empty edges (no latest price) leave no legal side to compare with.
  if (minValue.empty() || maxValue.empty()) return false;
  return compare(price, maxValue) >= 0 || compare(price, minValue) <= 0;
}

bool OVPendingNumberEditView::isLegalValue() const {
  const std::string& text = textField->text();
  if (text.empty()) return false;
  return OVMarketsUtil::isValidStepValue(text, step) && checkIsInLegalRange(text);
}

std::string OVPendingNumberEditView::p_scaled(const std::string& sum) const {
  if (decimalPlaces == 0) return sum;
  return mx_decimalWithType(0, sum, "0", int64_t(decimalPlaces)).value_or(sum);
}

void OVPendingNumberEditView::p_onAddAction() {
  const std::string& text = textField->text();
  if (text.empty()) textField->setText(maxValue);
  else if (checkIsInLegalRange(text)) textField->setText(p_scaled(mx_decimalWithType(0, text, step).value_or(text)));
  else textField->setText(maxValue);
  p_report();
}

void OVPendingNumberEditView::p_onMinusAction() {
  const std::string& text = textField->text();
  if (text.empty()) textField->setText(minValue);
  else if (checkIsInLegalRange(text)) textField->setText(p_scaled(mx_decimalWithType(1, text, step).value_or(text)));
  else textField->setText(minValue);
  p_report();
}
