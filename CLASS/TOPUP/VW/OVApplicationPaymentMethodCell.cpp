#include "TOPUP/VW/OVApplicationPaymentMethodCell.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cmath>
#include <cstdlib>

OV_REGISTER_TABLE_CELL(OVApplicationPaymentMethodCell);

namespace {
ui::Color methodHex(const char* text) { return colorWithHexStringOrClear(text); }
}  // namespace

void OVApplicationPaymentMethodCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  content->setBackgroundColor(methodHex("F5F5F5"));
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(ui::Color::whiteColor());
  content->addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& m) {
    m.top().bottom().equalTo(content);
    m.left().equalTo(content).offset(15);
    m.right().equalTo(content).offset(-15);
  });

  logoImageV = std::make_shared<ui::ImageView>();
  selectedImageV = std::make_shared<ui::ImageView>(ui::Image::named("icon_checkbox_normal"));
  auto hairline = std::make_shared<ui::View>();
  hairline->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  titleL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Medium), theme.titleColor, ui::TextAlignment::Left);
  limitL = labelWithText("", ui::Font::systemFont(11), OVApplicationThemeManager::textToneOn(methodHex("8E9DBC"), ui::Color::whiteColor()), ui::TextAlignment::Left);
  // A long method name beside a wide range ("$10.00 – $10,000.00") on a narrow screen: both
  // shrink by the same factor (placeTitleAndLimit) before either is cut.
  for (const auto& label : {titleL, limitL}) {
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.7);
  }
  ov_compressionLow(*titleL);
  cashBonusLabelBgView = std::make_shared<ui::View>();
  cashBonusL = OVEdgeLabel::ov_createEdgeLabelWith({2, 5, 2, 5}, "", theme.themeTextColor, ui::Font::systemFont(10),
                                                   ui::TextAlignment::Center);
  descL = labelWithText("", ui::Font::systemFont(11, ui::FontWeight::Medium), OVApplicationThemeManager::textToneOn(methodHex("BEBEBE"), ui::Color::whiteColor()), ui::TextAlignment::Left);
  // Beside a long tag on a narrow screen the description shrinks before it ends in "…": the row's
  // height is fixed, a second line would run into the hairline.
  descL->setAdjustsFontSizeToFitWidth(true);
  descL->setMinimumScaleFactor(0.75);
  cashBonusL->setHidden(true);
  cashBonusLabelBgView->setHidden(true);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{logoImageV, selectedImageV, hairline, titleL, limitL,
                                                        cashBonusLabelBgView, cashBonusL, descL})
    card->addSubview(v);

  ui::makeConstraints(*logoImageV, [&](ui::ConstraintMaker& m) {
    m.width().height().equalTo(35);
    m.left().equalTo(card).offset(7.5);
    m.centerY().equalTo(card);
  });
  ui::makeConstraints(*selectedImageV, [&](ui::ConstraintMaker& m) {
    m.width().height().equalTo(14);
    m.right().equalTo(card).offset(-10);
    m.centerY().equalTo(card);
  });
  ui::makeConstraints(*hairline, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(card).offset(10);
    m.right().equalTo(card).offset(-10);
    m.bottom().equalTo(card);
    m.height().equalTo(1.0 / ui::Screen::mainScreen().scale());
  });
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    titleWidth_ = m.width().lessThanOrEqualTo(kUnbounded).group();
    m.left().equalTo(ui::anchor(logoImageV, A::Right)).offset(8);
    m.top().equalTo(logoImageV);
    m.height().equalTo(17);
    m.right().lessThanOrEqualTo(ui::anchor(selectedImageV, A::Left)).offset(-15);
  });
  ui::makeConstraints(*limitL, [&](ui::ConstraintMaker& m) {
    limitWidth_ = m.width().lessThanOrEqualTo(kUnbounded).group();
    m.left().equalTo(ui::anchor(titleL, A::Right)).offset(12);
    m.centerY().equalTo(titleL);
    m.right().lessThanOrEqualTo(ui::anchor(selectedImageV, A::Left)).offset(-12);
  });
  ui::makeConstraints(*cashBonusL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(logoImageV, A::Right)).offset(8);
    m.centerY().equalTo(descL);
  });
  ui::makeConstraints(*cashBonusLabelBgView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(cashBonusL); });
  p_layoutDescription(0);
  auto weak = foundation::weakSelf(this);
  card->setLayoutSubviewsCallback([weak](ui::View&) {
    if (auto self = weak.lock()) self->placeTitleAndLimit();
  });
}

