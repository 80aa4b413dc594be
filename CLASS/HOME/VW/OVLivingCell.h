#pragma once
// One page of the live list's carousel: a room live now (its cover, the live tag with its moving
// bars, the title) or a coming broadcast (the tag, title, start time and, until subscribed, a
// subscribe button). The carousel makes and reuses it; a successful subscription from it posts
// "kLivingSubscribeStatedChangedNotification". Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "LIVE/ML/OVLiveStreamingBroadcastModel.h"
#include "LIVE/ML/OVLiveStreamingListModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <string>

inline constexpr const char* kLivingSubscribeStatedChangedNotification = "kLivingSubscribeStatedChangedNotification";

class OVLivingCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVLivingCell"; }
  void qrn_onInitViews() override;

  // Entries ---
  // A room live now (type 0); none only stores it.
  void setModel(std::shared_ptr<OVLiveStreamingListModel> model);
  // A coming broadcast (type 1); none only stores it.
  void setBroadcastModel(std::shared_ptr<OVLiveStreamingBroadcastModel> broadcast);
  const std::shared_ptr<OVLiveStreamingListModel>& model() const { return model_; }
  const std::shared_ptr<OVLiveStreamingBroadcastModel>& broadcastModel() const { return broadcastModel_; }

  // Look ---
  // The tag's colours, text and size for `type`; the moving bars only for a live room.
  void setType(std::uint64_t type);
  std::uint64_t type() const { return type_; }
  // Shows, hides and places the title, time and subscribe button.
  void layoutWithType(std::uint64_t type, bool subscribed);
  // The subscribe button: the held broadcast's column, the other way round.
  void p_subscribeAction();

  std::shared_ptr<ui::ImageView> imageView;
  ui::ViewPtr tagView;
  std::shared_ptr<ui::ImageView> tagImageView;
  std::shared_ptr<ui::Label> tagLabel;
  ui::ViewPtr blackCover;
  std::shared_ptr<ui::Label> titleL, timeL;
  std::shared_ptr<ui::Button> subscribeB;

 private:
  void p_layoutNextTurn(std::uint64_t type);

  std::uint64_t type_ = 0;
  std::shared_ptr<OVLiveStreamingListModel> model_;
  std::shared_ptr<OVLiveStreamingBroadcastModel> broadcastModel_;
};

// "MM.dd HH:mm" of a start time in milliseconds as text, a blank and the localised
// "LaunchGuide_Start"; a time that is no number reads as the start of 1970.
std::string OVLivingStartText(const std::string& liveTimeMs);
