#include "UIKit/Drawing/FrameRenderer.h"

#include "UIKit/Drawing/DamageTracker.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/View.h"

#include <cairo.h>

namespace ui {

FrameRenderer::FrameRenderer(View& root, double scale) : root_(root), scale_(scale) {}

DamageRegion FrameRenderer::renderFrame() {
  root_.layoutIfNeeded();
  DamageRegion damage = DamageTracker::collect(root_);
  const Rect b = root_.bounds();
  if (!picture_ || picture_->size() != b.size) {
    picture_.emplace(b.size, scale_);
    damage = {};
    damage.add(b);
  }
  if (damage.isEmpty() || !picture_->valid()) return damage;
  cairo_t* cr = picture_->cairo();
  cairo_save(cr);
  damage.offsetBy(-b.origin.x, -b.origin.y).clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  drawViewTreeInRegion(root_, cr, damage);
  return damage;
}

ImagePtr FrameRenderer::image() const { return picture_ ? picture_->image() : nullptr; }

}  // namespace ui