void OVApplicationPaymentMethodCell::placeTitleAndLimit() {
  constexpr double kGap = 12;
  const double room = selectedImageV->frame().minX() - kGap - titleL->frame().minX() - kGap;
  const double name = titleL->sizeThatFits({0, 0}).width;
  const double limit = limitL->sizeThatFits({0, 0}).width;
  // The constraints alone would keep the range whole and squeeze the name to "…": when both do not
  // fit, each gets its share of the line.
  double nameWidth = kUnbounded, limitWidth = kUnbounded;
  if (!limitL->text().empty() && room > 0 && name + limit > room) {
    const double scale = room / (name + limit);
    nameWidth = std::floor(name * scale);
    limitWidth = std::floor(limit * scale);
  }
  if (nameWidth != titleWidthLimit_) titleWidth_->setOffset(titleWidthLimit_ = nameWidth);
  if (limitWidth != limitWidthLimit_) limitWidth_->setOffset(limitWidthLimit_ = limitWidth);
}

void OVApplicationPaymentMethodCell::p_layoutDescription(double tagWidth) {
  using A = ui::LayoutAttribute;
  ui::remakeConstraints(*descL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleL).offset(tagWidth > 0 ? tagWidth + 4 : 0);
    m.top().equalTo(ui::anchor(titleL, A::Bottom)).offset(4);
    m.height().equalTo(15);
    m.right().lessThanOrEqualTo(ui::anchor(selectedImageV, A::Left)).offset(-15);
  });
}

void OVApplicationPaymentMethodCell::setModel(std::shared_ptr<OVApplicationPathwayModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  ov_setImageWithURL(logoImageV, model_->icon);
  titleL->setText(model_->name);
  limitL->setText(OVLocalizedString("WithDraw_Limit") + " " + ov_moneyRangeText(model_->limitMinMoney, model_->limitMaxMoney));
  descL->setText(model_->remark);
  selectedImageV->setImage(ui::Image::named(model_->isSelected ? "icon_checkbox_select" : "icon_checkbox_normal"));

  std::string tag;
  if (std::strtod(model_->rewardCashbonus.c_str(), nullptr) > 0)
    tag = ov_percentChangeText(model_->rewardCashbonus) + " " +
          OVLocalizedString("Bonus_Cash_Bonus");
  else if (std::strtod(model_->rewardCashback.c_str(), nullptr) > 0)
    tag = ov_percentChangeText(model_->rewardCashback) + " " +
          OVLocalizedString("Bonus_CashBack");
  // A reused row must not keep an earlier channel's gradient.
  cashBonusLabelBgView->removeAllSublayers();
  cashBonusL->setText(tag);
  cashBonusL->setHidden(tag.empty());
  cashBonusLabelBgView->setHidden(tag.empty());
  double tagWidth = 0;
  if (!tag.empty()) {
    cashBonusL->sizeToFit();
    tagWidth = cashBonusL->frame().width();
    const ui::Rect bounds{{0, 0}, cashBonusL->frame().size};
    ov_makeLayerGrandientWithFrame(*cashBonusLabelBgView, bounds, 0, {0, 1},
                                   {methodHex("FF9112"), methodHex("FFB526")});
    mx_addRoundedCorners(*cashBonusLabelBgView, ui::CornerTopLeft | ui::CornerBottomRight, {10, 10}, bounds);
    ui::remakeConstraints(*cashBonusL, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(ui::anchor(logoImageV, ui::LayoutAttribute::Right)).offset(8);
      m.centerY().equalTo(descL);
      m.width().equalTo(tagWidth);
      m.height().equalTo(bounds.size.height);
    });
  }
  p_layoutDescription(tagWidth);
  layoutIfNeeded();
}
