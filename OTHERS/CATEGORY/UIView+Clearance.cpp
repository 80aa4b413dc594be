#include "CATEGORY/UIView+Clearance.h"

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"

namespace {

void collect(const ui::View& view, const ui::View& space, std::vector<ui::Rect>& frames) {
  for (const auto& child : view.subviews()) {
    if (!child || child->isHidden() || child->alpha() <= 0.01) continue;
    const auto* label = dynamic_cast<const ui::Label*>(child.get());
    const auto* image = dynamic_cast<const ui::ImageView*>(child.get());
    const bool shows = (label && !label->text().empty()) || (image && image->image()) ||
                       dynamic_cast<const ui::Switch*>(child.get());
    if (shows) frames.push_back(child->convertRectTo(child->bounds(), &space));
    collect(*child, space, frames);
  }
}

}  // namespace

std::vector<ui::Rect> ov_contentFrames(const ui::View& root, const ui::View& space) {
  std::vector<ui::Rect> frames;
  collect(root, space, frames);
  return frames;
}

std::optional<double> ov_clearBottom(const std::vector<ui::Rect>& frames, const ui::Rect& box, double highestTop) {
  ui::Rect at = box;
  // Each pass lifts the box above the lowest frame it still overlaps; frames above it come next.
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& frame : frames) {
      if (frame.width() <= 0 || frame.height() <= 0 || !frame.intersects(at)) continue;
      at.origin.y = frame.minY() - at.height();
      moved = true;
    }
    if (at.minY() < highestTop) return std::nullopt;
  }
  return at.maxY();
}
