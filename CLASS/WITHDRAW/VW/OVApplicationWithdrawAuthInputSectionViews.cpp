#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputSectionViews.h"

#include "CATEGORY/UIView+LSCore.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"

#include "UIKit/Drawing/Path.h"
#include "UIKit/Views/Label.h"

void OVApplicationWithdrawAuthInputHeaderView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = ov_withdrawAuthCardWidth();
  auto card = std::make_shared<ui::View>(ui::Rect{0, 10, width, 65});
  card->setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*card, ui::CornerTopLeft | ui::CornerTopRight, {16, 16}, {0, 0, width, 65});
  contentView()->addSubview(card);

  auto dot = std::make_shared<ui::View>(ui::Rect{17, 31, 14, 14});
  dot->setBackgroundColor(theme.backgroundColor);
  dot->setBorderWidth(4);
  dot->setBorderColor(theme.mainColor);
  dot->setCornerRadius(7);
  card->addSubview(dot);

  titleL = std::make_shared<ui::Label>(ui::Rect{39, 17, width - 39 - 15, 28});
  titleL->setFont(ui::Font::systemFont(20));
  titleL->setTextColor(theme.titleColor);
  titleL->setTextAlignment(ui::TextAlignment::Left);
  titleL->setAdjustsFontSizeToFitWidth(true);
  card->addSubview(titleL);

  descL = std::make_shared<ui::Label>(ui::Rect{39, 45, width - 39 - 15, 14});
  descL->setFont(ui::Font::systemFont(10));
  descL->setTextColor(theme.titleColor.withAlpha(0.6));
  descL->setTextAlignment(ui::TextAlignment::Left);
  descL->setNumberOfLines(2);
  descL->setAdjustsFontSizeToFitWidth(true);
  card->addSubview(descL);
}

void OVApplicationWithdrawAuthInputHeaderView::setTitle(const std::string& title, const std::string& desc) {
  titleL->setText(title);
  descL->setText(desc);
}

void OVApplicationWithdrawAuthInputFooterView::p_setupViews() {
  const double width = ov_withdrawAuthCardWidth();
  contentView()->setClipsToBounds(true);
  setClipsToBounds(true);
  auto card = std::make_shared<ui::View>(ui::Rect{0, -16, width, 32});
  card->setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*card, ui::CornerBottomLeft | ui::CornerBottomRight, {16, 16}, {0, 0, width, 32});
  contentView()->addSubview(card);
}
