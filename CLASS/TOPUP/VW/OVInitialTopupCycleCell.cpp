#include "TOPUP/VW/OVInitialTopupCycleCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "TOPUP/ML/OVInitialTopupHistoryModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVInitialTopupCycleCell> OVInitialTopupCycleCell::init() {
  auto row = std::make_shared<OVInitialTopupCycleCell>();
  row->qrn_onInitViews();
  return row;
}

void OVInitialTopupCycleCell::qrn_onInitViews() {
  using A = ui::LayoutAttribute;
  auto self = shared_from_this();
  avatarImageV = std::make_shared<ui::ImageView>();
  avatarImageV->setCornerRadius(12);
  avatarImageV->setClipsToBounds(true);
  avatarImageV->setBackgroundColor(colorWithHexStringOrClear("f5f5f5"));
  const ui::Color white = ui::Color::whiteColor();
  nickL = labelWithText("", ui::Font::systemFont(12, ui::FontWeight::Medium), white, ui::TextAlignment::Left);
  depositL = labelWithText("", ui::Font::systemFont(12, ui::FontWeight::Medium), white, ui::TextAlignment::Left);
  timeL = labelWithText("", ui::Font::systemFont(12), white, ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{avatarImageV, nickL, depositL, timeL}) addSubview(v);
  ui::makeConstraints(*avatarImageV, [&](ui::ConstraintMaker& m) {
    m.width().height().equalTo(24);
    m.left().equalTo(self).offset(15);
    m.top().equalTo(self).offset(2);
  });
  ui::makeConstraints(*nickL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatarImageV, A::Right)).offset(8);
    m.centerY().equalTo(avatarImageV);
    m.width().lessThanOrEqualTo(70);
  });
  ui::makeConstraints(*depositL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nickL, A::Right)).offset(10);
    m.centerY().equalTo(avatarImageV);
  });
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(depositL);
    m.bottom().equalTo(self).offset(-8);
  });
}

void OVInitialTopupCycleCell::setModel(std::shared_ptr<OVInitialTopupHistoryModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  ov_setImageWithURL(avatarImageV, model_->icon, ui::Image::named("icon_avatar_default"));
  nickL->setText(model_->name);
  depositL->setText(ov_stringWithFormat(
      "%@ %@", {OVLocalizedString("First_Deposit_Deposited"), ov_moneyText(model_->money, "USD", "$0.00")}));
  timeL->setText(model_->orderTime.empty()
                     ? OVLocalizedPlural("Transcation_Message_Minute", std::strtoll(model_->time.c_str(), nullptr, 10))
                     : timeString(model_->orderTime));
}
