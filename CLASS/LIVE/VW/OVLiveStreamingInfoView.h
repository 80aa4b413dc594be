#pragma once
// The live room's header: the record's cover with the video player over it, a status pill on the
// cover (the begin time of a coming broadcast, the recording mark of an ended one), a line with
// the title and the view and comment counts, the sub-heading and a bottom separator. Until the
// stream's first picture the cover shows through the player; once a picture shows, the player's
// opaque frame covers it, so the cover hides and holds no picture; it shows again when the
// picture goes or the player hides or floats away. Every width
// and height comes from S, the screen's shorter side, so landscape keeps the portrait sizes. The
// room owns it and hands it every refreshed record. Main thread only.

#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "Media/VideoPlayerView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVLiveStreamingInfoView : public ui::View {
 public:
  static std::shared_ptr<OVLiveStreamingInfoView> initWithModel(std::shared_ptr<OVLiveStreamingPlaybackModel> model);

  // The shorter side of the main screen.
  static double shortSide();
  // The player's frame inside the header: (0, 0, S, S × 0.512).
  static ui::Rect playerFrame();
  // The pill's text for a record: begin time, the recording mark, or none while live.
  static std::optional<std::string> pillText(const OVLiveStreamingPlaybackModel& model);

  // Stores the record and refreshes everything.
  void setModel(std::shared_ptr<OVLiveStreamingPlaybackModel> model);
  const std::shared_ptr<OVLiveStreamingPlaybackModel>& model() const { return model_; }
  // The messages the room's chat holds: the comment count never reads less, so a message just
  // sent counts before the next record refresh brings the server's count.
  void setChatMessageCount(std::int64_t count);
  // Made on first use, hidden, at `playerFrame()`.
  const std::shared_ptr<media::VideoPlayerView>& player();

  void didAddSubview(ui::View& view) override;
  void willRemoveSubview(ui::View& view) override;
  void subviewVisibilityChanged(ui::View& view) override;

  std::function<void()> relayoutBlock;
  std::shared_ptr<ui::ImageView> coverImageView;
  std::shared_ptr<OVEdgeLabel> timeLabel;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> seenLabel;
  std::shared_ptr<ui::Label> commentLabel;
  std::shared_ptr<ui::ImageView> seenImageView;
  std::shared_ptr<ui::ImageView> commentImageView;
  std::shared_ptr<ui::Label> subtitleLabel;
  ui::ViewPtr line;

 private:
  void p_setupViews();
  void p_handle();
  void p_handleLive();
  void p_showCoverUnlessCovered(bool playerLeaving);

  std::shared_ptr<media::VideoPlayerView> player_;
  void p_showCommentCount();

  std::shared_ptr<OVLiveStreamingPlaybackModel> model_;
  std::int64_t chatMessageCount_ = 0;
};
