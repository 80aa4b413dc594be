#include "HOME/VW/OVAnalyzeFilterCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

ui::Size OVAnalyzeFilterCell::itemSizeWithModel(const OVMarketsCategoryModel* model) {
  const std::string name = model ? model->categoryName : std::string();
  const ui::Size text = mx_sizeWithFont(name, ui::Font::systemFont(12), {1e6, 24});
  return {text.width + 1 + 30, 24};
}

void OVAnalyzeFilterCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setCornerRadius(12);
  contentView()->setClipsToBounds(true);
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  textL = std::make_shared<ui::Label>();
  textL->setTextAlignment(ui::TextAlignment::Center);
  textL->setFont(ui::Font::systemFont(12));
  textL->setTextColor(theme.subTitleColor_new);
  contentView()->addSubview(textL);
  ui::makeConstraints(*textL, [&](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
}

void OVAnalyzeFilterCell::setModel(std::shared_ptr<OVMarketsCategoryModel> model) {
  model_ = std::move(model);
  textL->setText(model_ ? model_->categoryName : std::string());
}

void OVAnalyzeFilterCell::setSelectFlag(bool selected) {
  selectFlag_ = selected;
  auto& theme = OVApplicationThemeManager::sharedManager();
  textL->setTextColor(selected ? ui::Color::whiteColor() : theme.subTitleColor_new);
  textL->setFont(selected ? ui::Font::boldSystemFont(12) : ui::Font::systemFont(12));
  contentView()->setBackgroundColor(selected ? theme.titleColor : theme.backgroundColor_new);
}
