#include "UIKit/Drawing/FrameRenderer.h"

#include "UIKit/Drawing/DamageTracker.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/View.h"

#include <cairo.h>

#include <cmath>

namespace ui {

FrameRenderer::FrameRenderer(View& root, double scale) : root_(root), scale_(scale) {}

FrameRenderer::~FrameRenderer() {
  if (surface_) cairo_surface_destroy(surface_);
}

DamageRegion FrameRenderer::renderFrame() {
  root_.layoutIfNeeded();
  DamageRegion damage = DamageTracker::collect(root_);
  const Rect b = root_.bounds();
  if (!surface_ || b.size != size_) {
    if (surface_) cairo_surface_destroy(surface_);
    size_ = b.size;
    int w = std::max(1, int(std::ceil(size_.width * scale_ - 1e-6)));
    int h = std::max(1, int(std::ceil(size_.height * scale_ - 1e-6)));
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    damage = {};
    damage.add(b);
  }
  if (damage.isEmpty()) return damage;
  cairo_t* cr = cairo_create(surface_);
  cairo_scale(cr, scale_, scale_);
  cairo_save(cr);
  damage.offsetBy(-b.origin.x, -b.origin.y).clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  drawViewTreeInRegion(root_, cr, damage);
  cairo_destroy(cr);
  return damage;
}

ImagePtr FrameRenderer::image() const {
  if (!surface_) return nullptr;
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface_),
                                                     cairo_image_surface_get_height(surface_));
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  auto image = Image::fromSurface(copy, scale_);
  cairo_surface_destroy(copy);
  return image;
}

}  // namespace ui
