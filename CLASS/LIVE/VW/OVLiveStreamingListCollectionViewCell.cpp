#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"

#include "BASE/OVDateFormatter.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstdlib>

ui::Size OVLiveStreamingListCollectionViewCell::itemSize() {
  return {ui::Screen::mainScreen().shorterSide() - 2 * OVApplicationThemeManager::sharedManager().xPadding, 102};
}

void OVLiveStreamingListCollectionViewCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = contentView();
  box->setBackgroundColor(theme.backgroundColor);
  coverImageView = std::make_shared<ui::ImageView>();
  coverImageView->setCornerRadius(4);
  coverImageView->setClipsToBounds(true);
  coverImageView->setBackgroundColor(theme.backgroundColor_new);
  coverImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  tagLabel = std::make_shared<ui::Label>();
  tagLabel->setFont(ui::Font::systemFont(11));
  tagLabel->setTextAlignment(ui::TextAlignment::Center);
  tagLabel->setCornerRadius(2);
  tagLabel->setClipsToBounds(true);
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setNumberOfLines(2);
  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setFont(ui::Font::systemFont(12));
  timeLabel->setTextColor(theme.subTitleColor_new);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{coverImageView, tagLabel, titleLabel, timeLabel}) box->addSubview(v);
  auto cover = coverImageView;
  ui::makeConstraints(*coverImageView, [&](ui::ConstraintMaker& make) {
    make.left().top().bottom().equalTo(box);
    make.width().equalTo(128);
  });
  const auto tagSize = OVLiveStreamingManager::livingTagSizeForType(2);
  ui::makeConstraints(*tagLabel, [&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(cover).offset(4);
    make.height().equalTo(tagSize.height);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(cover, ui::LayoutAttribute::Right)).offset(10);
    make.right().equalTo(box).offset(-8);
    make.top().equalTo(box).offset(2);
  });
  auto title = titleLabel;
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(title);
    make.bottom().equalTo(box).offset(-2);
  });
}

void OVLiveStreamingListCollectionViewCell::setPlayback(const std::shared_ptr<OVLiveStreamingPlaybackModel>& playback) {
  if (!playback) return;
  ov_setImageWithURL(coverImageView, playback->coverImage);
  tagLabel->setText(" " + OVLiveStreamingManager::livingTagTextForType(2).value_or("") + " ");
  tagLabel->setBackgroundColor(OVLiveStreamingManager::livingTagBackgourdColorForType(2));
  tagLabel->setTextColor(OVLiveStreamingManager::livingTagTextColorForType(2));
  titleLabel->setText(playback->title);
  const double ms = std::strtod(playback->liveTime.c_str(), nullptr);
  timeLabel->setText(OVDateFormatter("MM.dd HH:mm").stringFromDate(foundation::Date(ms / 1000)));
}

ui::Size OVLiveStreamingListEmptyCell::itemSize() { return {ui::Screen::mainScreen().shorterSide() - 30, 200}; }

void OVLiveStreamingListEmptyCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = contentView();
  imageView = std::make_shared<ui::ImageView>(ui::Image::named("zud_load_nodata"));
  label = std::make_shared<ui::Label>();
  label->setText(OVLocalizedString("Empty_Tip_NoData"));
  label->setFont(ui::Font::systemFont(14));
  label->setTextColor(theme.subTitleColor_new);
  box->addSubview(imageView);
  box->addSubview(label);
  auto image = imageView;
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(box);
    make.top().equalTo(box).offset(20);
    make.size().equalTo(ui::Size{123, 123});
  });
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(box);
    make.top().equalTo(ui::anchor(image, ui::LayoutAttribute::Bottom)).offset(10);
  });
}
