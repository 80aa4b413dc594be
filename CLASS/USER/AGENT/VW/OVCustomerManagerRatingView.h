#pragma once
// The card of the manager's two ratings: response speed and attitude, each a row of five stars
// followed by its score (0.0 to 5.0). With touch on, the user sets the stars and each row's score
// text follows; with touch off the rows ignore fingers and scores set by code leave the texts
// alone. The score texts are what the evaluation sends. Main thread only.

#include "USER/AGENT/VW/OVStarRatingView.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

class OVCustomerManagerRatingView : public ui::View, public StarRatingViewDelegate {
 public:
  static std::shared_ptr<OVCustomerManagerRatingView> create();

  // A rating text ("4.5") as a star row's score (0.9); a text that is no number reads as 0.
  static float starValue(const std::string& rating);

  bool canTouch() const { return canTouch_; }
  void setCanTouch(bool canTouch);
  void starRatingView(OVStarRatingView& view, float score) override;

  std::shared_ptr<ui::Label> speedTextLabel, attitudeTextLabel;
  std::shared_ptr<OVStarRatingView> speedRateView, attitudeRateView;
  std::shared_ptr<ui::Label> speedScoreLabel, attitudeScoreLabel;

 private:
  void build();
  bool canTouch_ = true;
};
