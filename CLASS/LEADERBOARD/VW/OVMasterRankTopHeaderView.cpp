#include "LEADERBOARD/VW/OVMasterRankTopHeaderView.h"

#include "CATEGORY/UIButton+Common.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVMasterRankTopHeaderView> OVMasterRankTopHeaderView::create() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = std::make_shared<OVMasterRankTopHeaderView>();
  view->setFrame({{0, 0}, {OVMasterRankHeaderView::screenWidth(), kHeight}});
  view->setBackgroundColor(theme.backgroundColor);
  auto weak = foundation::weakSelf(view.get());
  auto make = [&](const char* key, bool month) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(OVLocalizedString(key));
    button->titleLabel()->setFont(ui::Font::systemFont(12));
    button->setTitleColor(theme.subTitleColor_new);
    button->setTitleColor(theme.titleColor, ui::ControlStateSelected);
    button->setBackgroundColor(theme.backgroundColor_new);
    button->setCornerRadius(12);
    button->setClipsToBounds(true);
    ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak, month](ui::Button&) {
      if (auto self = weak.lock()) self->p_choose(month);
    });
    view->addSubview(button);
    return button;
  };
  view->weekButton = make("Genius_Rank_Week", false);
  view->monthButton = make("Genius_Rank_Month", true);
  // Both as wide as the week button's title plus 30.
  const double width = view->weekButton->intrinsicContentSize().width + 30;
  view->weekButton->setFrame({{20, (kHeight - 24) / 2}, {width, 24}});
  view->monthButton->setFrame({{20 + width + 15, (kHeight - 24) / 2}, {width, 24}});
  view->weekButton->setSelected(true);
  return view;
}

void OVMasterRankTopHeaderView::p_choose(bool month) {
  weekButton->setSelected(!month);
  monthButton->setSelected(month);
  if (block) block(month);
}
