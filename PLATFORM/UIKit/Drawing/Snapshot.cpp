#include "UIKit/Drawing/Snapshot.h"

#include "UIKit/Drawing/Render.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/View.h"

#include <cairo.h>

#include <cmath>

namespace ui {

ImagePtr snapshot(View& view, std::optional<double> scale) {
  return renderView(view, scale.value_or(Screen::mainScreen().scale()));
}

ImagePtr snapshotAsPng(View& view, std::optional<double> scale) {
  const double s = scale.value_or(Screen::mainScreen().scale());
  if (!(s > 0) || !std::isfinite(s)) return nullptr;
  auto png = renderViewPngData(view, s);
  return png.empty() ? nullptr : Image::fromEncoded(std::move(png), s);
}

ImagePtr screenshotWithRect(View& view, const Rect& rect, std::optional<double> scale) {
  double s = scale.value_or(Screen::mainScreen().scale());
  if (!(s > 0) || !std::isfinite(s) || rect.isEmpty()) return nullptr;
  double pw = std::ceil(rect.width() * s - 1e-6), ph = std::ceil(rect.height() * s - 1e-6);
  // Cairo's own limit; a larger request (bad input) gets nothing instead of a failed surface.
  if (pw > 32767 || ph > 32767) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(pw), int(ph));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, s, s);
  // The view's bounds origin is where drawing starts: shift so `rect` lands at the corner.
  const Rect& b = view.bounds();
  cairo_translate(cr, b.origin.x - rect.minX(), b.origin.y - rect.minY());
  drawViewTree(view, cr);
  cairo_destroy(cr);
  auto image = Image::fromSurface(surface, s);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace ui
