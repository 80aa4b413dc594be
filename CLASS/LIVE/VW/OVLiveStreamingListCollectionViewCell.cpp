#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VW/OVLivingCell.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::string OVLivePaddedTitle(const std::string& text) { return " " + text + " "; }

ui::Size OVLiveStreamingListCollectionViewCell::itemSize() {
  return {ui::Screen::mainScreen().shorterSide() - 2 * OVApplicationThemeManager::sharedManager().xPadding, 102};
}

void OVLiveStreamingListCollectionViewCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = contentView();
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  imageView->setCornerRadius(6);
  imageView->setClipsToBounds(true);
  box->addSubview(imageView);
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& make) {
    make.left().centerY().equalTo(box);
    make.size().equalTo(ui::Size{160, 82});
  });
  tagB = std::make_shared<ui::Button>();
  tagB->titleLabel()->setFont(ui::Font::systemFont(11, ui::FontWeight::Medium));
  tagB->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  tagB->setCornerRadius(2);
  tagB->setClipsToBounds(true);
  tagB->setUserInteractionEnabled(false);
  timeL = std::make_shared<ui::Label>();
  timeL->setFont(ui::Font::systemFont(12));
  timeL->setTextColor(ui::Color::whiteColor());
  timeL->setTextAlignment(ui::TextAlignment::Center);
  timeL->setBackgroundColor(ui::Color::black().withAlpha(0.6));
  imageView->addSubview(tagB);
  imageView->addSubview(timeL);
  auto image = imageView;
  ui::makeConstraints(*tagB, [&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(image).offset(5);
    make.size().equalTo(ui::Size{42, 18});
  });
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(image);
    make.height().equalTo(18);
  });
  auto weak = foundation::weakSelf(this);
  subscribeB = std::make_shared<ui::Button>();
  subscribeB->titleLabel()->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  subscribeB->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  subscribeB->setCornerRadius(14);
  subscribeB->setClipsToBounds(true);
  ov_addEvent(*subscribeB, ui::ControlEventTouchUpInside, [weak](ui::Button& button) {
    auto self = weak.lock();
    if (self && self->subscirbeBlock) self->subscirbeBlock(!button.isSelected());
  });
  box->addSubview(subscribeB);
  ui::makeConstraints(*subscribeB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{87, 28});
    make.right().equalTo(box);
    make.bottom().equalTo(image);
  });
  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  titleL->setTextColor(theme.titleColor_new);
  titleL->setTextAlignment(ui::TextAlignment::Left);
  titleL->setNumberOfLines(0);
  box->addSubview(titleL);
  auto button = subscribeB;
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(image, ui::LayoutAttribute::Right)).offset(12);
    make.right().equalTo(box);
    make.top().equalTo(image);
    make.bottom().lessThanOrEqualTo(ui::anchor(button, ui::LayoutAttribute::Top)).offset(-10);
  });
}

void OVLiveStreamingListCollectionViewCell::p_tag(std::uint64_t type) {
  tagB->setBackgroundColor(OVLiveStreamingManager::livingTagBackgourdColorForType(type));
  tagB->setTitleColor(OVLiveStreamingManager::livingTagTextColorForType(type));
  tagB->setTitle(OVLivePaddedTitle(OVLiveStreamingManager::livingTagTextForType(type).value_or("")));
}

void OVLiveStreamingListCollectionViewCell::setBroadcast(std::shared_ptr<OVLiveStreamingBroadcastModel> broadcast) {
  broadcast_ = std::move(broadcast);
  if (!broadcast_) return;
  playback_.reset();
  subscribeB->setSelected(broadcast_->subscribeFlag);
  subscribeB->setHidden(false);
  ov_setImageWithURL(imageView, broadcast_->coverImage);
  p_tag(1);
  titleL->setText(broadcast_->title);
  timeL->setText(OVLivingStartText(broadcast_->liveTime));
  p_broadcastStyle();
}

void OVLiveStreamingListCollectionViewCell::p_broadcastStyle() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  timeL->setHidden(false);
  subscribeB->setTitle(OVLivePaddedTitle(OVLocalizedString("Home_Market_Analysize_Subscribe")), ui::ControlStateNormal);
  subscribeB->setTitle(OVLivePaddedTitle(OVLocalizedString("Home_Market_Analysize_Subscribed")), ui::ControlStateSelected);
  subscribeB->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
  const ui::Color subscribedGround = ui::Color::hexOr("F0F0F0", ui::Color::whiteColor());
  subscribeB->setTitleColor(ui::darkenedToContrast(theme.subTitleColor_new, subscribedGround, ui::kTextContrast),
                            ui::ControlStateSelected);
  subscribeB->setBackgroundImage(mx_imageWithPureColor(theme.titleColor), ui::ControlStateNormal);
  subscribeB->setBackgroundImage(mx_imageWithPureColor(subscribedGround),
                                 ui::ControlStateSelected);
  subscribeB->setSelected(broadcast_->subscribeFlag);
  subscribeB->setUserInteractionEnabled(true);
}

void OVLiveStreamingListCollectionViewCell::setPlayback(std::shared_ptr<OVLiveStreamingPlaybackModel> playback) {
  playback_ = std::move(playback);
  if (!playback_) return;
  broadcast_.reset();
  subscribeB->setHidden(true);
  p_playbackStyle();
  ov_setImageWithURL(imageView, playback_->coverImage);
  p_tag(2);
  titleL->setText(playback_->title);
  timeL->setHidden(true);
}

void OVLiveStreamingListCollectionViewCell::p_playbackStyle() {
  subscribeB->setSelected(false);
  subscribeB->setUserInteractionEnabled(false);
}

ui::Size OVLiveStreamingListEmptyCell::itemSize() {
  const double width = ui::Screen::mainScreen().shorterSide() - 30;
  return {width, width / 1.9534883499145508 + 40};
}

void OVLiveStreamingListEmptyCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = contentView();
  emptyImageV = std::make_shared<ui::ImageView>(ui::Image::named("zud_load_nodata"));
  emptyImageV->setContentMode(ui::ContentMode::ScaleAspectFit);
  emptyL = std::make_shared<ui::Label>();
  emptyL->setText(OVLocalizedString("Load_Tip_Empty"));
  emptyL->setFont(ui::Font::systemFont(15));
  emptyL->setTextColor(theme.subTitleColor);
  emptyL->setBackgroundColor(ui::Color::clear());
  emptyL->setTextAlignment(ui::TextAlignment::Center);
  emptyL->setNumberOfLines(0);
  box->addSubview(emptyImageV);
  box->addSubview(emptyL);
  auto image = emptyImageV;
  ui::makeConstraints(*emptyImageV, [&](ui::ConstraintMaker& make) {
    make.center().equalTo(box);
    make.size().equalTo(ui::Size{123, 116});
  });
  setCompact(false);
}

void OVLiveStreamingListEmptyCell::setCompact(bool compact) {
  emptyImageV->setHidden(compact);
  auto box = contentView();
  auto image = emptyImageV;
  ui::remakeConstraints(*emptyL, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(box);
    make.left().greaterThanOrEqualTo(box).offset(15);
    make.right().lessThanOrEqualTo(box).offset(-15);
    if (compact) make.centerY().equalTo(box);
    else make.top().equalTo(ui::anchor(image, ui::LayoutAttribute::Bottom)).offset(8);
  });
}
