#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupCell.h"

#include <algorithm>

#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVAdvisoryAddGroupCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  iconImageView = std::make_shared<ui::ImageView>();
  iconImageView->setCornerRadius(17);
  iconImageView->setClipsToBounds(true);
  iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  textLabel = labelWithText("", ui::Font::systemFont(12), theme.subTitleColor_new_lighter, ui::TextAlignment::Center);
  content->addSubview(iconImageView);
  content->addSubview(textLabel);
  ui::makeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{38, 38});
    m.left().top().equalTo(0);
  });
  ui::makeConstraints(*textLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(ui::anchor(iconImageView, ui::LayoutAttribute::CenterX));
    captionWidth_ = m.width().equalTo(itemSize().width).group();
    m.top().equalTo(ui::anchor(iconImageView, ui::LayoutAttribute::Bottom));
    m.height().equalTo(16);
  });
}

void OVAdvisoryAddGroupCell::widenCaption(double each) {
  captionWidth_->constraints().front()->setConstant(itemSize().width + 2 * each);
  contentView()->setNeedsLayout();
}

double OVAdvisoryAddGroupCell::interitemSpacing() {
  const ui::Size screen = ui::Screen::mainScreen().size();
  return ((std::min(screen.width, screen.height) - 64) - 5 * itemSize().width) / 4 - 1;
}

void OVAdvisoryAddGroupCell::setModel(std::shared_ptr<OVIMListModel> m) {
  model = std::move(m);
  if (!model) return;
  textLabel->setText(model->name);
  ov_setImageWithURL(iconImageView, model->profilePhoto, ui::Image::named("icon_avatar_default"));
}

void OVAdvisoryAddGroupCell::setMember(std::shared_ptr<OVIMTeamMemberInfoModel> m) {
  member = std::move(m);
  if (!member) return;
  // A member record keeps a missing name as empty text, so empty falls back too.
  textLabel->setText(member->name.empty() ? member->nickname : member->name);
  ov_setImageWithURL(iconImageView, member->profilePhoto, ui::Image::named("icon_avatar_default"));
}

void OVAdvisoryAddGroupCell::setStyle(int64_t s) {
  style = s;
  if (s == 1) {
    iconImageView->setImage(ui::Image::named("icon_chat_group_admin_add"));
    textLabel->setText(OVLocalizedString("Chat_Group_Admin_Add"));
  } else if (s == 2) {
    iconImageView->setImage(ui::Image::named("icon_chat_group_admin_minus"));
    textLabel->setText(OVLocalizedString("Btn_Delete"));
  }
}
