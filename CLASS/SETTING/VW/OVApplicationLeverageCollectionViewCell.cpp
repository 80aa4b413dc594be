#include "SETTING/VW/OVApplicationLeverageCollectionViewCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

void OVApplicationLeverageCollectionViewCell::buildViews() {
  ui::CollectionViewCell::buildViews();
  p_setupViews();
}

void OVApplicationLeverageCollectionViewCell::p_setupViews() {
  normalBackgroundColor_ = colorWithHexStringOrClear("DDDDDD");
  normalTextColor_ = colorWithHexStringOrClear("999999");
  backgroundCornerRadius_ = 9;
  bgView = std::make_shared<ui::View>();
  bgView->setCornerRadius(backgroundCornerRadius_);
  bgView->setClipsToBounds(true);
  bgView->setBackgroundColor(normalBackgroundColor_);
  contentView()->addSubview(bgView);
  ui::makeConstraints(*bgView, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  titleL->setTextAlignment(ui::TextAlignment::Center);
  titleL->setTextColor(normalTextColor_);
  bgView->addSubview(titleL);
  ui::makeConstraints(*titleL, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
}

void OVApplicationLeverageCollectionViewCell::setModel(std::optional<OVApplicationLeverageModel> model) {
  model_ = std::move(model);
  titleL->setText(model_ ? "1: " + model_->proportion : "");
  if (p_showsCurrent()) {
    bgView->setBackgroundColor(OVApplicationThemeManager::sharedManager().mainColor);
    titleL->setTextColor(OVApplicationThemeManager::sharedManager().themeTextColor);
  } else {
    bgView->setBackgroundColor(normalBackgroundColor_);
    titleL->setTextColor(normalTextColor_);
  }
}

void OVApplicationLeverageCollectionViewCell::setNormalBackgroundColor(ui::Color color) {
  normalBackgroundColor_ = color;
  if (!p_showsCurrent()) bgView->setBackgroundColor(normalBackgroundColor_);
}

void OVApplicationLeverageCollectionViewCell::setNormalTextColor(ui::Color color) {
  normalTextColor_ = color;
  if (!p_showsCurrent()) titleL->setTextColor(normalTextColor_);
}

void OVApplicationLeverageCollectionViewCell::setBackgroundCornerRadius(double radius) {
  backgroundCornerRadius_ = radius;
  bgView->setCornerRadius(radius);
}
