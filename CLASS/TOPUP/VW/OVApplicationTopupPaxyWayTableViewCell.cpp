#include "TOPUP/VW/OVApplicationTopupPaxyWayTableViewCell.h"

#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SYMBOL/OVSymbolManager.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"

OV_REGISTER_TABLE_CELL(OVApplicationTopupPaxyWayTableViewCell);

void OVApplicationTopupPaxyWayTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = ov_addFundsRowCard(*contentView());

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Deposit_Options"));
  titleLabel->setFont(ui::Font::systemFont(13));
  titleLabel->setTextColor(theme.titleColor_new);
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(13);
  });
  logoImageView = std::make_shared<ui::ImageView>();
  container->addSubview(logoImageView);
  ui::makeConstraints(*logoImageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(18);
    make.size().equalTo(30);
  });
  exchangeImageV = std::make_shared<ui::ImageView>(ui::Image::named("icon_exchange_new"));
  container->addSubview(exchangeImageV);
  ui::makeConstraints(*exchangeImageV, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(logoImageView);
  });
  channelLabel = std::make_shared<ui::Label>();
  channelLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  channelLabel->setTextColor(theme.titleColor_new);
  container->addSubview(channelLabel);
  ui::makeConstraints(*channelLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(logoImageView, ui::LayoutAttribute::Right)).offset(8);
    make.top().equalTo(ui::anchor(logoImageView, ui::LayoutAttribute::Top)).offset(-3);
    make.height().equalTo(19);
    make.right().lessThanOrEqualTo(ui::anchor(exchangeImageV, ui::LayoutAttribute::Left)).offset(-8);
  });
  limitLabel = std::make_shared<ui::Label>();
  limitLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Regular", 12));
  limitLabel->setTextColor(ui::Color::hexOr("0253B1", theme.mainColor));
  container->addSubview(limitLabel);
  ui::makeConstraints(*limitLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(channelLabel, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(channelLabel, ui::LayoutAttribute::Bottom));
    make.height().equalTo(16);
    make.bottom().equalTo(-18);
    make.right().lessThanOrEqualTo(ui::anchor(exchangeImageV, ui::LayoutAttribute::Left)).offset(-8);
  });
}

void OVApplicationTopupPaxyWayTableViewCell::setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel) {
  channelModel_ = std::move(channel);
  if (!channelModel_) return;
  ov_setImageWithURL(logoImageView, channelModel_->icon);
  channelLabel->setText(channelModel_->name);
  limitLabel->setHidden(false);
  limitLabel->setText(OVLocalizedString("WithDraw_Limit") + " " +
                      ov_moneyRangeText(channelModel_->limitMinMoney, channelModel_->limitMaxMoney));
}

void OVApplicationTopupPaxyWayTableViewCell::setDrawChannelModel(
    std::shared_ptr<OVApplicationWithdrawChannelModel> channel) {
  drawChannelModel_ = std::move(channel);
  if (!drawChannelModel_) return;
  ov_setImageWithURL(logoImageView, drawChannelModel_->icon);
  channelLabel->setText(drawChannelModel_->name);
  limitLabel->setHidden(true);
  // Without the limit line the name sits on the icon's centre line.
  ui::remakeConstraints(*channelLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(logoImageView, ui::LayoutAttribute::Right)).offset(8);
    make.centerY().equalTo(logoImageView);
    make.height().equalTo(19);
    make.right().lessThanOrEqualTo(ui::anchor(exchangeImageV, ui::LayoutAttribute::Left)).offset(-8);
  });
  ui::remakeConstraints(*limitLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(channelLabel, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(logoImageView, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(-18);
  });
}
