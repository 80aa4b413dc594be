#include "USER/ME/VW/OVCustomerInfoVipView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVCustomerInfoVipView> OVCustomerInfoVipView::create() {
  auto view = std::make_shared<OVCustomerInfoVipView>();
  view->setupViews();
  view->setVip(false);
  return view;
}

void OVCustomerInfoVipView::setupViews() {
  const ui::Color text = colorWithHexString("ECC7A0").value_or(ui::Color::whiteColor());
  setBackgroundColor(colorWithHexString("313131").value_or(ui::Color::black()));
  setCornerRadius(10);
  setClipsToBounds(true);
  vipImageView = std::make_shared<ui::ImageView>();
  addSubview(vipImageView);
  ui::makeConstraints(*vipImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{12, 12});
    m.left().equalTo(8);
    m.top().equalTo(4);
    m.bottom().equalTo(-4);
  });
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(11));
  titleLabel->setTextColor(text);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(vipImageView, A::Right)).offset(2);
    m.centerY().equalTo(0);
  });
  auto arrow = ui::Image::named("icon_vip_arrow");
  arrowImageView = std::make_shared<ui::ImageView>(arrow ? arrow->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate) : arrow);
  arrowImageView->setTintColor(text);
  addSubview(arrowImageView);
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{8, 8});
    m.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(3);
    m.right().equalTo(-8);
    m.centerY().equalTo(0);
  });
}

void OVCustomerInfoVipView::setVip(bool vip) {
  vip_ = vip;
  vipImageView->setImage(ui::Image::named(vip ? "icon_vip_true" : "icon_vip_false"));
  titleLabel->setText(OVLocalizedString(vip ? "Vip_Already" : "Vip_Deposit_Enjoy"));
}
