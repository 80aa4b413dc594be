#include "MARKETS/VW/OVMarketsIndicatorSettingCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicatorsItems.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Slider.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cmath>

namespace {
const ui::Color kCardBackground = ui::Color::hexOr("EEF1FA", ui::Color::whiteColor());
// The bounds are read, not decoration: a grey that keeps body-text contrast on the white card.
const ui::Color kBoundColour = ui::Color::hexOr("6C7172", ui::Color::black());

float numberOf(const std::string& text) { return kzFloatValue(text); }
bool acceptable(const std::string& text) { return isValidString(text, 0); }
}  // namespace

void OVMarketsIndicatorSettingCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(kCardBackground);
  contentView()->setBackgroundColor(kCardBackground);
  auto card = std::make_shared<ui::View>();
  contentView()->addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(15);
    make.right().equalTo(contentView()).offset(-15);
    make.top().equalTo(contentView()).offset(15);
    make.bottom().equalTo(contentView());
  });
  card->setBackgroundColor(ui::Color::whiteColor());
  card->setCornerRadius(5);
  card->setClipsToBounds(true);

  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  titleL->setTextColor(theme.titleColor);
  titleL->setTextAlignment(ui::TextAlignment::Left);
  textfield = std::make_shared<ui::TextField>();
  textfield->setTextAlignment(ui::TextAlignment::Center);
  textfield->setBackgroundColor(ui::Color::hexOr("DBDBDB", ui::Color::white(0.86)));
  textfield->setCornerRadius(2);
  textfield->setClipsToBounds(true);
  textfield->setTextColor(theme.titleColor);
  textfield->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  textfield->setKeyboardType(ui::KeyboardType::NumberPad);
  slider = std::make_shared<ui::Slider>();
  if (auto thumb = ui::Image::named("icon_slider_thumb")) slider->setThumbImage(thumb);
  minL = std::make_shared<ui::Label>();
  maxL = std::make_shared<ui::Label>();
  for (const auto& label : {minL, maxL}) {
    label->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
    label->setTextColor(kBoundColour);
  }
  minL->setTextAlignment(ui::TextAlignment::Left);
  maxL->setTextAlignment(ui::TextAlignment::Right);
  for (const auto& view : std::initializer_list<ui::ViewPtr>{titleL, textfield, slider, minL, maxL}) card->addSubview(view);
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(15);
    make.top().equalTo(card).offset(12);
  });
  ui::makeConstraints(*textfield, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(56);
    make.height().equalTo(25);
    make.right().equalTo(card).offset(-15);
    make.centerY().equalTo(titleL);
  });
  ui::makeConstraints(*slider, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(15);
    make.right().equalTo(card).offset(-15);
    make.height().equalTo(30);
    make.top().equalTo(card).offset(35);
  });
  ui::makeConstraints(*minL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(15);
    // Under the slider's track, not over it: the bounds take their own line.
    make.top().equalTo(ui::anchor(slider, ui::LayoutAttribute::Bottom));
  });
  ui::makeConstraints(*maxL, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(card).offset(-15);
    make.top().equalTo(minL);
  });

  auto weak = std::weak_ptr<OVMarketsIndicatorSettingCell>(std::static_pointer_cast<OVMarketsIndicatorSettingCell>(shared_from_this()));
  textfield->setDelegate(std::shared_ptr<ui::TextFieldDelegate>(shared_from_this(), this));
  textfield->addTarget([weak](ui::Control& c, ui::ControlEvent) {
    if (auto self = weak.lock()) self->p_onTextFieldEditingChanged(static_cast<ui::TextField&>(c));
  }, ui::ControlEventEditingChanged);
  slider->addTarget([weak](ui::Control& c, ui::ControlEvent) {
    if (auto self = weak.lock()) self->p_onSliderValueChanged(static_cast<ui::Slider&>(c));
  }, ui::ControlEventValueChanged);
}

void OVMarketsIndicatorSettingCell::qrn_onLayoutSuviews() {}

void OVMarketsIndicatorSettingCell::setItem(std::shared_ptr<KLineIndicatorsItems> item) {
  item_ = std::move(item);
  if (!item_) return;
  title = OVLocalizedString(item_->name);
  min = std::to_string(item_->minValue);
  max = std::to_string(item_->maxValue);
  current = std::to_string(item_->tmpValue);
  defaulT = std::to_string(item_->defaultValue);
  titleL->setText(title);
  minL->setText(min);
  maxL->setText(max);
  textfield->setText(current);
  textfield->setPlaceholder(defaulT);
  slider->setMaximumValue(numberOf(max));
  slider->setMinimumValue(numberOf(min));
  slider->setValue(numberOf(current), false);
}

void OVMarketsIndicatorSettingCell::p_onTextFieldEditingChanged(ui::TextField& field) {
  const std::string& text = field.text();
  std::string candidate = defaulT;
  if (acceptable(text)) {
    const float value = numberOf(text);
    candidate = value > numberOf(max) ? max : value < numberOf(min) ? min : text;
  }
  slider->setValue(numberOf(candidate), true);
  save();
}

void OVMarketsIndicatorSettingCell::textFieldDidEndEditing(ui::TextField& field) {
  const std::string text = field.text();
  if (!acceptable(text)) return field.setText(defaulT);
  const float value = numberOf(text);
  if (value > numberOf(max)) field.setText(max);
  else if (value < numberOf(min)) field.setText(min);
}

void OVMarketsIndicatorSettingCell::p_onSliderValueChanged(ui::Slider& moved) {
  textfield->setText(std::to_string(static_cast<std::int64_t>(std::trunc(moved.value()))));
  save();
}

void OVMarketsIndicatorSettingCell::save() {
  if (item_) item_->setTmpValue(static_cast<std::int64_t>(std::trunc(slider->value())));
}
