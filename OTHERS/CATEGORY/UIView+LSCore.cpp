#include "CATEGORY/UIView+LSCore.h"

#include "UIKit/Drawing/Layer.h"
#include "UIKit/Drawing/Path.h"

namespace {

void installMask(ui::View& view, uint8_t corners, ui::Size radii, const ui::Rect& pathRect) {
  auto mask = std::make_shared<ui::ShapeLayer>();
  mask->setFrame(view.bounds());
  mask->setPath(ui::Path::roundedRect(pathRect, radii.width, corners));
  view.setMaskLayer(std::move(mask));
}

}  // namespace

void mx_addRoundedCorners(ui::View& view, uint8_t corners, ui::Size radii) {
  // The view's own size may still be waiting on its superview's layout.
  if (auto superview = view.superview()) superview->layoutIfNeeded();
  view.layoutIfNeeded();
  installMask(view, corners, radii, {{0, 0}, view.bounds().size});
}

void mx_addRoundedCorners(ui::View& view, uint8_t corners, ui::Size radii, const ui::Rect& viewRect) {
  if (auto superview = view.superview()) superview->layoutIfNeeded();
  view.layoutIfNeeded();
  installMask(view, corners, radii, viewRect);
}
