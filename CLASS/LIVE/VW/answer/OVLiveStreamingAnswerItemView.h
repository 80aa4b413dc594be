#pragma once
// One step of the watch-reward ladder: its picture, the "+$" amount tag (grey until the watched
// time reaches the step, then the main colour) and a button with the minutes, the claim or quiz
// action, or the check mark. A tap on a claimable step asks the live room on top to claim it or
// to open the quiz. Its panel owns it; main thread only.

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "LIVE/ML/OVLiveStreamingRewardProgressModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVLiveStreamingAnswerItemView : public ui::View {
 public:
  static std::shared_ptr<OVLiveStreamingAnswerItemView> initWithAmount(std::string amount, std::string time, bool isAnswer);
  // Draws the step at `index` of the progress.
  void updateProgressModel(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& model, size_t index,
                           double answerTime);
  // Whether now has reached the answer time (milliseconds).
  static bool canAnswer(double answerTime);
  // What a tap does: only a claimable step, only with the live room on top.
  void p_tap();

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<OVEdgeLabel> amountLabel;
  std::shared_ptr<ui::Button> button;
  std::string amount;
  std::string time;
  bool isAnswer = false;
  std::shared_ptr<OVLiveStreamingRewardProgressModel> progressModel;

 private:
  void p_setupViews();
  void p_showAmount();
  double answerTime_ = 0;
};
