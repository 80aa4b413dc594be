#include "CHAT/VW/PHOTO/OVIMPhotoBrowserHeader.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <cmath>

std::shared_ptr<OVIMPhotoBrowserHeader> OVIMPhotoBrowserHeader::create() {
  auto header = std::make_shared<OVIMPhotoBrowserHeader>();
  const double shortSide = std::min(ui::Screen::mainScreen().bounds().width(), ui::Screen::mainScreen().bounds().height());
  header->setFrame({0, QDLDeviceInfo::safeAreaTopAdapter(20), shortSide, 44});
  header->p_setupViews();
  return header;
}

std::string OVIMPhotoBrowserHeader::timeText(double sendTime) {
  return std::isfinite(sendTime) ? ov_dateText(foundation::Date(std::floor(sendTime / 1000)), OVDateShown::time) : "";
}

void OVIMPhotoBrowserHeader::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  const auto button = [&](const char* image, std::function<void(OVIMPhotoBrowserHeader&)> run) {
    auto b = std::make_shared<ui::Button>();
    b->setImage(ui::Image::named(image));
    b->addTarget([weak, run](ui::Control&, ui::ControlEvent) {
      if (auto me = weak.lock()) run(*me);
    }, ui::ControlEventTouchUpInside);
    addSubview(b);
    return b;
  };
  closeButton = button("icon_chat_close", [](OVIMPhotoBrowserHeader& h) { if (h.closeBlock) h.closeBlock(); });
  downloadButton = button("icon_chat_download", [](OVIMPhotoBrowserHeader& h) { if (h.downloadBlock) h.downloadBlock(); });
  shareButton = button("icon_chat_share", [](OVIMPhotoBrowserHeader& h) { if (h.shareBlock) h.shareBlock(); });
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  downloadButton->setAccessibilityLabel(OVLocalizedString("Chat_Picture_Save"));
  shareButton->setAccessibilityLabel(OVLocalizedString("Btn_Forward"));

  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setCornerRadius(15.5);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  addSubview(avatarImageView);
  nicknameLabel = std::make_shared<ui::Label>();
  nicknameLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  nicknameLabel->setTextColor(theme.titleColor_new);
  addSubview(nicknameLabel);
  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setFont(ui::Font::systemFont(12));
  timeLabel->setTextColor(theme.subTitleColor_new_lighter);
  addSubview(timeLabel);

  auto self = std::static_pointer_cast<ui::View>(shared_from_this());
  using ui::LayoutAttribute;
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.centerY().equalTo(self);
    make.size().equalTo(ui::Size{24, 24});
  });
  ui::makeConstraints(*avatarImageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(closeButton, LayoutAttribute::Right)).offset(12);
    make.centerY().equalTo(self);
    make.size().equalTo(ui::Size{31, 31});
  });
  ui::makeConstraints(*shareButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(self).offset(-15);
    make.centerY().equalTo(closeButton);
    make.size().equalTo(ui::Size{24, 24});
  });
  ui::makeConstraints(*downloadButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(ui::anchor(shareButton, LayoutAttribute::Left)).offset(-30);
    make.centerY().equalTo(closeButton);
    make.size().equalTo(ui::Size{24, 24});
  });
  ui::makeConstraints(*nicknameLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(avatarImageView, LayoutAttribute::Right)).offset(6);
    make.top().equalTo(self).offset(4);
    make.right().lessThanOrEqualTo(ui::anchor(downloadButton, LayoutAttribute::Left)).offset(-10);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(nicknameLabel);
    make.top().equalTo(ui::anchor(nicknameLabel, LayoutAttribute::Bottom));
    make.height().equalTo(16);
  });
}

void OVIMPhotoBrowserHeader::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  dataModel_ = std::move(message);
  if (!dataModel_) return;
  timeLabel->setText(timeText(dataModel_->sendTime));
  ov_setImageWithURL(avatarImageView, dataModel_->imUserFromProfilePhoto, ui::Image::named("icon_avatar_default"));
  nicknameLabel->setText(dataModel_->imUserFromNickname);
}
