#include "CHAT/VW/GROUP/OVIMTeamMemberListCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVIMTeamMemberListCell);

void OVIMTeamMemberListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setCornerRadius(19);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  nicknameLabel = labelWithText("", ui::Font::systemFont(15), theme.titleColor_new, ui::TextAlignment::Left);
  nicknameLabel->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  tagImageView = std::make_shared<ui::ImageView>();
  ownerLabel = labelWithText(OVLocalizedString("Chat_Group_Member_Owner"), ui::Font::systemFont(13, ui::FontWeight::Medium),
                             colorWithHexStringOrClear("63686F"), ui::TextAlignment::Right);
  ownerLabel->setHidden(true);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{avatarImageView, nicknameLabel, tagImageView, ownerLabel})
    content->addSubview(v);
  ui::makeConstraints(*avatarImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{38, 38});
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*ownerLabel, [](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*nicknameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatarImageView, A::Right)).offset(10);
    m.centerY().equalTo(0);
    m.right().lessThanOrEqualTo(ui::anchor(ownerLabel, A::Left)).offset(-29);
  });
  ui::makeConstraints(*tagImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{16, 16});
    m.left().equalTo(ui::anchor(nicknameLabel, A::Right)).offset(5);
    m.centerY().equalTo(0);
  });
}

void OVIMTeamMemberListCell::setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m) {
  if (!m) return;
  model = std::move(m);
  ov_setImageWithURL(avatarImageView, model->profilePhoto, ui::Image::named("icon_avatar_default"));
  nicknameLabel->setText(ov_memberDisplayName(*model));
  const char* mark = model->roleId == kIMGroupRoleOwner   ? "icon_chat_memberlist_owner"
                     : model->roleId == kIMGroupRoleAdmin ? "icon_chat_memberlist_admin"
                                                          : nullptr;
  tagImageView->setImage(mark ? ui::Image::named(mark) : nullptr);
  tagImageView->setAccessibilityLabel(ov_memberRoleName(model->roleId));
  tagImageView->setHidden(!mark);
  ownerLabel->setHidden(model->roleId != kIMGroupRoleOwner);
}
