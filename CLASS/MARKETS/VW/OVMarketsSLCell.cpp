#include "MARKETS/VW/OVMarketsSLCell.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVMarketsSLCell);
OV_REGISTER_TABLE_CELL(OVMarketsStopLossExpandTableViewCell);

namespace {

constexpr double kSwitchScale = 0.6;
// "No upper limit" for the stepper: above any price.
constexpr const char* kNoMaximum = "99999999999999999999999999999999999999";

std::string caption(bool takeProfit) { return OVLocalizedString(takeProfit ? "Deal_TakeProfit" : "Deal_StopLoss"); }

}  // namespace

void OVMarketsSLCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& content = contentView();
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  nameLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.subTitleColor);
  content->addSubview(nameLabel);
  mySwitch = std::make_shared<ui::Switch>();
  mySwitch->sizeToFit();
  mySwitch->setTransform(ui::AffineTransform::scale(kSwitchScale, kSwitchScale));
  mySwitch->setOnTintColor(theme.mainColor);
  auto weak = foundation::weakSelf(this);
  mySwitch->addTarget(
      [weak](ui::Control& c, ui::ControlEvent) {
        if (auto self = weak.lock()) self->onSwitchValueChange(static_cast<ui::Switch&>(c));
      },
      ui::ControlEventValueChanged);
  content->addSubview(mySwitch);
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.centerX().equalTo(content);
    make.height().equalTo(20);
    make.bottom().equalTo(content).offset(-10);
  });
  mySwitch->setOn(false);
}

void OVMarketsSLCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  // The caption is placed by the content's constraints, which have not run yet on a first pass.
  contentView()->layoutIfNeeded();
  // The scaled switch: its right edge 10 in, centred on the caption.
  const ui::Size natural = mySwitch->bounds().size;
  const double width = natural.width * kSwitchScale;
  mySwitch->setCenter({contentView()->bounds().size.width - 10 - width / 2, nameLabel->frame().midY()});
}

void OVMarketsSLCell::updateAsk(const OVMarketsSLUpdate& update) { nameLabel->setText(caption(update.isTakProfit)); }

void OVMarketsSLCell::onSwitchValueChange(ui::Switch& sender) {
  if (onSwitchChangeBlock) onSwitchChangeBlock(sender.isOn());
}

void OVMarketsStopLossExpandTableViewCell::qrn_onInitViews() {
  OVMarketsSLCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& content = contentView();
  limitView = OVNumberEditView::create();
  limitView->textField->setPlaceholder(OVLocalizedString("SLTP_NotSet"));
  limitView->textField->setPlaceholderColor(theme.subTitleColor);
  limitView->updateDefault("0.1", "0.1", limitView->decimalPlaces, "0", "2000");
  auto weak = foundation::weakSelf(this);
  limitView->setValueChangeBlock([weak](const std::string& text) {
    auto self = weak.lock();
    if (self && self->onValueChangeBlock) self->onValueChangeBlock(text);
  });
  content->addSubview(limitView);
  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setTextAlignment(ui::TextAlignment::Center);
  infoLabel->setFont(ui::Font::systemFont(10));
  // The sheets lay these rows on a blue-grey tint (F4F7FF), darker than the theme's own grounds.
  infoLabel->setTextColor(ui::darkenedToContrast(theme.subTitleColor, ui::Color::hexOr("F4F7FF", theme.backgroundColor),
                                                 ui::kTextContrast));
  content->addSubview(infoLabel);
  ui::remakeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.centerX().equalTo(content);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*limitView, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content);
    make.width().equalTo(content).multipliedBy(0.8);
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(10);
  });
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content);
    make.top().equalTo(ui::anchor(limitView, ui::LayoutAttribute::Bottom));
    make.height().equalTo(15);
    make.bottom().equalTo(content).offset(-10);
  });
  mySwitch->setOn(true);
}

void OVMarketsStopLossExpandTableViewCell::updateAsk(const OVMarketsSLUpdate& u) {
  const std::string limitLevel = u.limitLevel.empty() ? "0" : u.limitLevel;
  std::string trigger = u.side == 0 ? u.bid : u.ask;
  std::string entry = u.side == 0 ? u.ask : u.bid;
  const bool pendingPriced = u.isPending && OVMarketsUtil::compare(u.pendingPrice, "0") > 0;
  if (pendingPriced) trigger = entry = u.pendingPrice;

  std::string result = "--";
  if (!u.isPending || pendingPriced) {
    const auto change = u.side == 0 ? mx_decimalWithType(1, u.settingValue, entry) : mx_decimalWithType(1, entry, u.settingValue);
    result = ov_profitText(OVMarketsUtil::profitWithPriceChange(change.value_or("0"), u.lots, u.contractSize, u.rate));
  }

  const bool atOrAbove = (u.side == 0 && u.isTakProfit) || (u.side == 1 && !u.isTakProfit);
  const int64_t scale = int64_t(u.priceScale);
  std::string bound = mx_decimalWithType(atOrAbove ? 0 : 1, trigger, limitLevel, scale).value_or("0");
  if (OVMarketsUtil::compare(bound, "0") < 0) bound = "0";
  const std::string hint = atOrAbove ? " ≥ " : " ≤ ";
  if (atOrAbove) {
    limitView->minValue = bound;
    limitView->maxValue = kNoMaximum;
  } else {
    limitView->maxValue = bound;
    limitView->minValue = "0";
  }
  limitView->defaultValue = bound;
  limitView->setStep(u.step);
  limitView->updateTextFiled(u.settingValue);
  limitView->decimalPlaces = u.priceScale;

  nameLabel->setText(caption(u.isTakProfit) + hint + bound);
  infoLabel->setText(OVLocalizedString(u.isTakProfit ? "Deal_Expected_Profit" : "Deal_Expected_Loss") + ": " + result);
}
