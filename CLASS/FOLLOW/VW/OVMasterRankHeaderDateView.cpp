#include "FOLLOW/VW/OVMasterRankHeaderDateView.h"

#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "FOLLOW/VW/OVMasterRankPeriodLine.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"

std::shared_ptr<OVMasterRankHeaderDateView> OVMasterRankHeaderDateView::create() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = std::make_shared<OVMasterRankHeaderDateView>();
  const double w = OVMasterRankHeaderView::screenWidth();
  view->setFrame({{0, 0}, {w, kHeight}});
  view->setBackgroundColor(theme.backgroundColor);
  auto [time, desc] = ovMasterRankPeriodLabels(*view);
  view->timeL = time;
  view->descL = desc;
  const double pixel = 1 / ui::Screen::mainScreen().scale();
  auto line = std::make_shared<ui::View>(ui::Rect{{0, kHeight - pixel}, {w, pixel}});
  line->setBackgroundColor(theme.separatorColor);
  view->addSubview(line);
  return view;
}

void OVMasterRankHeaderDateView::setModel(const std::shared_ptr<const OVMasterRankModel>& ranking) {
  model = ranking;
  if (ranking) timeL->setText(ranking->timeString());
}
