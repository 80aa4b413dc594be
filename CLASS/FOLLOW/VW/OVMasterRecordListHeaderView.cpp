#include "FOLLOW/VW/OVMasterRecordListHeaderView.h"
#include "CATEGORY/NSString+Format.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VW/OVMasterPeriodText.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using A = ui::LayoutAttribute;

void OVMasterRecordListHeaderView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  auto box = contentView();
  box->setBackgroundColor(theme.backgroundColor);
  auto background = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), viewHeight()}});
  background->setBackgroundColor(theme.backgroundColor);
  box->addSubview(background);
  auto label = [&](const ui::Font& font, const ui::Color& colour) {
    auto l = std::make_shared<ui::Label>();
    l->setFont(font);
    l->setTextColor(colour);
    box->addSubview(l);
    return l;
  };
  titleL = label(ui::Font::boldSystemFont(16), theme.titleColor);
  timeL = label(ui::Font::systemFont(12, ui::FontWeight::Medium), OVApplicationThemeManager::textToneOn(ui::Color::hexOr("9296B9", theme.subTitleColor), ui::Color::whiteColor()));
  rankL = label(ui::Font::boldSystemFont(12), theme.titleColor);
  auto title = titleL;
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(box).offset(theme.xPadding);
    m.top().equalTo(box).offset(12);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(title, A::Right)).offset(12.5);
    m.bottom().equalTo(ui::anchor(title, A::Bottom));
    m.height().equalTo(16);
  });
  ui::makeConstraints(*rankL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(title, A::Left));
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(4);
    m.height().equalTo(16);
  });
}

void OVMasterRecordListHeaderView::setModel(std::shared_ptr<OVMasterRecordModel> record) {
  model = std::move(record);
  if (!model) return;
  titleL->setText(OVLocalizedString("Genius_Become_Genius_Text"));
  timeL->setText(OVMasterPeriodText::periodText(*model));
  rankL->setText(OVLocalizedString("Genius_Final_Rank") + " " + ov_stringWithFormat(OVLocalizedString("Ranking_Profit_Popup_Content3"), {std::to_string(model->finalRanking)}));
}
