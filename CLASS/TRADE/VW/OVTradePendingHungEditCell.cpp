#include "TRADE/VW/OVTradePendingHungEditCell.h"

#include "CATEGORY/NSString+Decimal.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVNumberEditView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVTradePendingHungEditCell);

namespace {

// No practical upper limit for the types that trigger above the price.
constexpr const char* kNoUpperBound = "99999999999999999999999999999999999999";

// The exact bound, written with at least `places` fraction digits; padding only, never rounding.
std::string boundText(const std::string& exact, uint64_t places) {
  if (exact == "NaN") return exact;
  const auto point = exact.find('.');
  const size_t have = point == std::string::npos ? 0 : exact.size() - point - 1;
  if (have >= places) return exact;
  return exact + (point == std::string::npos ? "." : "") + std::string(places - have, '0');
}

}  // namespace

void OVTradePendingHungEditCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setText(OVLocalizedString("Pending_UpdatePrice"));
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  nameLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.subTitleColor);
  limitView = OVNumberEditView::create();
  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setTextAlignment(ui::TextAlignment::Center);
  infoLabel->setFont(ui::Font::systemFont(10));
  infoLabel->setTextColor(theme.subTitleColor);
  content->addSubview(nameLabel);
  content->addSubview(limitView);
  content->addSubview(infoLabel);
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.centerX().equalTo(content);
  });
  ui::makeConstraints(*limitView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(5);
    make.centerX().equalTo(content);
    make.width().equalTo(content).multipliedBy(0.8);
  });
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(limitView, ui::LayoutAttribute::Bottom)).offset(5);
    make.left().right().equalTo(content);
    make.bottom().equalTo(content).offset(-10);
  });
  auto weak = foundation::weakSelf(this);
  limitView->setValueChangeBlock([weak](const std::string& text) {
    auto self = weak.lock();
    if (self && self->onValueChangeBlock) self->onValueChangeBlock(text);
  });
}

void OVTradePendingHungEditCell::updateLatest(const std::string& latest, const std::string& type,
                                              const std::string& defaultValue, const std::string& step,
                                              const std::string& rangeLevel, uint64_t decimalPlace) {
  const bool below = type == "BUY_LIMIT" || type == "SELL_STOP";
  const std::string bound =
      boundText(mx_decimalWithType(below ? 1 : 0, latest, rangeLevel).value_or("NaN"), decimalPlace);
  const std::string minValue = below ? "0" : bound;
  const std::string maxValue = below ? bound : kNoUpperBound;
  infoLabel->setText(OVLocalizedString("Common_Price") + (below ? "<=" : ">=") + bound);
  limitView->updateTextFiled(defaultValue);
  limitView->updateDefault(bound, step, decimalPlace, minValue, maxValue);
}
