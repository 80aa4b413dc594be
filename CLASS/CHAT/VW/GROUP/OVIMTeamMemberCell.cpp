#include "CHAT/VW/GROUP/OVIMTeamMemberCell.h"

#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVIMTeamMemberCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  auto content = contentView();
  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setCornerRadius(19);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  tagImageView = std::make_shared<ui::ImageView>();
  tagImageView->setCornerRadius(9);
  tagImageView->setClipsToBounds(true);
  nicknameLabel = labelWithText("", ui::Font::systemFont(12), OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter,
                                ui::TextAlignment::Center);
  nicknameLabel->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{avatarImageView, tagImageView, nicknameLabel}) content->addSubview(v);
  ui::makeConstraints(*avatarImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{38, 38});
    m.top().equalTo(0);
    m.centerX().equalTo(0);
  });
  ui::makeConstraints(*tagImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{18, 18});
    m.right().equalTo(ui::anchor(avatarImageView, A::Right));
    m.bottom().equalTo(ui::anchor(avatarImageView, A::Bottom));
  });
  // The name takes the tile's whole slot, the gap to each neighbour shared, not only the photo's
  // width, which cut "newcomer" short.
  ui::makeConstraints(*nicknameLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.width().equalTo(itemSize().width + interitemSpacing());
    m.bottom().equalTo(0);
    m.top().equalTo(ui::anchor(avatarImageView, A::Bottom));
  });
}

double OVIMTeamMemberCell::interitemSpacing() { return ((OVScreenShortSide() - 60) - 5 * itemSize().width) / 4 - 1; }

void OVIMTeamMemberCell::setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m) {
  model = std::move(m);
  if (!model) return;
  ov_setImageWithURL(avatarImageView, model->profilePhoto, ui::Image::named("icon_avatar_default"));
  nicknameLabel->setText(model->nickname);
  const char* badge = model->roleId == kIMGroupRoleOwner   ? "icon_chat_owner"
                      : model->roleId == kIMGroupRoleAdmin ? "icon_chat_admin"
                                                           : nullptr;
  tagImageView->setImage(badge ? ui::Image::named(badge) : nullptr);
  tagImageView->setAccessibilityLabel(ov_memberRoleName(model->roleId));
  tagImageView->setHidden(!badge);
}

void OVIMTeamMemberCell::setStyle(std::int64_t s) {
  style = s;
  if (s == OVIMTeamMemberCellStyleAdd || s == OVIMTeamMemberCellStyleDelete) {
    const bool add = s == OVIMTeamMemberCellStyleAdd;
    avatarImageView->setImage(ui::Image::named(add ? "icon_chat_group_admin_add" : "icon_chat_group_admin_minus"));
    nicknameLabel->setText(OVLocalizedString(add ? "Chat_Group_Admin_Add" : "Btn_Delete"));
    tagImageView->setHidden(true);
    return;
  }
  tagImageView->setHidden(!tagImageView->image());
}
