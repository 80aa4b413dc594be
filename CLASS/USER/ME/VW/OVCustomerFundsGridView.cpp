#include "USER/ME/VW/OVCustomerFundsGridView.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVCustomerFundsGridView> OVCustomerFundsGridView::create() {
  auto view = std::make_shared<OVCustomerFundsGridView>();
  view->setupViews();
  return view;
}

void OVCustomerFundsGridView::setupViews() {
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
  titleLabel->setTextColor(OVApplicationThemeManager::sharedManager().titleColor_new);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) { m.center().equalTo(0); });
  iconImageView = std::make_shared<ui::ImageView>();
  addSubview(iconImageView);
  ui::makeConstraints(*iconImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{26, 26});
    m.right().equalTo(ui::anchor(titleLabel, A::Left)).offset(-8);
    m.centerY().equalTo(0);
  });
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_deposit_arrow"));
  addSubview(arrowImageView);
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{14, 14});
    m.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(2);
    m.centerY().equalTo(0);
  });
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*this, [weak] {
    auto self = weak.lock();
    if (self && self->block) self->block();
  });
}

void OVCustomerFundsGridView::setStyle(const char* icon, const char* titleKey) {
  iconImageView->setImage(ui::Image::named(icon));
  titleLabel->setText(OVLocalizedString(titleKey));
}

void OVCustomerFundsGridView::p_depoistStyle() { setStyle("funds_deposit", "Capital_Deposit"); }
void OVCustomerFundsGridView::p_withdrawalStyle() { setStyle("funds_withdraw", "Capital_Withdrawal"); }
