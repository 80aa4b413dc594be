#include "TOPUP/VW/OVApplicationTopupBinanceTableViewCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationTopupBinanceTableViewCell);

void OVApplicationTopupBinanceTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  container = ov_addFundsRowCard(*contentView(), 250);
  container->setClipsToBounds(true);

  auto logo = std::make_shared<ui::ImageView>(ui::Image::named("deposit_binance_logo"));
  container->addSubview(logo);
  ui::makeConstraints(*logo, [](ui::ConstraintMaker& make) {
    make.left().top().equalTo(13);
    make.size().equalTo(40);
  });
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setText("BINANCE");
  nameLabel->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.titleColor);
  container->addSubview(nameLabel);
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(logo, ui::LayoutAttribute::Right)).offset(4);
    make.top().equalTo(ui::anchor(logo, ui::LayoutAttribute::Top)).offset(4);
  });

  // Stored encoded; a value that does not decode shows as empty text.
  const std::string buyTitle = base64DecodeThenReversed(OVLocalizedString("Deposit_Binance_Buy"));
  buyButton = ov_buttonInitWithTitle(buyTitle, theme.titleColor, ui::Font::systemFont(13, ui::FontWeight::Medium),
                                     [weak](ui::Button&) {
                                       auto self = weak.lock();
                                       if (self && self->buyBlock) self->buyBlock();
                                     });
  buyButton->setBackgroundColor(ui::Color::hexOr("FFCA21", theme.mainColor));
  buyButton->setCornerRadius(3);
  buyButton->setClipsToBounds(true);
  container->addSubview(buyButton);
  const double buyWidth = buyButton->titleLabel()->sizeThatFits({1e6, 25}).width + 20;
  ui::makeConstraints(*buyButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(logo);
    make.height().equalTo(25);
    make.width().equalTo(buyWidth);
  });

  descriptionLabel = std::make_shared<ui::Label>();
  descriptionLabel->setText(base64DecodeThenReversed(OVLocalizedString("Deposit_Binance_Desc")));
  descriptionLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  descriptionLabel->setTextColor(theme.subTitleColor);
  descriptionLabel->setNumberOfLines(0);
  container->addSubview(descriptionLabel);
  ui::makeConstraints(*descriptionLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(2);
    make.right().lessThanOrEqualTo(ui::anchor(buyButton, ui::LayoutAttribute::Left)).offset(-5);
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(theme.separatorColor);
  container->addSubview(separator);
  ui::makeConstraints(*separator, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(theme.separatorHeight);
    make.top().greaterThanOrEqualTo(ui::anchor(logo, ui::LayoutAttribute::Bottom)).offset(13);
    make.top().greaterThanOrEqualTo(ui::anchor(descriptionLabel, ui::LayoutAttribute::Bottom)).offset(8);
  });

  videoButton = ov_buttonInitWithTitle(OVLocalizedString("Deposit_Binance_Video"), theme.titleColor,
                                       ui::Font::systemFont(13, ui::FontWeight::Medium), [weak](ui::Button&) {
                                         auto self = weak.lock();
                                         if (self && self->videoBlock) self->videoBlock();
                                       });
  videoButton->setImage(ui::Image::named("deposit_binance_video"));
  // Half the gap on each side: a one-sided inset would take the 10 points from the title's width.
  videoButton->setImageEdgeInsets({0, -5, 0, 5});
  videoButton->setTitleEdgeInsets({0, 5, 0, -5});
  container->addSubview(videoButton);
  ui::makeConstraints(*videoButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(separator, ui::LayoutAttribute::Bottom));
    make.height().equalTo(36);
    make.bottom().equalTo(0);
  });
}
