#pragma once
// The live room's chat tab: the room's last 100 messages, then the messages the room's push
// brings while the tab lives, never more than the last kShownMessages, with moderated ones taken
// out as the moderation push names them. History and pushes merge by message id, so nothing shows
// twice and nothing pushed during the load is lost. Pushes change the list at once and the view
// once a frame, however many arrive; what falls out of the last kShownMessages is dropped. It also asks whether the signed-in user hosts rooms (for the input bar) and
// carries the reward panel with its folded tab. The room owns it; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "LIVE/ML/OVIMModel.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "LIVE/ML/OVLiveStreamingRewardProgressModel.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "UIKit/Lists/CollectionView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class OVLiveStreamingAnswerFoldView;
class OVLiveStreamingAnswerUnfoldView;

class OVLiveStreamingChatViewController : public OVApplicationCommonPagerChildViewController,
                                          public ui::CollectionViewDataSource,
                                          public ui::CollectionViewDelegateFlowLayout,
                                          public OVTradeAccountManagerProtocol {
 public:
  // How close to the end a reader counts as following the newest message.
  static constexpr double kFollowDistance = 20;
  static constexpr double kInputBarHeight = 76;
  static constexpr std::size_t kShownMessages = 100;

  void viewDidLoad() override;
  // The empty line fits what the room leaves of the page once it is laid out.
  void viewDidLayoutSubviews() override;
  void viewDidAppear(bool animated) override;
  std::shared_ptr<ui::ScrollView> listScrollView() override { return collection; }

  // Stores the details and redraws the reward panel from both.
  void update(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progress,
              const std::shared_ptr<OVLiveStreamingPlaybackModel>& detail);
  // The input bar raised `lift` points by a keyboard (0 when it is down): while it is up the reward
  // panel steps aside, since the raised bar would cut it, and the list ends above the bar; the
  // panel comes back as it was when the keyboard leaves.
  void setInputBarLift(double lift);
  void setIsHoster(bool hoster);
  bool isHoster() const { return isHoster_; }
  // What the empty chat says: how to start it, or that a recorded broadcast's chat is over.
  static const char* emptyChatTextKey(const OVLiveStreamingPlaybackModel* detail);
  // The room id of the details as decimal text.
  std::string roomId() const;

  // Pushes ---
  // Appended unless its id is already shown.
  void p_receive(const OVIMModel& message);
  // Takes out the message with that id.
  void p_block(const OVIMModel& message);
  // The history answer: it first, then what was pushed meanwhile and it lacks; taken-out ids stay out.
  void p_applyHistory(std::vector<std::shared_ptr<OVIMModel>> history);

  void onMTAccountManagerCurrentAccountChanged() override { p_requestHostFlag(); }

  // Every message the tab took in (history and pushes, those taken out by moderation not counted),
  // including those beyond the last kShownMessages; `messageCountChanged` runs when it changes.
  std::int64_t messageCount() const { return messageCount_; }
  std::function<void(std::int64_t)> messageCountChanged;

  std::shared_ptr<OVLiveStreamingPlaybackModel> model;
  std::vector<std::shared_ptr<OVIMModel>> chatDatas;
  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<OVLiveStreamingAnswerFoldView> foldView();
  std::shared_ptr<OVLiveStreamingAnswerUnfoldView> unfoldView();

  // Collection ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewWillBeginDragging(ui::ScrollView&) override { followTarget_.reset(); }
  void scrollViewDidEndScrollingAnimation(ui::ScrollView&) override { followTarget_.reset(); }

 private:
  void p_setupViews();
  void p_requestHistory();
  void p_requestHostFlag();
  void p_connect();
  // Drops the oldest messages beyond kShownMessages.
  void p_trim();
  // The view follows the list on the next frame (one update for every push of the frame).
  void p_scheduleUpdate();
  void p_updateView();
  // Whether the visible area's bottom is within kFollowDistance of the content's end.
  bool p_isAtEnd() const;
  void p_scrollToEnd(bool animated);
  // The chat starts below the reward panel (unfolded or folded) so no line lies under it.
  void p_keepChatClearOfPanels();

  void p_setMessageCount(std::int64_t count);
  // The empty line's height: the full picture where the visible list has room, else the line alone.
  double p_emptyItemHeight() const;
  // Reloads an empty list whose line no longer fits its room.
  void p_fitEmptyItem();

  bool isHoster_ = false;
  std::int64_t messageCount_ = 0;
  double inputBarLift_ = 0;
  double emptyItemHeight_ = 0;  // the empty line's height as last laid out
  // Where a follow in flight is gliding to: a burst of pushes keeps following.
  std::optional<double> followTarget_;
  std::set<std::string> shownIds_;
  // Pushes since the view last followed the list: how many were appended, and whether the list
  // lost some (then the view reloads).
  std::size_t appendedSinceUpdate_ = 0;
  bool reloadOnUpdate_ = false;
  bool updateScheduled_ = false;
  bool historyApplied_ = false;
  // Taken-out ids: a history that answers after their moderation push leaves them out.
  std::set<std::string> blockedIds_;
  std::shared_ptr<OVLiveStreamingAnswerFoldView> foldView_;
  std::shared_ptr<OVLiveStreamingAnswerUnfoldView> unfoldView_;
};
