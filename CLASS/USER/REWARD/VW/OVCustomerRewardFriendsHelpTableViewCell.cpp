#include "USER/REWARD/VW/OVCustomerRewardFriendsHelpTableViewCell.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIView+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardFriendsHelpDetailModel.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVCustomerRewardFriendsHelpTableViewCell);

namespace {
using A = ui::LayoutAttribute;

// The caption, a space and the value, the value set larger at its first occurrence.
ui::AttributedString figureText(const std::string& caption, const std::string& value) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text(caption + " " + value, {.font = ui::Font::systemFont(12, ui::FontWeight::Medium),
                                                    .foregroundColor = ovRewardHex("666666"),
                                                    .paragraphStyle = ovRewardParagraph(ui::TextAlignment::Left)});
  ovRewardEmphasiseFirst(text, value,
                         {.font = ui::Font::systemFont(15, ui::FontWeight::Medium), .foregroundColor = theme.titleColor});
  return text;
}
}  // namespace

void OVCustomerRewardFriendsHelpTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double column = (OVBasePopup::shorterScreenSide() - 77) / 2;
  contentView()->setBackgroundColor(theme.darkBackgroundColor);
  setBackgroundColor(theme.darkBackgroundColor);
  card = std::make_shared<ui::View>();
  card->setBackgroundColor(theme.backgroundColor);
  card->setCornerRadius(9);
  card->setClipsToBounds(true);
  contentView()->addSubview(card);
  ui::makeConstraints(*card, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().equalTo(8);
    m.bottom().equalTo(-8);
  });
  rankImageView = std::make_shared<ui::ImageView>();
  contentView()->addSubview(rankImageView);
  ui::makeConstraints(*rankImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{70.5, 59});
    m.top().equalTo(0);
    m.right().equalTo(-8);
  });
  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setCornerRadius(12.5);
  avatarImageView->setClipsToBounds(true);
  card->addSubview(avatarImageView);
  ui::makeConstraints(*avatarImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{25, 25});
    m.left().equalTo(13.5);
    m.top().equalTo(13);
  });
  nameL = std::make_shared<ui::Label>();
  nameL->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  nameL->setTextColor(theme.titleColor);
  nameL->setTextAlignment(ui::TextAlignment::Left);
  card->addSubview(nameL);
  auto avatar = avatarImageView;
  ui::makeConstraints(*nameL, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(17);
    m.centerY().equalTo(ui::anchor(avatar, A::CenterY));
    m.left().equalTo(ui::anchor(avatar, A::Right)).offset(11);
    m.right().lessThanOrEqualTo(-70);
  });
  lotsL = std::make_shared<ui::Label>();
  bonusL = std::make_shared<ui::Label>();
  for (const auto& label : {lotsL, bonusL}) {
    label->setNumberOfLines(0);
    card->addSubview(label);
  }
  ui::makeConstraints(*lotsL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(avatar, A::Bottom)).offset(9);
    m.left().equalTo(ui::anchor(avatar, A::Left));
    m.width().lessThanOrEqualTo(column);
    m.bottom().lessThanOrEqualTo(-15);
  });
  auto lots = lotsL;
  ui::makeConstraints(*bonusL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(lots, A::Top));
    m.left().equalTo(column + 33.5);
    m.width().lessThanOrEqualTo(column);
    m.bottom().lessThanOrEqualTo(-15);
  });
}

void OVCustomerRewardFriendsHelpTableViewCell::setModel(const OVCustomerRewardFriendsRankingModel& model,
                                                        int64_t rank) {
  rankImageView->setHidden(rank > 2);
  if (rank <= 2) rankImageView->setImage(ui::Image::named("bonus_rank_" + std::to_string(rank + 1)));
  nameL->setText(model.friendName);
  lotsL->setAttributedText(figureText(OVLocalizedString("Bonus_Friends_Lots_Traded"), ov_lotsText(ovRewardFigure(model.transactionHands))));
  bonusL->setAttributedText(figureText(OVLocalizedString("Bonus_Help_Redeem"), ov_moneyText(model.helpExchange, "USD", "$0.00")));
}
