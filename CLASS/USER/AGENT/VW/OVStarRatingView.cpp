#include "USER/AGENT/VW/OVStarRatingView.h"

#include <algorithm>

std::shared_ptr<OVStarRatingView> OVStarRatingView::initWithFrame(const ui::Rect& frame, int64_t numberOfStar,
                                                                  double starSize,
                                                                  const std::string& backgroundStarImageName,
                                                                  const std::string& foregroundStarImageName) {
  auto view = std::make_shared<OVStarRatingView>();
  view->setFrame(frame);
  view->setUserInteractionEnabled(false);
  view->stars_ = std::max<int64_t>(numberOfStar, 0);
  view->starSize_ = starSize;
  view->background_ = view->row(backgroundStarImageName);
  view->foreground_ = view->row(foregroundStarImageName);
  view->foreground_->setClipsToBounds(true);
  view->addSubview(view->background_);
  view->addSubview(view->foreground_);
  view->setNeedsLayout();
  return view;
}

std::shared_ptr<ui::View> OVStarRatingView::row(const std::string& imageName) {
  auto row = std::make_shared<ui::View>();
  row->setUserInteractionEnabled(false);
  const auto image = ui::Image::named(imageName);
  for (int64_t i = 0; i < stars_; ++i) row->addSubview(std::make_shared<ui::ImageView>(image));
  return row;
}

void OVStarRatingView::setScore(double score, bool) {
  score_ = std::clamp(score, 0.0, 1.0);
  setNeedsLayout();
  layoutIfNeeded();
}

void OVStarRatingView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (!background_) return;
  const double w = bounds().width(), h = bounds().height();
  // Stars spread evenly over the width, centred vertically.
  const double gap = stars_ > 1 ? std::max(0.0, (w - double(stars_) * starSize_) / double(stars_ - 1)) : 0;
  for (const auto& r : {background_, foreground_}) {
    const auto& stars = r->subviews();
    for (std::size_t i = 0; i < stars.size(); ++i)
      stars[i]->setFrame({{double(i) * (starSize_ + gap), (h - starSize_) / 2}, {starSize_, starSize_}});
  }
  background_->setFrame({{0, 0}, {w, h}});
  foreground_->setFrame({{0, 0}, {w * score_, h}});
}
