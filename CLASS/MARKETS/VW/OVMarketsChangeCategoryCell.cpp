#include "MARKETS/VW/OVMarketsChangeCategoryCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UILabel+Category.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

#include <limits>

namespace {

ui::Font titleFont() { return ui::Font::systemFont(13, ui::FontWeight::Medium); }

}  // namespace

void OVMarketsChangeCategoryCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  titleL = labelWithText("", titleFont(), theme.titleColor, ui::Color::clear(), ui::TextAlignment::Center);
  content->addSubview(titleL);
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(content);
    m.height().equalTo(17);
  });
  dotView = std::make_shared<ui::View>();
  dotView->setBackgroundColor(theme.mainColor);
  dotView->setCornerRadius(2);
  dotView->setClipsToBounds(true);
  content->addSubview(dotView);
  ui::makeConstraints(*dotView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{kDotSide, kDotSide});
    m.centerX().bottom().equalTo(content);
  });
}

void OVMarketsChangeCategoryCell::setNormalModel(const std::shared_ptr<OVMarketsCategorySymbolModel>& model) {
  normalModel = model;
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  titleL->setText(model->categoryName);
  titleL->setTextColor(model->selectFlag ? theme.titleColor : theme.subTitleColor);
  dotView->setHidden(!model->selectFlag);
}

ui::Size OVMarketsChangeCategoryCell::calculateNormalSizeWithModel(const OVMarketsCategorySymbolModel& model) {
  const double unbounded = std::numeric_limits<float>::max();
  const auto text = boundingRectWithfont(model.categoryName, titleFont(), {unbounded, kHeight});
  return {text.width + 1, kHeight};
}
