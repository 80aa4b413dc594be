#include "LEADERBOARD/VW/OVMasterRankHeaderInfoView.h"

#include "COMMON/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>

std::shared_ptr<OVMasterRankHeaderInfoView> OVMasterRankHeaderInfoView::create() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = std::make_shared<OVMasterRankHeaderInfoView>();
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double w = std::min(screen.width, screen.height) * 94 / 375;
  view->setFrame({{0, 0}, {w, 64}});

  view->nameLabel = std::make_shared<ui::Label>();
  view->nameLabel->setText("--");
  view->nameLabel->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  view->nameLabel->setTextColor(theme.titleColor);
  view->nameLabel->setTextAlignment(ui::TextAlignment::Center);
  view->nameLabel->setFrame({{0, 8}, {w, 18}});
  view->addSubview(view->nameLabel);

  view->rateLabel = std::make_shared<ui::Label>();
  view->rateLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Medium", 15));
  view->rateLabel->setTextColor(theme.increasePriceColor);
  view->rateLabel->setTextAlignment(ui::TextAlignment::Center);
  view->rateLabel->setFrame({{0, 30}, {w, 20}});
  view->addSubview(view->rateLabel);

  auto weak = foundation::weakSelf(view.get());
  view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock(); self && self->block_) self->block_();
  }));
  return view;
}

void OVMasterRankHeaderInfoView::setModel(const std::shared_ptr<OVMasterRankInfoModel>& model) {
  if (!model) return;
  nameLabel->setText(model->nickname);
  rateLabel->setText(model->profitPercent + "%");
}
