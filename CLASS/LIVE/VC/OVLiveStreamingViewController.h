#pragma once
// The live room: one broadcast by its record id, live, scheduled or recorded. Under the
// navigation bar (back, the host's title view, share) a header with the player and the record's
// information, a pinned tab bar with the chat and either the room's markets (while live) or the
// recordings, and the input bar with the like emitter over the bottom edge. It counts a page
// view, reports "IN", a "HEARTBEAT" every 30 s and "OUT" exactly once when the room ends, asks
// for the record every 15 s and for the reward progress after every heart-beat. Opened by
// "/app/living?recordId=…"; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "Foundation/Timer.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "LIVE/ML/OVLiveStreamingRewardProgressModel.h"
#include "UIKit/Views/PagingTitleBar.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVEmitter;
class OVLiveStreamingChatViewController;
class OVLiveStreamingChatroomInputView;
class OVLiveStreamingInfoView;
class OVLiveStreamingMarketViewController;
class OVLiveStreamingPlaybackViewController;
class OVLiveStreamingTitleView;

class OVLiveStreamingViewController : public OVApplicationCommonPagerViewController {
 public:
  // The floating player over the quiz.
  static constexpr double kFloatingWidth = 203, kFloatingHeight = 104;

  static const std::vector<OVRouterParameter<OVLiveStreamingViewController>>& routerParameters();
  // The room the route names; none, with the reason said, for a route that names no room.
  static std::shared_ptr<OVLiveStreamingViewController> instanceWithParms(const OVRouterQuery& parms);
  ~OVLiveStreamingViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Pager ---
  void handlePagerDatas() override;
  void setupHeader() override;
  // The input bar shows on the chat tab only (never in a recorded broadcast).
  void categoryViewDidSelectedItemAtIndex(int64_t index);

  // Quiz, rewards and sharing ---
  // The quiz in the mode the progress and the clock give: 2 answered, 0 open, 1 not yet open.
  void answer();
  // Claims the watch step of `minutes`, then reloads the progress.
  void claim(const std::string& minutes);
  // The quiz button's checks: not started, no quiz, minutes still to watch (the popup), else answer.
  void answerBlock();
  // With minutes still to watch of the last step, the popup; answers whether it showed.
  bool p_showAnswerAlert();
  static std::optional<std::int64_t> remainingMinutes(const OVLiveStreamingRewardProgressModel* progress);
  static std::uint64_t answerMode(const OVLiveStreamingRewardProgressModel* progress, double answerTimeMs, double nowMs);
  // Floats the player and pushes the quiz in `mode`.
  void p_answer(std::uint64_t mode);
  // The share screen with the record's link.
  void p_share();
  // The share's link and title for a record.
  static std::string shareLink(const OVLiveStreamingPlaybackModel& detail);
  static std::string shareText(const OVLiveStreamingPlaybackModel& detail);

  // Requests ---
  // GET "/live/rewardProgress"; a success replaces the progress. `done` runs on any answer.
  void p_requestRewardProgressWithBlock(std::function<void()> done = nullptr);
  void p_requestDetails(std::function<void()> done = nullptr);
  // "/live/uploadLiveInfo" at the current whole second, in milliseconds.
  void p_uploadLiveInfo(const std::string& direction, std::function<void()> completion = nullptr);
  // One tick of the room clock.
  void p_tick();

  const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progressModel() const { return progressModel_; }
  void setProgressModel(std::shared_ptr<OVLiveStreamingRewardProgressModel> progress);
  virtual void setDetailModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail);
  // Made on first read and kept.
  const std::shared_ptr<OVLiveStreamingChatViewController>& chat();

  std::string recordId;
  std::shared_ptr<OVLiveStreamingPlaybackModel> detailModel;
  std::shared_ptr<foundation::Timer> timer;
  std::int64_t count = 0;
  std::shared_ptr<OVLiveStreamingInfoView> infoView;
  std::shared_ptr<OVLiveStreamingChatroomInputView> inputView;
  std::shared_ptr<OVEmitter> emitterView;
  std::shared_ptr<OVLiveStreamingMarketViewController> market;
  std::shared_ptr<OVLiveStreamingPlaybackViewController> playback;
  std::shared_ptr<OVLiveStreamingTitleView> titleView;
  bool outSent() const { return outSent_; }

 protected:
  void p_setupViews();
  void p_setupNavigationItem();
  void p_setupNavigationItemInfoView();
  void p_setupInputView();
  void p_setupEmitterView();
  void p_setupPager();
  void p_requestPageViews();
  void p_request();
  void p_setupTimer();
  void p_destoryTimer();
  void p_reload();
  // The input bar shows on the chat tab of a room that is not over.
  void p_showInputBar(int64_t tab);
  // Signed in: POST "/im/sendMsg"; the field empties only once the server took the message.
  void p_sendMessage(const std::string& text);
  // The room ends: "OUT" once, the player stopped, the clock and the room's pushes ended.
  void p_backAction();

  std::shared_ptr<OVLiveStreamingRewardProgressModel> progressModel_;
  std::shared_ptr<OVLiveStreamingChatViewController> chat_;
  bool outSent_ = false;
};
