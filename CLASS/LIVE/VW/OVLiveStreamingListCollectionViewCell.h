#pragma once
// Stand-in for the live lists' cells until the live lists land: a recording's card (cover, the
// "Living_Playback" tag, title, start time) and the empty-list cell. Their lists own them; main
// thread only.

#include "BASE/OVApplicationBaseCollectionViewCell.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVLiveStreamingListCollectionViewCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingListCollectionViewCell"; }
  // The shorter screen side less twice the theme's side padding, 102 high.
  static ui::Size itemSize();
  void setPlayback(const std::shared_ptr<OVLiveStreamingPlaybackModel>& playback);

  std::shared_ptr<ui::ImageView> coverImageView;
  std::shared_ptr<ui::Label> tagLabel;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> timeLabel;

 protected:
  void qrn_onInitViews() override;
};

class OVLiveStreamingListEmptyCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingListEmptyCell"; }
  // The shorter screen side less 30 wide.
  static ui::Size itemSize();

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> label;

 protected:
  void qrn_onInitViews() override;
};
