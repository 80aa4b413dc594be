#pragma once
// Stand-in for the live room until the live room lands: it loads the record's detail and reward
// progress together, puts the host title view beside the back button, shows the playback tab
// for a broadcast that is not live, the input bar with its like emitter, and offers what the
// room's parts call on it. Opened by
// "/app/living?recordId=…"; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "LIVE/ML/OVLiveStreamingRewardProgressModel.h"
#include "UIKit/Views/Button.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVEmitter;
class OVLiveStreamingChatroomInputView;
class OVLiveStreamingPlaybackViewController;
class OVLiveStreamingTitleView;
class OVLiveStreamingAnswerFoldView;
class OVLiveStreamingAnswerUnfoldView;

class OVLiveStreamingViewController : public OVApplicationBaseViewController {
 public:
  static const std::vector<OVRouterParameter<OVLiveStreamingViewController>>& routerParameters();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // What the room's parts call ---
  // The quiz in the mode the progress and the clock give: 2 answered, 0 open, 1 not yet open.
  void answer();
  // Claims the watch step of `minutes`, then reloads the progress.
  void claim(const std::string& minutes);
  const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progressModel() const { return progressModel_; }
  void setProgressModel(std::shared_ptr<OVLiveStreamingRewardProgressModel> progress);
  // The quiz button's checks: not started, no quiz, minutes still to watch (the popup), else answer.
  void answerBlock();
  // With minutes still to watch of the last step, the popup; answers whether it showed.
  bool p_showAnswerAlert();
  // The rules behind them: the minutes of the last step still to watch (none without a step),
  // and the quiz mode for the progress, the record's answer time and the time now (milliseconds).
  static std::optional<std::int64_t> remainingMinutes(const OVLiveStreamingRewardProgressModel* progress);
  static std::uint64_t answerMode(const OVLiveStreamingRewardProgressModel* progress, double answerTimeMs, double nowMs);
  // Pushes the quiz in `mode`.
  void p_answer(std::uint64_t mode);
  // GET "/live/rewardProgress"; a success replaces the progress. `done` runs on any answer.
  void p_loadProgress(std::function<void()> done = nullptr);

  std::string recordId;
  std::shared_ptr<OVLiveStreamingPlaybackModel> detailModel;
  // The room's tab titles for the record's state ("Living_Chatroom" first).
  std::vector<std::string> tabTitles;
  std::shared_ptr<OVLiveStreamingPlaybackViewController> playbackViewController;
  std::shared_ptr<ui::ImageView> playerView;  // where the video plays; the cover stands in
  ui::ViewPtr contentView;                     // below the player: the tab shown
  std::shared_ptr<OVLiveStreamingTitleView> titleView;
  std::shared_ptr<OVLiveStreamingChatroomInputView> chatInputView;
  std::shared_ptr<OVEmitter> emitterView;  // the hearts of the likes, beside the bar
  // The reward panel and its folded badge, which the chat tab will own.
  std::shared_ptr<OVLiveStreamingAnswerFoldView> foldView;
  std::shared_ptr<OVLiveStreamingAnswerUnfoldView> unfoldView;
  // Nothing without both; a live record shows the panel (unless folded) and redraws it, any
  // other hides panel and badge.
  void update(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progress,
              const std::shared_ptr<OVLiveStreamingPlaybackModel>& detail);

 protected:
  // The detail arrived: tabs, title view, playback tab.
  virtual void setDetailModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail);
  void p_loadRoom();
  void p_setupInputView();
  // Signed in: POST "/im/sendMsg"; the field empties only once the server took the message.
  void p_sendMessage(const std::string& text);
  // Signed in: whether the user hosts rooms, for the bar's typing rules.
  void p_loadHostFlag();
  // With only the back button on the left, the host title view goes beside it.
  void p_setupNavigationItemInfoView();
  // Hands the progress and the detail to the parts that draw them.
  virtual void p_progressChanged() { update(progressModel_, detailModel); }

  std::shared_ptr<OVLiveStreamingRewardProgressModel> progressModel_;
  bool loadedOnce_ = false;
};
