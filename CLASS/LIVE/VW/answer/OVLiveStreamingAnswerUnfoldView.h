#pragma once
// The unfolded watch-reward panel over the live room's chat: a card with the ladder of three
// steps joined by bar segments, the quiz bubble over the last step and a fold arrow. Before its
// first update it shows placeholder steps. The room owns it (the chat tab, once it lands), and
// the folded badge that stands for it. Main thread only.

#include "LIVE/ML/OVLiveStreamingRewardProgressModel.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerItemView.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerProgressView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <vector>

class OVLiveStreamingAnswerUnfoldView : public ui::View {
 public:
  // The screen's shorter side wide, 80 high.
  static std::shared_ptr<OVLiveStreamingAnswerUnfoldView> init();
  // Redraws the ladder; a ladder of other than three steps hides the panel.
  void update(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progress, double answerTime);

  std::function<void()> foldBlock;
  ui::ViewPtr container;
  ui::ViewPtr leftContainer;
  std::shared_ptr<ui::ImageView> bubbleImageView;
  std::shared_ptr<ui::Label> bubbleLabel;
  std::shared_ptr<OVLiveStreamingAnswerProgressView> progress1, progress2, progress3, progress4;
  std::shared_ptr<OVLiveStreamingAnswerItemView> item1, item2, item3;
  std::shared_ptr<ui::Button> arrowImageView;

 void layoutSubviews() override;

 private:
  void p_setupViews();
  void p_fitSteps();
  std::vector<std::shared_ptr<ui::ConstraintGroup>> itemWidths_;
  double itemWidth_ = 0;
};

// The folded badge: a gift and an arrow, 65 x 46; a tap unfolds the panel.
class OVLiveStreamingAnswerFoldView : public ui::View {
 public:
  static std::shared_ptr<OVLiveStreamingAnswerFoldView> init();
  std::function<void()> foldBlock;
};
