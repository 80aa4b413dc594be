#include "CHAT/VW/GROUP/OVIMTeamMuteSettingCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVIMTeamMuteSettingCell);

void OVIMTeamMuteSettingCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  auto content = contentView();
  iconImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  iconImageView->setCornerRadius(19);
  iconImageView->setClipsToBounds(true);
  iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  nameLabel = labelWithText("", ui::Font::systemFont(15), OVApplicationThemeManager::sharedManager().titleColor_new,
                            ui::TextAlignment::Left);
  nameLabel->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  unmuteButton = std::make_shared<ui::Button>();
  unmuteButton->setTitle(OVLocalizedString("Chat_Group_Unmute"));
  unmuteButton->titleLabel()->setFont(ui::Font::systemFont(15));
  unmuteButton->setTitleColor(colorWithHexStringOrClear("1755FF"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*unmuteButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto me = weak.lock();
    if (me && me->unmuteBlock) me->unmuteBlock();
  });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{iconImageView, nameLabel, unmuteButton}) content->addSubview(v);
  ui::makeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{38, 38});
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*unmuteButton, [](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(10);
    m.centerY().equalTo(0);
    m.right().lessThanOrEqualTo(ui::anchor(unmuteButton, A::Left)).offset(-10);
  });
}

void OVIMTeamMuteSettingCell::setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m) {
  model = std::move(m);
  if (!model) return;
  ov_setImageWithURL(iconImageView, model->profilePhoto, ui::Image::named("icon_avatar_default"));
  nameLabel->setText(ov_memberDisplayName(*model));
}
