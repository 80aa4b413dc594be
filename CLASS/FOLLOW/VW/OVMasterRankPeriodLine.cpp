#include "FOLLOW/VW/OVMasterRankPeriodLine.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::pair<std::shared_ptr<ui::Label>, std::shared_ptr<ui::Label>> ovMasterRankPeriodLabels(ui::View& strip) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto time = std::make_shared<ui::Label>();
  time->setFont(ui::Font::systemFont(15, ui::FontWeight::Bold));
  time->setTextColor(theme.titleColor);
  time->setTextAlignment(ui::TextAlignment::Left);
  auto desc = std::make_shared<ui::Label>();
  desc->setText(OVLocalizedString("Home_Genius_Filter_Profit"));
  desc->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  desc->setTextColor(theme.subTitleColor);
  desc->setTextAlignment(ui::TextAlignment::Right);
  strip.addSubview(time);
  strip.addSubview(desc);
  ui::makeConstraints(*time, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.centerY().equalTo(0);
  });
  ui::makeConstraints(*desc, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(0);
  });
  return {time, desc};
}
