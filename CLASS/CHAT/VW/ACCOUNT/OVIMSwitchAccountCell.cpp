#include "CHAT/VW/ACCOUNT/OVIMSwitchAccountCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
}  // namespace

OV_REGISTER_TABLE_CELL(OVIMSwitchAccountCell);

void OVIMSwitchAccountCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor_new);
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(6);
  container->setBorderColor(theme.mainColor);
  container->setBorderWidth(0);
  contentView()->addSubview(container);
  ui::makeConstraints(*container, [](ui::ConstraintMaker& m) {
    m.top().bottom().equalTo(0);
    m.left().equalTo(12);
    m.right().equalTo(-12);
  });

  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setCornerRadius(28);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  cameraImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_camera"));
  cameraImageView->setUserInteractionEnabled(true);
  auto tap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) {
    if (editAvatarBlock) editAvatarBlock();
  });
  cameraImageView->addGestureRecognizer(tap);
  dotView = std::make_shared<ui::View>();
  dotView->setBackgroundColor(colorWithHexStringOrClear("04CF66"));
  dotView->setCornerRadius(5);
  nameLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                            ui::TextAlignment::Left);
  nameLabel->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  editButton = std::make_shared<ui::Button>();
  editButton->setImage(ui::Image::named("icon_chat_edit_gray"));
  editButton->setAccessibilityLabel(OVLocalizedString("Btn_Edit"));
  ov_addEvent(*editButton, ui::ControlEventTouchUpInside, [this](ui::Button&) {
    if (editNameBlock) editNameBlock();
  });
  accountLabel = labelWithText("", ui::Font::systemFont(14), theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  unreadCountLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 6, 0, 6}, "", ui::Color::whiteColor(),
                                                         ui::Font::systemFont(13, ui::FontWeight::Semibold),
                                                         ui::TextAlignment::Center);
  unreadCountLabel->setBackgroundColor(OVApplicationThemeManager::fillUnderWhiteText(colorWithHexStringOrClear("EF3D3D")));
  unreadCountLabel->setCornerRadius(9);
  unreadCountLabel->setClipsToBounds(true);
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{avatarImageView, cameraImageView, dotView, nameLabel,
                                                                 editButton, accountLabel, unreadCountLabel})
    container->addSubview(v);

  ui::makeConstraints(*avatarImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{56, 56});
    m.left().equalTo(11);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*cameraImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{50, 14});
    m.centerX().equalTo(ui::anchor(avatarImageView, A::CenterX));
    m.bottom().equalTo(ui::anchor(avatarImageView, A::Bottom));
  });
  // The dot meets the badge's top-right corner from outside: centred on it, it hid a corner of the
  // badge a user taps.
  ui::makeConstraints(*dotView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{10, 10});
    m.left().equalTo(ui::anchor(cameraImageView, A::Right));
    m.bottom().equalTo(ui::anchor(cameraImageView, A::Top));
  });
  ui::makeConstraints(*unreadCountLabel, [](ui::ConstraintMaker& m) {
    m.height().equalTo(18);
    m.width().greaterThanOrEqualTo(18);
    m.right().equalTo(-15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatarImageView, A::Right)).offset(10);
    m.top().equalTo(ui::anchor(avatarImageView, A::Top)).offset(4);
    m.right().lessThanOrEqualTo(ui::anchor(unreadCountLabel, A::Left)).offset(-15 - 24);
  });
  ui::makeConstraints(*editButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{16, 16});
    m.left().equalTo(ui::anchor(nameLabel, A::Right)).offset(8);
    m.centerY().equalTo(ui::anchor(nameLabel, A::CenterY));
  });
  ui::makeConstraints(*accountLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nameLabel, A::Left));
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(2);
    m.right().lessThanOrEqualTo(ui::anchor(unreadCountLabel, A::Left)).offset(-15);
  });
}

void OVIMSwitchAccountCell::setModel(std::shared_ptr<OVIMImUserInfoModel> m) {
  model = std::move(m);
  if (!model) return;
  const auto user = OVCustomerManager::sharedManager().user();
  const bool current = user && user->imUserInfo && user->imUserInfo->imUserId == model->imUserId;
  ov_setImageWithURL(avatarImageView, model->profilePhoto, ui::Image::named("icon_avatar_default"));
  unreadCountLabel->setText(ov_countText(model->unreadCount));
  unreadCountLabel->setHidden(model->unreadCount == 0);
  accountLabel->setText(ov_stringWithFormat(OVLocalizedString("Chat_IM_User_ID"), {std::to_string(model->imUserId)}));
  nameLabel->setText(model->nickname);
  dotView->setHidden(!current);
  container->setBorderWidth(current ? 1 : 0);
}
