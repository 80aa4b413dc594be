#include "SETTING/VW/OVSettingTitleHeader.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Label.h"

ui::ViewPtr ov_settingTitleHeader(double width, const std::string& title, const std::string& subtitle) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
  header->setBackgroundColor(theme.backgroundColor);
  auto titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(title);
  titleLabel->setFont(ui::Font::systemFont(24, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  header->addSubview(titleLabel);
  auto subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setText(subtitle);
  subtitleLabel->setFont(ui::Font::systemFont(12));
  subtitleLabel->setTextColor(theme.subTitleColor);
  subtitleLabel->setTextAlignment(ui::TextAlignment::Left);
  subtitleLabel->setNumberOfLines(0);
  header->addSubview(subtitleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().top().equalTo(20);
    m.right().equalTo(-20);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(5);
    m.bottom().equalTo(-20).priority(900);
  });
  header->setFrame({0, 0, width, ui::fittingHeight(*header, width).value_or(0)});
  return header;
}
