#include "LEADERBOARD/VW/OVApplicationsProfitRankHeaderView.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVApplicationsProfitRankHeaderView> OVApplicationsProfitRankHeaderView::initWithFrame(
    const ui::Rect& frame) {
  auto view = std::make_shared<OVApplicationsProfitRankHeaderView>();
  view->setFrame(frame);
  view->p_setupViews();
  return view;
}

void OVApplicationsProfitRankHeaderView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  auto self = std::static_pointer_cast<OVApplicationsProfitRankHeaderView>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  auto toggle = [weak](ui::Button&) {
    if (auto me = weak.lock()) me->p_action();
  };
  auto caption = [&](const char* key, const ui::Color& colour, ui::TextAlignment align) {
    auto label = std::make_shared<ui::Label>();
    label->setText(OVLocalizedString(key));
    label->setFont(ui::Font::systemFont(12));
    label->setTextColor(colour);
    label->setTextAlignment(align);
    addSubview(label);
    return label;
  };
  timeTextLabel = caption("Home_Genius_Filter_Time", theme.titleColor_new, ui::TextAlignment::Left);
  timeButton = ov_buttonInitWithTitle("", theme.titleColor_new, ui::Font::systemFont(12, ui::FontWeight::Medium), toggle);
  addSubview(timeButton);
  arrowButton = std::make_shared<ui::Button>();
  arrowButton->setImage(ui::Image::named("icon_rank_triangle_down"));
  arrowButton->setImage(ui::Image::named("icon_rank_triangle_up"), ui::ControlStateSelected);
  arrowButton->setAccessibilityIdentifier("day picker");
  arrowButton->setAccessibilityLabel(OVLocalizedString("Ranking_Choose_Day"));
  ov_addEvent(*arrowButton, ui::ControlEventTouchUpInside, toggle);
  addSubview(arrowButton);
  bonusTextLabel = caption("Ranking_Bonus", theme.subTitleColor_new_lighter, ui::TextAlignment::Right);
  profitTextLabel = caption("Home_Genius_Filter_Profit", theme.subTitleColor_new_lighter, ui::TextAlignment::Right);

  ui::makeConstraints(*timeTextLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(20);
    make.centerY().equalTo(self);
  });
  ui::makeConstraints(*timeButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(timeTextLabel, ui::LayoutAttribute::Right)).offset(4);
    make.centerY().equalTo(self);
  });
  ui::makeConstraints(*arrowButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{12, 12});
    make.left().equalTo(ui::anchor(timeButton, ui::LayoutAttribute::Right)).offset(4);
    make.centerY().equalTo(self);
  });
  ui::makeConstraints(*bonusTextLabel, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(60);
    make.right().equalTo(self).offset(-20);
    make.centerY().equalTo(self);
  });
  auto bonus = bonusTextLabel;
  ui::makeConstraints(*profitTextLabel, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(60);
    make.centerY().equalTo(bonus);
    make.right().equalTo(ui::anchor(bonus, ui::LayoutAttribute::Left)).offset(-4);
  });
}

void OVApplicationsProfitRankHeaderView::setDaysAgo(const std::shared_ptr<OVApplicationsProfitTimeModel>& day) {
  daysAgo = day;
  timeButton->setTitle(day ? day->time : std::string());
}

void OVApplicationsProfitRankHeaderView::p_action() {
  arrowButton->setSelected(!arrowButton->isSelected());
  if (block) block(arrowButton->isSelected());
}
