#include "CHAT/VW/GROUP/OVIMTeamDeleteMemberHeader.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVIMTeamDeleteMemberHeader> OVIMTeamDeleteMemberHeader::create(bool roundTop) {
  auto header = std::make_shared<OVIMTeamDeleteMemberHeader>(ui::Rect{{0, 0}, {OVScreenShortSide(), viewHeight()}});
  header->p_setupViews(roundTop);
  return header;
}

void OVIMTeamDeleteMemberHeader::p_setupViews(bool roundTop) {
  using A = ui::LayoutAttribute;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  if (roundTop) {
    setCornerRadius(16);
    setMaskedCorners(ui::CornerTopLeft | ui::CornerTopRight);
  }
  titleLabel = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  arrowButton = std::make_shared<ui::Button>();
  arrowButton->setImage(ui::Image::named("icon_chat_arrow_down"));
  arrowButton->setImage(ui::Image::named("icon_chat_arrow_up"), ui::ControlStateSelected);
  arrowButton->setAccessibilityLabel(OVLocalizedString("Message_Unfold"));
  allSelectButton = std::make_shared<ui::Button>();
  allSelectButton->setTitle(OVLocalizedString("Message_Select_All"));
  allSelectButton->titleLabel()->setFont(ui::Font::systemFont(14));
  allSelectButton->setTitleColor(theme.mainTextColor);
  allSelectButton->setHidden(true);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, allSelectButton, arrowButton}) addSubview(v);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*arrowButton, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{15, 15});
    m.right().equalTo(-15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*allSelectButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(arrowButton, A::Left)).offset(-15);
    m.centerY().equalTo(0);
  });
  auto weak = foundation::weakSelf(this);
  auto fold = [weak] {
    auto me = weak.lock();
    if (me && me->block) me->block();
  };
  ov_addEvent(*arrowButton, ui::ControlEventTouchUpInside, [fold](ui::Button&) { fold(); });
  ov_addEvent(*allSelectButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto me = weak.lock();
    if (me && me->allSelectBlock) me->allSelectBlock();
  });
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([fold](ui::GestureRecognizer&) { fold(); }));
}

void OVIMTeamDeleteMemberHeader::setTitle(const std::string& text) {
  title_ = text;
  titleLabel->setText(text);
}

void OVIMTeamDeleteMemberHeader::setOpen(bool isOpen) {
  open_ = isOpen;
  allSelectButton->setHidden(!isOpen);
  arrowButton->setSelected(isOpen);
  arrowButton->setAccessibilityLabel(OVLocalizedString(isOpen ? "Message_Fold" : "Message_Unfold"));
}
