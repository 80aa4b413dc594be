#include "UIKit/Drawing/Layer.h"

#include "UIKit/Views/View.h"

#include <cmath>

namespace ui {

void Layer::changed() {
  if (!owner_) return;
  owner_->setNeedsDisplay();
  // A mask clips the subviews too.
  if (owner_->maskLayer().get() == this) owner_->damageGeometry();
}

Rect ShapeLayer::drawnBounds(Size size) const {
  Rect area{0, 0, size.width, size.height};
  if (path_.empty()) return area;
  // A stroke reaches half its width past the path, and a miter join (limit 10) up to five widths.
  double reach = stroke_ && lineWidth_ > 0 ? lineWidth_ * 5 + 1 : 1;
  return area.unionWith(path_.bounds().inset({-reach, -reach, -reach, -reach}));
}

void ShapeLayer::draw(Canvas& canvas, Size size) const {
  if (path_.empty()) return;
  if (gradient_) {
    canvas.save();
    canvas.clip(path_, rule_);
    canvas.drawLinearGradient(*gradient_, {gradientStart_.x * size.width, gradientStart_.y * size.height},
                              {gradientEnd_.x * size.width, gradientEnd_.y * size.height});
    canvas.restore();
  } else if (fill_ && !fill_->isClear()) {
    canvas.setFillColor(*fill_);
    canvas.fill(path_, rule_);
  }
  if (stroke_ && !stroke_->isClear() && lineWidth_ > 0) {
    canvas.setStrokeColor(*stroke_);
    canvas.setLineWidth(lineWidth_);
    canvas.setLineDash(dash_, dashPhase_);
    canvas.setLineCap(cap_);
    canvas.setLineJoin(join_);
    canvas.stroke(path_);
  }
}

void GradientLayer::draw(Canvas& canvas, Size size) const {
  canvas.save();
  canvas.clip(Path::roundedRect({0, 0, size.width, size.height}, radius_));
  Point s{start_.x * size.width, start_.y * size.height}, e{end_.x * size.width, end_.y * size.height};
  if (type_ == Type::Radial) canvas.drawRadialGradient(gradient_, s, 0, s, std::hypot(e.x - s.x, e.y - s.y));
  else canvas.drawLinearGradient(gradient_, s, e);
  canvas.restore();
}

}  // namespace ui
