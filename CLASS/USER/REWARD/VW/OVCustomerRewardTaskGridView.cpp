#include "USER/REWARD/VW/OVCustomerRewardTaskGridView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardTaskModel.h"

namespace {
using A = ui::LayoutAttribute;
}

ui::Size OVCustomerRewardTaskGridView::itemSize() { return {(OVBasePopup::shorterScreenSide() - 30) / 3, 140}; }

void OVCustomerRewardTaskGridView::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  imageView = std::make_shared<ui::ImageView>(ui::Image::named("bonus_task_account"));
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  content->addSubview(imageView);
  ui::makeConstraints(*imageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{35, 35});
    m.centerX().equalTo(0);
    m.top().equalTo(15);
  });
  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  titleL->setTextColor(theme.titleColor);
  titleL->setTextAlignment(ui::TextAlignment::Center);
  titleL->setAdjustsFontSizeToFitWidth(true);
  content->addSubview(titleL);
  auto icon = imageView;
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(16);
    m.left().greaterThanOrEqualTo(5);
    m.right().lessThanOrEqualTo(-5);
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(icon, A::Bottom)).offset(15);
  });
  statusL = std::make_shared<ui::Label>();
  statusL->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  statusL->setTextAlignment(ui::TextAlignment::Center);
  statusL->setAdjustsFontSizeToFitWidth(true);
  statusL->setBackgroundColor(colorWithHexString("E1E9FF").value_or(ui::Color::clear()));
  statusL->setCornerRadius(14);
  statusL->setClipsToBounds(true);
  content->addSubview(statusL);
  auto name = titleL;
  ui::makeConstraints(*statusL, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{75, 28});
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(name, A::Bottom)).offset(8);
  });
}

void OVCustomerRewardTaskGridView::setModel(std::shared_ptr<OVCustomerRewardTaskModel> task) {
  model = std::move(task);
  if (!model) return;
  ov_setImageWithURL(imageView, model->icon, ui::Image::named("bonus_task_account"));
  titleL->setText(model->name);
  statusL->setText(model->statusText());
  statusL->setTextColor(model->statusTextColor());
  statusL->setBackgroundColor(model->statusBackgroudColor());
}
