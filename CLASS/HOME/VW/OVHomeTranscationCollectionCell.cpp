#include "HOME/VW/OVHomeTranscationCollectionCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

void OVHomeTranscationCollectionCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  content->setBackgroundColor(theme.backgroundColor);

  phoneLabel = std::make_shared<ui::Label>();
  phoneLabel->setFont(ui::Font::systemFont(13));
  phoneLabel->setTextColor(theme.subTitleColor_new_lighter);
  typeImageLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 3, 0, 3}, "", theme.increasePriceColor, ui::Font::systemFont(10),
                                                       ui::TextAlignment::Center);
  typeImageLabel->setCornerRadius(1);
  typeImageLabel->setBorderWidth(theme.separatorHeight);
  typeImageLabel->setClipsToBounds(true);
  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  contentLabel->setTextColor(theme.titleColor);
  contentLabel->setAdjustsFontSizeToFitWidth(true);
  contentLabel->setMinimumScaleFactor(0.65);
  rightContentView = std::make_shared<ui::View>();
  rightContentView->setBackgroundColor(colorWithHexString("F6F8FA").value_or(theme.backgroundColor_new));
  rightContentView->setCornerRadius(16);
  rightContentView->setClipsToBounds(true);
  amountL = std::make_shared<ui::Label>();
  amountL->setFont(OVCommon::numberFontWithFontName("Roboto-Bold", 14));
  amountL->setTextColor(theme.increasePriceTextColor);
  amountL->setTextAlignment(ui::TextAlignment::Right);
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("home_transcation_arrow"));
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{phoneLabel, typeImageLabel, contentLabel, rightContentView})
    content->addSubview(v);
  rightContentView->addSubview(amountL);
  rightContentView->addSubview(arrowImageView);

  const double x = theme.xPadding;
  auto box = rightContentView;
  auto tag = typeImageLabel;
  auto name = phoneLabel;
  ui::makeConstraints(*rightContentView, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(32);
    make.centerY().equalTo(content);
    make.right().equalTo(content).offset(-x);
  });
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{14, 14});
    make.right().equalTo(box).offset(-12);
    make.centerY().equalTo(box);
  });
  auto arrow = arrowImageView;
  ui::makeConstraints(*amountL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(15);
    make.right().equalTo(ui::anchor(arrow, ui::LayoutAttribute::Left)).offset(-4);
    make.centerY().equalTo(box);
  });
  ui::makeConstraints(*phoneLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(x);
    make.top().equalTo(content).offset(12);
    make.height().equalTo(18);
    make.right().lessThanOrEqualTo(ui::anchor(box, ui::LayoutAttribute::Left)).offset(-8);
  });
  // The side tag is 28 points wide, wider for a longer word ("Verkaufen" shrank to 6 points).
  ui::makeConstraints(*typeImageLabel, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(14);
    make.width().greaterThanOrEqualTo(28);
    make.left().equalTo(ui::anchor(name, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(name, ui::LayoutAttribute::Bottom)).offset(8);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(tag, ui::LayoutAttribute::Right)).offset(8);
    make.right().lessThanOrEqualTo(ui::anchor(box, ui::LayoutAttribute::Left)).offset(-8);
    make.centerY().equalTo(ui::anchor(tag, ui::LayoutAttribute::CenterY));
  });
}

void OVHomeTranscationCollectionCell::setModel(std::shared_ptr<const OVHomeProfitPost> model) {
  if (!model) return;
  model_ = std::move(model);
  auto& theme = OVApplicationThemeManager::sharedManager();
  phoneLabel->setText(model_->nickname);
  const bool buy = model_->u_isBuy();
  const ui::Color side = buy ? theme.increasePriceColor : theme.decreasePriceColor;
  const std::string sideText = OVLocalizedString(buy ? "Deal_Buy" : "Deal_Sell");
  typeImageLabel->setBorderColor(side);
  typeImageLabel->setTextColor(OVApplicationThemeManager::textToneOn(side, side.withAlpha(0.2)));
  typeImageLabel->setBackgroundColor(side.withAlpha(0.2));
  typeImageLabel->setText(sideText);
  amountL->setText(addSymbol(OVMarketsUtil::currencyString(model_->profit)));
  tradeWithoutSide_ = model_->symbol + " " + ov_lotsWithUnitText(model_->volume);
  tradeLine_ = sideText + " " + tradeWithoutSide_;
  contentLabel->setAttributedText(ui::AttributedString(tradeLine_));
  setNeedsLayout();
}

void OVHomeTranscationCollectionCell::layoutSubviews() {
  OVApplicationBaseCollectionViewCell::layoutSubviews();
  p_fitTradeLine();
}

void OVHomeTranscationCollectionCell::p_fitTradeLine() {
  if (!model_) return;
  contentView()->layoutIfNeeded();
  const double room = rightContentView->frame().minX() - 8 - (typeImageLabel->frame().maxX() + 8);
  if (room <= 0) return;
  ui::Label measure;
  measure.setFont(contentLabel->font());
  measure.setText(tradeLine_);
  const bool fits = measure.sizeThatFits({0, 0}).width * contentLabel->minimumScaleFactor() <= room;
  const std::string& wanted = fits ? tradeLine_ : tradeWithoutSide_;
  if (contentLabel->text() == wanted) return;
  contentLabel->setAttributedText(ui::AttributedString(wanted));
  contentView()->layoutIfNeeded();
}
