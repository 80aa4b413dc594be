#include "USER/REWARD/VW/OVCustomerRewardTableViewCell.h"

#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIView+Badge.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BadgeView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/ME/VW/OVCustomerGridRows.h"
#include "USER/ME/VW/OVCustomerPanel.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/VW/OVCustomerRewardGridView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVCustomerRewardTableViewCell);

namespace {
using A = ui::LayoutAttribute;
}

void OVCustomerRewardTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  OVCustomerManager::sharedManager().addDelegate(
      std::static_pointer_cast<OVCustomerRewardTableViewCell>(shared_from_this()));
  auto weak = foundation::weakSelf(this);
  menusObserver_ = ovObserveMenusUpdate([weak] {
    if (auto self = weak.lock()) self->layout();
  });
  contentView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  layout();
}

void OVCustomerRewardTableViewCell::layout() {
  for (const auto& subview : contentView()->subviews()) subview->removeFromSuperview();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  container = ovAddCustomerPanel(*contentView(), theme.backgroundColor, 8, true);

  coupon.reset();
  couponDot.reset();
  entries.clear();
  std::vector<double> heights;
  if (const auto& menus = OVApplicationOptionsManager::sharedManager().serviceMenus()) {
    for (const auto& item : *menus) {
      auto entry = OVCustomerRewardGridView::initWithModel(item);
      heights.push_back(entry->frame().height());
      entries.push_back(entry);
      if (item && item->menu == "COUPONS") coupon = entry;
    }
  }
  const auto rows = ovCustomerGridRows(heights, 4, OVCustomerRewardGridView::width(), 20, 8);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    container->addSubview(entry);
    const ui::Size size = entry->frame().size;
    ui::makeConstraints(*entry, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(rows.origins[i].x);
      m.top().equalTo(rows.origins[i].y);
      m.size().equalTo(size);
    });
  }
  if (coupon) couponDot = ov_addDotBadge(*coupon->imageView, 8, {-8, 8});

  bonusContainer = std::make_shared<ui::View>();
  bonusContainer->setBackgroundColor(colorWithHexString("EFFCFF").value_or(theme.backgroundColor_new));
  bonusContainer->setCornerRadius(4);
  container->addSubview(bonusContainer);
  ui::makeConstraints(*bonusContainer, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.bottom().equalTo(-12);
    m.top().equalTo(rows.bottom + 15);
  });
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*bonusContainer, [weak] {
    auto self = weak.lock();
    if (self && self->block) self->block(kBonusAction);
  });
  bonusImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_cashback"));
  bonusContainer->addSubview(bonusImageView);
  ui::makeConstraints(*bonusImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.left().equalTo(10);
    m.centerY().equalTo(0);
  });
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_in"));
  bonusContainer->addSubview(arrowImageView);
  ui::makeConstraints(*arrowImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{12, 12});
    m.right().equalTo(-16);
    m.centerY().equalTo(0);
  });
  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  contentLabel->setTextColor(theme.titleColor);
  contentLabel->setTextAlignment(ui::TextAlignment::Left);
  contentLabel->setNumberOfLines(0);
  bonusContainer->addSubview(contentLabel);
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(bonusImageView, A::Right)).offset(8);
    m.right().equalTo(ui::anchor(arrowImageView, A::Left)).offset(-8);
    m.top().equalTo(10);
    m.bottom().equalTo(-10);
  });
  // A menus reload rebuilds the cell: the summary it already holds stays on the strip.
  p_handle(model_ ? model_->bonus : "0");
}

void OVCustomerRewardTableViewCell::setModel(std::shared_ptr<OVCustomerRewardModel> model) {
  model_ = std::move(model);
  p_handle(model_ ? model_->bonus : "");
}

void OVCustomerRewardTableViewCell::setMasked(bool masked) {
  if (masked_ == masked) return;
  masked_ = masked;
  p_handle(amount_);
}

void OVCustomerRewardTableViewCell::p_handle(const std::string& amount) {
  amount_ = amount;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text;
  // Named for where it is kept, so that it does not read as a second figure of the card's cash bonus.
  text.append(OVLocalizedString("Me_Bonus_Strip_Title") + ": ",
              {.font = ui::Font::systemFont(13), .foregroundColor = theme.titleColor});
  text.append(masked_ ? std::string(OVTradeDemoAccountCard::maskedText()) : ov_moneyText(amount, "USD", "$0.00"),
              {.font = ui::Font::systemFont(13, ui::FontWeight::Medium), .foregroundColor = theme.titleColor});
  contentLabel->setAttributedText(text);
}

void OVCustomerRewardTableViewCell::userManagerOnUnReadMessageCountChanged() {
  if (couponDot) couponDot->setCount(OVCustomerManager::sharedManager().unReceivedCouponsCount() != 0 ? 1 : 0);
}
