#include "CHAT/VW/SEARCH/OVIMSearchHistoryHeader.h"

#include "CATEGORY/UIButton+Common.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVIMSearchHistoryHeader::setHistoryEmpty(bool empty) {
  titleLabel->setText(OVLocalizedString(empty ? "Message_Search_History_Empty" : "Message_Search_History"));
  titleLabel->setFont(ui::Font::systemFont(14, empty ? ui::FontWeight::Regular : ui::FontWeight::Semibold));
  const auto& theme = OVApplicationThemeManager::sharedManager();
  // The search page's grey ground needs the grey a shade darker than the theme's.
  titleLabel->setTextColor(empty ? OVApplicationThemeManager::textToneOn(theme.subTitleColor, ui::Color::hexOr("EFEFEF", theme.backgroundColor))
                                 : theme.titleColor_new);
  deleteButton->setHidden(empty);
}

void OVIMSearchHistoryHeader::buildViews() {
  ui::CollectionReusableView::buildViews();
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
  titleLabel->setTextColor(OVApplicationThemeManager::sharedManager().titleColor_new);
  titleLabel->setText(OVLocalizedString("Message_Search_History"));
  deleteButton = std::make_shared<ui::Button>();
  deleteButton->setImage(ui::Image::named("icon_chat_delete_black"));
  ov_addEvent(*deleteButton, ui::ControlEventTouchUpInside, [this](ui::Button&) {
    if (deleteBlock) deleteBlock();
  });
  addSubview(titleLabel);
  addSubview(deleteButton);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.bottom().equalTo(-8);
  });
  ui::makeConstraints(*deleteButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{14, 14});
    m.right().equalTo(-15 - 3);
    m.centerY().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::CenterY));
  });
}
