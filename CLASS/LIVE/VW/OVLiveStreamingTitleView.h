#pragma once
// The host bar beside a live room's back button: the host's avatar and name, a link to the host's
// page, and for an announced broadcast the column subscription button (selected: subscribed).
// The room's navigation item holds it; main thread only.

#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>

class OVLiveStreamingTitleView : public ui::View {
 public:
  // Builds the views for the record and sizes itself to fit them, at the origin.
  static std::shared_ptr<OVLiveStreamingTitleView> initWithModel(std::shared_ptr<OVLiveStreamingPlaybackModel> model);

  // Logged out: the log-in route; otherwise the manager's subscription, whose success sets the
  // button to `flag`.
  void p_subscribeRequestWithId(std::int64_t columnId, bool flag);

  std::shared_ptr<OVLiveStreamingPlaybackModel> model;
  std::shared_ptr<ui::ImageView> teacherAvatarImageView;
  std::shared_ptr<ui::Label> teacherNameLabel;
  std::shared_ptr<ui::Button> aboutButton;
  std::shared_ptr<ui::Button> subscribeButton;

 private:
  void p_setupViews();
  void p_openTeacherPage();
};
