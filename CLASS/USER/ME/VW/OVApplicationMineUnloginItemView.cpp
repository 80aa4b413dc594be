#include "USER/ME/VW/OVApplicationMineUnloginItemView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVApplicationMineUnloginItemView> OVApplicationMineUnloginItemView::itemViewWithImage(
    ui::ImagePtr image, const std::string& title) {
  auto item = std::make_shared<OVApplicationMineUnloginItemView>();
  item->initViewWithImage(std::move(image), title);
  return item;
}

void OVApplicationMineUnloginItemView::initViewWithImage(ui::ImagePtr image, const std::string& title) {
  image_ = std::move(image);
  title_ = title;
  p_setupViews();
}

void OVApplicationMineUnloginItemView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  imageView_ = std::make_shared<ui::ImageView>(image_);
  imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(imageView_);
  ui::makeConstraints(*imageView_, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{22, 22});
    m.left().equalTo(24);
    m.centerY().equalTo(0);
  });

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setText(title_);
  titleLabel_->setFont(ui::Font::systemFont(13));
  titleLabel_->setTextColor(theme.titleColor_new);
  titleLabel_->setTextAlignment(ui::TextAlignment::Left);
  titleLabel_->setNumberOfLines(0);
  addSubview(titleLabel_);
  ui::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(ui::anchor(imageView_, A::CenterY));
    m.left().equalTo(ui::anchor(imageView_, A::Right)).offset(20);
    m.right().lessThanOrEqualTo(-24);
  });

  dashView_ = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(
      2, 2, colorWithHexString("E9E9E9").value_or(theme.separatorColor), theme.backgroundColor_new, true);
  addSubview(dashView_);
  ui::makeConstraints(*dashView_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel_, A::Left));
    m.right().equalTo(-25);
    m.height().equalTo(1);
    m.bottom().equalTo(0);
  });
}
