#include "LEADERBOARD/VW/OVMasterRankHeaderInfoView.h"
#include "CATEGORY/NSString+Percent.h"

#include "CATEGORY/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<OVMasterRankHeaderInfoView> OVMasterRankHeaderInfoView::init() {
  auto view = std::make_shared<OVMasterRankHeaderInfoView>();
  view->p_setupViews();
  return view;
}

void OVMasterRankHeaderInfoView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  setFrame({{0, 0}, {std::min(screen.width, screen.height) * 94 / 375, 64}});
  auto self = std::static_pointer_cast<OVMasterRankHeaderInfoView>(shared_from_this());

  nickNameL = std::make_shared<ui::Label>();
  nickNameL->setText("--");
  nickNameL->setFont(ui::Font::boldSystemFont(14));
  nickNameL->setTextColor(theme.titleColor);
  nickNameL->setTextAlignment(ui::TextAlignment::Center);
  nickNameL->setAdjustsFontSizeToFitWidth(true);
  nickNameL->setMinimumScaleFactor(0.75);
  addSubview(nickNameL);

  auto box = std::make_shared<ui::View>();
  box->setBackgroundColor(ui::Color::hexOr("F4F7FF", theme.backgroundColor));
  box->setCornerRadius(4);
  box->setClipsToBounds(true);
  addSubview(box);

  auto caption = std::make_shared<ui::Label>();
  caption->setText(OVLocalizedString("Home_Genius_Filter_Profit"));
  caption->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  caption->setTextColor(theme.subTitleColor);
  caption->setTextAlignment(ui::TextAlignment::Center);
  box->addSubview(caption);

  rateL = std::make_shared<ui::Label>();
  rateL->setText("--");
  rateL->setFont(OVCommon::numberFontWithFontName("Roboto-Medium", 13));
  rateL->setTextColor(theme.titleColor);
  rateL->setTextAlignment(ui::TextAlignment::Center);
  box->addSubview(rateL);

  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->tapAction();
  }));

  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(self);
    make.height().equalTo(18);
    make.centerX().equalTo(self);
    make.left().greaterThanOrEqualTo(self).offset(5);
  });
  ui::makeConstraints(*box, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(self);
    make.height().equalTo(40);
  });
  ui::makeConstraints(*caption, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(box).offset(2);
    make.height().equalTo(16);
    make.centerX().equalTo(box);
    make.left().greaterThanOrEqualTo(box).offset(5);
  });
  ui::makeConstraints(*rateL, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(caption, ui::LayoutAttribute::Bottom)).offset(2);
    make.height().equalTo(17);
    make.centerX().equalTo(box);
    make.left().greaterThanOrEqualTo(box).offset(5);
  });
}

void OVMasterRankHeaderInfoView::setModel(const std::shared_ptr<OVMasterRankInfoModel>& master) {
  model = master;
  if (!master) return;
  nickNameL->setText(master->nickname);
  rateL->setText(ov_percentChangeText(master->profitPercent));
}

void OVMasterRankHeaderInfoView::showNoEntry() {
  model = nullptr;
  nickNameL->setText("--");
  rateL->setText("--");
}

void OVMasterRankHeaderInfoView::tapAction() {
  if (block) block();
}
