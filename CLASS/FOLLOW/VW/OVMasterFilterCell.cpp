#include "FOLLOW/VW/OVMasterFilterCell.h"

#include "CATEGORY/NSString+TextSize.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterFilterModel.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

using A = ui::LayoutAttribute;

OVMasterFilterCell::TextMeasurer OVMasterFilterCell::systemMeasurer() {
  return [](const std::string& text) {
    return mx_sizeWithFont(text, ui::Font::systemFont(12, ui::FontWeight::Medium), {1e6, 24}).width;
  };
}

ui::Size OVMasterFilterCell::itemSizeWithModel(const OVMasterFilterModel& model, const TextMeasurer& measure) {
  return {measure(model.name) + 1 + 30 + (model.showArrow ? 17 : 0), 24};
}

void OVMasterFilterCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.darkBackgroundColor);
  contentView()->setBackgroundColor(theme.darkBackgroundColor);
  textL = std::make_shared<ui::Label>();
  textL->setTextAlignment(ui::TextAlignment::Center);
  textL->setFont(ui::Font::systemFont(12));
  textL->setCornerRadius(12);
  textL->setClipsToBounds(true);
  textL->setBackgroundColor(ui::Color::hexOr("F6F8FA", theme.backgroundColor_new));
  contentView()->addSubview(textL);
  ui::makeConstraints(*textL, [&](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
}

void OVMasterFilterCell::setModel(const std::shared_ptr<OVMasterFilterModel>& m) {
  if (!m) return;
  model = m;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  textL->setText(model->name);
  textL->setTextColor(model->selected ? ui::Color::whiteColor() : theme.subTitleColor);
  textL->setFont(model->selected ? ui::Font::boldSystemFont(12) : ui::Font::systemFont(12));
  textL->setBackgroundColor(model->selected ? theme.titleColor : theme.backgroundColor);
}

void OVMasterFilterArrowCell::qrn_onInitViews() {
  OVMasterFilterCell::qrn_onInitViews();
  auto content = contentView();
  content->setBackgroundColor(ui::Color::whiteColor());
  content->setCornerRadius(12);
  content->setClipsToBounds(true);
  textL->setCornerRadius(0);
  textL->setBackgroundColor(ui::Color::clear());
  textL->setTextAlignment(ui::TextAlignment::Left);
  textL->setAdjustsFontSizeToFitWidth(true);
  arrow = std::make_shared<ui::ImageView>();
  arrow->setImage(ui::Image::named("icon_triangle_down"));
  content->addSubview(arrow);
  ui::makeConstraints(*arrow, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-15);
    m.centerY().equalTo(content);
    m.size().equalTo(ui::Size{12, 12});
  });
  auto image = arrow;
  ui::remakeConstraints(*textL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.top().bottom().equalTo(content);
    m.right().equalTo(ui::anchor(image, A::Left)).offset(-5);
  });
}

void OVMasterFilterArrowCell::setModel(const std::shared_ptr<OVMasterFilterModel>& m) {
  if (!m) return;
  model = m;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  textL->setText(model->name);
  textL->setTextColor(model->selected ? theme.titleColor : theme.subTitleColor_new);
  textL->setFont(model->selected ? ui::Font::boldSystemFont(12) : ui::Font::systemFont(12));
  arrow->setImage(ui::Image::named(model->selected ? "icon_triangle_up" : "icon_triangle_down"));
}

ui::Size OVMasterFilterViewCell::itemSize() { return {(OVBasePopup::shorterScreenSide() - 40 - 36 - 1) / 4, 24}; }

void OVMasterFilterViewCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.darkBackgroundColor);
  auto content = contentView();
  content->setBackgroundColor(ui::Color::whiteColor());
  content->setCornerRadius(12);
  content->setClipsToBounds(true);
  textL = std::make_shared<ui::Label>();
  textL->setTextAlignment(ui::TextAlignment::Center);
  textL->setAdjustsFontSizeToFitWidth(true);
  textL->setFont(ui::Font::systemFont(13));
  textL->setTextColor(theme.subTitleColor_new);
  content->addSubview(textL);
  ui::makeConstraints(*textL, [&](ui::ConstraintMaker& m) {
    m.top().bottom().equalTo(content);
    m.left().equalTo(content).offset(4);
    m.right().equalTo(content).offset(-4);
  });
}

void OVMasterFilterViewCell::setModel(const std::shared_ptr<OVMasterCategoryFilterModel>& m) {
  if (!m) return;
  model = m;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  textL->setText(model->model ? model->model->categoryName : std::string());
  textL->setTextColor(model->selected ? ui::Color::whiteColor() : theme.subTitleColor_new);
  textL->setFont(model->selected ? ui::Font::systemFont(13, ui::FontWeight::Semibold) : ui::Font::systemFont(13));
  contentView()->setBackgroundColor(model->selected ? theme.titleColor : ui::Color::whiteColor());
}
