#include "TOPUP/VW/OVBankCardListTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVBankCardListTableViewCell);

void OVBankCardListTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double x = theme.xPadding;

  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.titleColor);
  nameLabel->setTextAlignment(ui::TextAlignment::Left);
  bgView->addSubview(nameLabel);

  markLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, OVLocalizedString("Card_CreditCard"), theme.themeTextColor,
                                                  ui::Font::systemFont(10), ui::TextAlignment::Center);
  markLabel->setBackgroundColor(theme.mainColor);
  markLabel->setCornerRadius(8);
  markLabel->setClipsToBounds(true);
  bgView->addSubview(markLabel);

  numberLabel = std::make_shared<ui::Label>();
  numberLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  numberLabel->setTextColor(theme.titleColor);
  numberLabel->setTextAlignment(ui::TextAlignment::Left);
  bgView->addSubview(numberLabel);

  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.top().equalTo(15);
    make.right().equalTo(ui::anchor(markLabel, ui::LayoutAttribute::Left)).offset(-10);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*markLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-x);
    make.centerY().equalTo(nameLabel);
    make.height().equalTo(16);
    make.width().equalTo(markLabel->sizeThatFits({200, 16}).width);
  });
  ui::makeConstraints(*numberLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(nameLabel);
    make.right().equalTo(-x);
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(10);
    make.height().equalTo(20);
  });
  bgView->setBorderColor(ui::Color::clear());
}

void OVBankCardListTableViewCell::setCardModel(std::shared_ptr<OVBankCardModel> card) {
  cardModel_ = std::move(card);
  nameLabel->setText(cardModel_ ? cardModel_->issuingAuthority : "");
  // Shown masked even when a server sends the whole number.
  numberLabel->setText(cardModel_ ? OVBankCardModel::maskedCardNo(cardModel_->cardNo) : "");
}

void OVBankCardListTableViewCell::setSelected(bool selected, bool animated) {
  OVApplicationBaseShadowTableViewCell::setSelected(selected, animated);
  if (!bgView) return;
  const bool border = enableSelect && selected;
  bgView->setBorderWidth(border ? 1 : 0);
  bgView->setBorderColor(border ? OVApplicationThemeManager::sharedManager().mainColor : ui::Color::clear());
}
