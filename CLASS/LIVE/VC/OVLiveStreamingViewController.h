#pragma once
// Stand-in for the live room until the live room lands: it loads the record's detail and reward
// progress together, puts the host title view beside the back button, shows the playback tab
// for a broadcast that is not live, and offers what the room's parts call on it. Opened by
// "/app/living?recordId=…"; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVLiveStreamingPlaybackViewController;
class OVLiveStreamingTitleView;

class OVLiveStreamingViewController : public OVApplicationBaseViewController {
 public:
  static const std::vector<OVRouterParameter<OVLiveStreamingViewController>>& routerParameters();

  void viewDidLoad() override;

  std::string recordId;
  std::shared_ptr<OVLiveStreamingPlaybackModel> detailModel;
  // The room's tab titles for the record's state ("Living_Chatroom" first).
  std::vector<std::string> tabTitles;
  std::shared_ptr<OVLiveStreamingPlaybackViewController> playbackViewController;
  std::shared_ptr<ui::ImageView> playerView;  // where the video plays; the cover stands in
  ui::ViewPtr contentView;                     // below the player: the tab shown
  std::shared_ptr<OVLiveStreamingTitleView> titleView;

 protected:
  // The detail arrived: tabs, title view, playback tab.
  virtual void setDetailModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail);
  void p_loadRoom();
  // With only the back button on the left, the host title view goes beside it.
  void p_setupNavigationItemInfoView();
};
