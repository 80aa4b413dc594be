#include "HOME/VW/OVHomeFeedCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VW/OVCountButtons.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

#include <algorithm>

void OVHomeFeedCell::p_makeFeedViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleL = std::make_shared<ui::Label>();
  titleL->setTextColor(theme.titleColor_new);
  timeL = std::make_shared<ui::Label>();
  timeL->setFont(ui::Font::systemFont(12));
  timeL->setTextColor(theme.subTitleColor_new_lighter);
  likeB = ov_countButton("icon_home_like_normal", "icon_home_like_selected");
  seeB = ov_countButton("icon_home_see_normal", nullptr);
  seeB->setUserInteractionEnabled(false);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*likeB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onLike();
  });
}

ui::ViewPtr OVHomeFeedCell::p_addHairline() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor_new);
  content->addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(content);
    m.left().equalTo(content).offset(20);
    m.right().equalTo(content).offset(-20);
    m.height().equalTo(std::max(theme.separatorHeight, 0.5));
  });
  return line;
}

void OVHomeFeedCell::p_showCounts(std::int64_t likes, bool liked, std::int64_t views) {
  ov_setCount(*likeB, likes);
  likeB->setSelected(liked);
  ov_setCount(*seeB, views);
}

ui::AttributedString OVHomeFeedCell::p_feedText(const std::string& text, ui::LineBreakMode lineBreak) {
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  paragraph.lineBreakMode = lineBreak;
  paragraph.alignment = ui::TextAlignment::Justified;
  ui::TextAttributes style;
  style.paragraphStyle = paragraph;
  return ui::AttributedString(text, style);
}

void OVHomeFeedCell::p_onLike() {
  if (!likeBlock_) return;
  auto weak = foundation::weakSelf(this);
  likeBlock_([weak](bool accepted) {
    auto self = weak.lock();
    if (self && accepted) ov_flipLike(*self->likeB);
  });
}
