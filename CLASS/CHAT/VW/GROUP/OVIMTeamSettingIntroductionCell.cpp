#include "CHAT/VW/GROUP/OVIMTeamSettingIntroductionCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVIMTeamSettingIntroductionCell);

void OVIMTeamSettingIntroductionCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  titleLabel = labelWithText(OVLocalizedString("Chat_Group_Introduction"), ui::Font::systemFont(16),
                             OVApplicationThemeManager::sharedManager().titleColor_new, ui::TextAlignment::Left);
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_arrow"));
  contentLabel = labelWithText("", ui::Font::systemFont(14), colorWithHexStringOrClear("63686F"), ui::TextAlignment::Left);
  contentLabel->setNumberOfLines(1);
  contentLabel->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, arrowImageView, contentLabel}) container->addSubview(v);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(13);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{14, 14});
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(titleLabel, A::CenterY));
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Left));
    m.right().equalTo(ui::anchor(arrowImageView, A::Left));
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(8);
    m.height().equalTo(18);
  });
}

void OVIMTeamSettingIntroductionCell::setIntroduce(std::string text) {
  introduce = std::move(text);
  // One line: a multi-line introduction shows its first line.
  const std::string first = introduce.substr(0, introduce.find('\n'));
  contentLabel->setText(first.empty() ? OVLocalizedString("Empty_Tip_NoData") : first);
}
