#pragma once
// A row of stars showing a score from 0 to 1 in half-star steps: the empty stars below, the filled
// ones above in a row that clips to its width. The score is set by code or by a finger (moves
// inside the row apply at once, a lift anywhere applies clamped, animated) and every change is
// reported to the delegate; the filled width is the only state. The stars are laid out once,
// from the bounds at creation. Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVStarRatingView;

class StarRatingViewDelegate {
 public:
  virtual ~StarRatingViewDelegate() = default;
  virtual void starRatingView(OVStarRatingView& /*view*/, float /*score*/) {}
};

class OVStarRatingView : public ui::View {
 public:
  // Five 16-point stars, "icon_star_empty" and "icon_star_fill".
  static std::shared_ptr<OVStarRatingView> initWithFrame(const ui::Rect& frame);
  // `numberOfStar` is at least 2.
  static std::shared_ptr<OVStarRatingView> initWithFrame(const ui::Rect& frame, int32_t numberOfStar, double starSize,
                                                         const std::string& backgroundStarImageName,
                                                         const std::string& foregroundStarImageName);

  // Score ---
  // Clamped to 0...1 and applied as the position score x width, so it snaps as a touch there would.
  // The completion runs only with animation.
  void setScore(float score, bool withAnimation, std::function<void(bool finished)> completion = {});
  // The common step of code and touch: `point` in the view's coordinates.
  void changeStarForegroundViewWithPoint(ui::Point point);
  // The width of the filled part now shown.
  double filledWidth() const { return starForegroundView ? starForegroundView->frame().width() : 0; }

  // Touches ---
  void touchesMoved(const ui::TouchSet& touches, const ui::TouchEvent& event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::TouchEvent& event) override;

  void setDelegate(const std::shared_ptr<StarRatingViewDelegate>& delegate) { delegate_ = delegate; }

  int32_t numberOfStar = 5;
  double starSize = 16;
  std::string backgroundStarImageName, foregroundStarImageName;
  std::shared_ptr<ui::View> starBackgroundView, starForegroundView;

 private:
  void commonInit();
  std::shared_ptr<ui::View> buidlStarViewWithImageName(const std::string& imageName);
  double gap() const;

  std::weak_ptr<StarRatingViewDelegate> delegate_;
};
