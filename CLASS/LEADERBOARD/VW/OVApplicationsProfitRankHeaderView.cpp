#include "LEADERBOARD/VW/OVApplicationsProfitRankHeaderView.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVApplicationsProfitRankHeaderView> OVApplicationsProfitRankHeaderView::initWithFrame(
    const ui::Rect& frame) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = std::make_shared<OVApplicationsProfitRankHeaderView>();
  view->setFrame(frame);
  view->setBackgroundColor(theme.backgroundColor);
  const double w = frame.width(), h = frame.height();
  auto weak = foundation::weakSelf(view.get());
  auto toggle = [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_toggle();
  };
  view->dayButton = ov_buttonInitWithTitle("--", theme.titleColor, ui::Font::systemFont(13, ui::FontWeight::Medium), toggle);
  view->dayButton->setFrame({{15, 0}, {70, h}});
  view->arrowButton = std::make_shared<ui::Button>(ui::Rect{{85, (h - 20) / 2}, {20, 20}});
  view->arrowButton->setImage(ui::Image::named("icon_triangle_down"));
  view->arrowButton->setImage(ui::Image::named("icon_triangle_up"), ui::ControlStateSelected);
  view->arrowButton->setAccessibilityLabel("day picker");
  ov_addEvent(*view->arrowButton, ui::ControlEventTouchUpInside, toggle);
  view->addSubview(view->dayButton);
  view->addSubview(view->arrowButton);
  // Captions over the row's user, profit and reward columns.
  const struct {
    const char* key;
    double x, width;
    ui::TextAlignment align;
  } captions[] = {{"Ranking_Column_User", 120, 100, ui::TextAlignment::Left},
                  {"Profit_Value", w - 175, 80, ui::TextAlignment::Right},
                  {"Ranking_Bonus", w - 90, 75, ui::TextAlignment::Right}};
  for (const auto& c : captions) {
    auto label = std::make_shared<ui::Label>(ui::Rect{{c.x, 0}, {c.width, h}});
    label->setText(OVLocalizedString(c.key));
    label->setFont(ui::Font::systemFont(12));
    label->setTextColor(theme.subTitleColor);
    label->setTextAlignment(c.align);
    view->addSubview(label);
  }
  return view;
}

void OVApplicationsProfitRankHeaderView::setDaysAgo(const std::shared_ptr<OVApplicationsProfitTimeModel>& day) {
  day_ = day;
  dayButton->setTitle(day ? day->time : "--");
}

void OVApplicationsProfitRankHeaderView::p_toggle() {
  arrowButton->setSelected(!arrowButton->isSelected());
  if (block_) block_(arrowButton->isSelected());
}
