#pragma once
// Stand-in for the account manager's star rating until that feature lands: a row of stars, the
// empty image below and the filled one over it, and a score (0 to 1 of the width) that reveals
// that share of the filled stars from the left. It takes no touches. Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVStarRatingView : public ui::View {
 public:
  static std::shared_ptr<OVStarRatingView> initWithFrame(const ui::Rect& frame, int64_t numberOfStar, double starSize,
                                                         const std::string& backgroundStarImageName,
                                                         const std::string& foregroundStarImageName);

  void setScore(double score, bool withAnimation);
  double score() const { return score_; }
  // The width of the filled part now shown.
  double filledWidth() const { return foreground_ ? foreground_->frame().width() : 0; }

  void layoutSubviews() override;
  ui::Size intrinsicContentSize() const override { return frame().size; }

 private:
  std::shared_ptr<ui::View> row(const std::string& imageName);
  int64_t stars_ = 0;
  double starSize_ = 0;
  double score_ = 0;
  std::shared_ptr<ui::View> background_, foreground_;
};
