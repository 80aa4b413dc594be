#pragma once
// The rows of the live list's second section: a coming broadcast (cover with its tag and start
// time, title, subscribe button) or a recording (cover with its tag, title), and the row shown
// when the chosen list is empty. The room's playback tab reuses both. Their lists own them;
// main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "LIVE/ML/OVLiveStreamingBroadcastModel.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

class OVLiveStreamingListCollectionViewCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingListCollectionViewCell"; }
  // The shorter screen side less twice the theme's side padding, 102 high.
  static ui::Size itemSize();

  // A coming broadcast, with its time and subscribe button; none only stores it.
  void setBroadcast(std::shared_ptr<OVLiveStreamingBroadcastModel> broadcast);
  // A recording: no time, no button; none only stores it.
  void setPlayback(std::shared_ptr<OVLiveStreamingPlaybackModel> playback);
  const std::shared_ptr<OVLiveStreamingBroadcastModel>& broadcast() const { return broadcast_; }
  const std::shared_ptr<OVLiveStreamingPlaybackModel>& playback() const { return playback_; }

  // The subscription wanted (the opposite of the button's state); the cell itself changes nothing.
  std::function<void(bool)> subscirbeBlock;

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Button> tagB;
  std::shared_ptr<ui::Label> timeL, titleL;
  std::shared_ptr<ui::Button> subscribeB;

 protected:
  void qrn_onInitViews() override;

 private:
  void p_broadcastStyle();
  void p_playbackStyle();
  void p_tag(std::uint64_t type);

  std::shared_ptr<OVLiveStreamingBroadcastModel> broadcast_;
  std::shared_ptr<OVLiveStreamingPlaybackModel> playback_;
};

class OVLiveStreamingListEmptyCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingListEmptyCell"; }
  // The shorter screen side less 30 wide, that width / 1.9534883499145508 + 40 high.
  static ui::Size itemSize();

  // Without the picture, the line alone in the middle: for a place too low for both.
  void setCompact(bool compact);
  // The height of the line alone.
  static constexpr double kCompactHeight = 60;

  std::shared_ptr<ui::ImageView> emptyImageV;
  std::shared_ptr<ui::Label> emptyL;

 protected:
  void qrn_onInitViews() override;
};

// " text ": the padding of the tags' and buttons' titles.
std::string OVLivePaddedTitle(const std::string& text);
