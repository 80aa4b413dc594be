#include "USER/AGENT/VW/OVStarRatingView.h"

#include "UIKit/Animation/Animation.h"
#include "UIKit/Gestures/Touch.h"

#include <algorithm>

namespace {

constexpr double kTouchAnimation = 0.2;

}  // namespace

std::shared_ptr<OVStarRatingView> OVStarRatingView::initWithFrame(const ui::Rect& frame) {
  return initWithFrame(frame, 5, 16, "icon_star_empty", "icon_star_fill");
}

std::shared_ptr<OVStarRatingView> OVStarRatingView::initWithFrame(const ui::Rect& frame, int32_t numberOfStar,
                                                                  double starSize,
                                                                  const std::string& backgroundStarImageName,
                                                                  const std::string& foregroundStarImageName) {
  auto view = std::make_shared<OVStarRatingView>();
  view->setFrame(frame);
  view->numberOfStar = numberOfStar;
  view->starSize = starSize;
  view->backgroundStarImageName = backgroundStarImageName;
  view->foregroundStarImageName = foregroundStarImageName;
  view->commonInit();
  return view;
}

void OVStarRatingView::commonInit() {
  starBackgroundView = buidlStarViewWithImageName(backgroundStarImageName);
  starForegroundView = buidlStarViewWithImageName(foregroundStarImageName);
  starForegroundView->setFrame({{0, 0}, {0, bounds().height()}});
  addSubview(starBackgroundView);
  addSubview(starForegroundView);
}

double OVStarRatingView::gap() const {
  return numberOfStar > 1 ? (bounds().width() - numberOfStar * starSize) / (numberOfStar - 1) : 0;
}

std::shared_ptr<ui::View> OVStarRatingView::buidlStarViewWithImageName(const std::string& imageName) {
  auto row = std::make_shared<ui::View>(bounds());
  row->setClipsToBounds(true);
  row->setUserInteractionEnabled(false);
  const auto image = ui::Image::named(imageName);
  const double g = gap(), h = bounds().height();
  for (int32_t i = 0; i < numberOfStar; ++i) {
    auto star = std::make_shared<ui::ImageView>(image);
    star->setFrame({{i * (starSize + g), (h - starSize) / 2}, {starSize, starSize}});
    row->addSubview(star);
  }
  return row;
}

void OVStarRatingView::changeStarForegroundViewWithPoint(ui::Point point) {
  const double w = frame().width(), g = gap();
  const double x = std::clamp(point.x, 0.0, w);
  const double n = numberOfStar;
  double score = 0, filled = x;
  for (int32_t i = 0; i < numberOfStar; ++i) {
    const double left = i * (g + starSize), right = left + starSize;
    if (x >= right) {
      score += 1 / n;
      continue;
    }
    if (x >= left) {
      const bool full = (x - left) / starSize > 0.5;
      score += full ? 1 / n : 0.5 / n;
      filled = full ? left + starSize : left + starSize / 2;
    } else {
      filled = left;  // in the gap before star i
    }
    break;
  }
  // Exactly on the left edge is no star at all, not half of the first.
  if (point.x == 0) score = filled = 0;
  starForegroundView->setFrame({{0, 0}, {filled, frame().height()}});
  if (auto d = delegate_.lock()) d->starRatingView(*this, static_cast<float>(score));
}

void OVStarRatingView::setScore(float score, bool withAnimation, std::function<void(bool)> completion) {
  const ui::Point point{std::clamp(static_cast<double>(score), 0.0, 1.0) * frame().width(), 0};
  if (!withAnimation) {
    changeStarForegroundViewWithPoint(point);
    return;
  }
  std::weak_ptr<OVStarRatingView> weak = std::static_pointer_cast<OVStarRatingView>(shared_from_this());
  ui::animate(
      kTouchAnimation,
      [weak, point] {
        if (auto self = weak.lock()) self->changeStarForegroundViewWithPoint(point);
      },
      [completion = std::move(completion)](bool finished) {
        if (completion) completion(finished);
      });
}

void OVStarRatingView::touchesMoved(const ui::TouchSet& touches, const ui::TouchEvent&) {
  if (touches.empty()) return;
  const ui::Point p = touches.front()->locationInView(this);
  if (ui::Rect{{0, 0}, frame().size}.contains(p)) changeStarForegroundViewWithPoint(p);
}

void OVStarRatingView::touchesEnded(const ui::TouchSet& touches, const ui::TouchEvent&) {
  if (touches.empty()) return;
  const ui::Point p = touches.front()->locationInView(this);
  std::weak_ptr<OVStarRatingView> weak = std::static_pointer_cast<OVStarRatingView>(shared_from_this());
  ui::animate(kTouchAnimation, [weak, p] {
    if (auto self = weak.lock()) self->changeStarForegroundViewWithPoint(p);
  });
}
