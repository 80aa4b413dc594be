#include "ADVISORY/VW/NEW/OVIMMessageTableViewCell.h"

#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Layout/Constraint.h"

#include <charconv>

OV_REGISTER_TABLE_CELL(OVIMMessageTableViewCell);

namespace {
using A = ui::LayoutAttribute;

std::string textOf(const boost::json::object& info, const char* key) {
  const auto* value = info.if_contains(key);
  return value && value->is_string() ? std::string(value->get_string()) : std::string();
}
}  // namespace

void OVIMMessageTableViewCell::qrn_onInitViews() {
  OVAdvisoryTableViewCell::qrn_onInitViews();
  container->setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), rowHeight()}});
  iconImageView->setCornerRadius(21);
  ui::remakeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.left().equalTo(17);
    m.top().equalTo(20);
    m.size().equalTo(ui::Size{42, 42});
  });
  iconImageViewCover = std::make_shared<ui::View>();
  iconImageViewCover->setBackgroundColor(ui::Color::white(1, 0.45));
  iconImageViewCover->setCornerRadius(21);
  iconImageView->addSubview(iconImageViewCover);
  ui::makeConstraints(*iconImageViewCover, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });

  selectImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_checkmark"));
  selectImageView->setHidden(true);
  selectImageView->setCornerRadius(9);
  selectImageView->setBorderWidth(1);
  selectImageView->setBorderColor(ui::Color::whiteColor());
  container->addSubview(selectImageView);
  ui::makeConstraints(*selectImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{18, 18});
    m.bottom().equalTo(ui::anchor(iconImageView, A::Bottom)).offset(4);
    m.right().equalTo(ui::anchor(iconImageView, A::Right)).offset(-1);
  });

  auto weak = foundation::weakSelf(this);
  chatInfoObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatInfoChangedNotification, [weak](const foundation::Notification& note) {
        if (auto self = weak.lock()) self->p_chatInfoChanged(note);
      });
}

void OVIMMessageTableViewCell::setModel(std::shared_ptr<OVIMListModel> conversation) {
  model = std::move(conversation);
  if (!model) return;
  const auto& m = *model;
  ov_setImageWithURL(iconImageView, m.profilePhoto, ui::Image::named("icon_avatar_default"));
  titleLabel->setText(m.name);
  // The last message as a bubble shows it: expressions as their pictures, not their codes.
  auto preview = chatRenderedText(m.latestMessageContent, *subtitleLabel);
  if (preview.string() == m.latestMessageContent) subtitleLabel->setText(m.latestMessageContent);
  else subtitleLabel->setAttributedText(std::move(preview));
  muteImageView->setHidden(!m.mute);
  timeLabel->setText(ov_dateText(foundation::Date(m.sendTime / 1000), OVDateShown::dayAndTime));
  badgeLabel->setHidden(m.unreadCount <= 0);
  badgeLabel->setText(m.unreadCount > 0 ? std::to_string(m.unreadCount) : "");
  setSelectFlag(m.u_selectFlag);
}

void OVIMMessageTableViewCell::setSelectFlag(bool selected) {
  selectFlag = selected;
  selectImageView->setHidden(!selected);
  iconImageViewCover->setHidden(selected);
  if (!selected || isAnimating) return;
  isAnimating = true;
  auto content = contentView();
  auto card = container;
  const ui::Color contentBack = content->backgroundColor(), cardBack = card->backgroundColor();
  ui::performWithoutAnimation([&] {
    content->setBackgroundColor(colorWithHexStringOrClear("F3F3F3"));
    card->setBackgroundColor(colorWithHexStringOrClear("F3F3F3"));
  });
  auto weak = foundation::weakSelf(this);
  ui::animate(
      1.5, 0, ui::AnimationOptionCurveLinear,
      [content, card, contentBack, cardBack] {
        content->setBackgroundColor(contentBack);
        card->setBackgroundColor(cardBack);
      },
      [weak](bool) {
        if (auto self = weak.lock()) self->isAnimating = false;
      });
}

void OVIMMessageTableViewCell::p_chatInfoChanged(const foundation::Notification& notification) {
  if (!model) return;
  const auto& info = notification.userInfo;
  const auto* chatId = info.if_contains("chatId");
  if (!chatId) return;
  int64_t id = 0;
  if (chatId->is_int64()) {
    id = chatId->as_int64();
  } else if (chatId->is_string()) {
    const std::string text(chatId->get_string());
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return;
  } else {
    return;
  }
  if (id != model->chatId) return;
  if (const auto name = textOf(info, "name"); !name.empty()) {
    model->name = name;
    titleLabel->setText(name);
  }
  if (const auto avatar = textOf(info, "avatar"); !avatar.empty()) {
    model->profilePhoto = avatar;
    ov_setImageWithURL(iconImageView, avatar, ui::Image::named("icon_avatar_default"));
  }
}
