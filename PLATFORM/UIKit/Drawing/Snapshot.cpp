#include "UIKit/Drawing/Snapshot.h"

#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/PngStripEncode.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/View.h"

#include <cairo.h>

#include <cmath>
#include <utility>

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

namespace {

// The device pixels of `size` points at scale `s`; none for an empty size, a bad scale or more
// than Cairo's limit (bad input gets nothing instead of a failed surface).
std::optional<std::pair<int, int>> pixelSize(const Size& size, double s) {
  if (!(s > 0) || !std::isfinite(s) || !(size.width > 0) || !(size.height > 0)) return std::nullopt;
  const double pw = std::ceil(size.width * s - 1e-6), ph = std::ceil(size.height * s - 1e-6);
  if (pw > 32767 || ph > 32767) return std::nullopt;
  return std::pair{int(pw), int(ph)};
}

// Draws `rect` of the view at the corner of a context set up in points.
void drawRect(View& view, const Rect& rect, cairo_t* cr) {
  // The view's bounds origin is where drawing starts: shift so `rect` lands at the corner.
  const Rect& b = view.bounds();
  cairo_translate(cr, b.origin.x - rect.minX(), b.origin.y - rect.minY());
  drawViewTree(view, cr);
}

}  // namespace

ImagePtr screenshotWithRect(View& view, const Rect& rect, std::optional<double> scale) {
  const double s = scale.value_or(Screen::mainScreen().scale());
  const auto size = rect.isEmpty() ? std::nullopt : pixelSize(rect.size, s);
  if (!size) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size->first, size->second);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, s, s);
  drawRect(view, rect, cr);
  cairo_destroy(cr);
  auto image = Image::fromSurface(surface, s);
  cairo_surface_destroy(surface);
  return image;
}

ImagePtr screenshotWithRectAsPng(View& view, const Rect& rect, std::optional<double> scale) {
  if (rect.isEmpty()) return nullptr;
  return drawnAsPng(rect.size, scale, [&](cairo_t* cr) { drawRect(view, rect, cr); });
}

ImagePtr drawnAsPng(Size size, std::optional<double> scale, const std::function<void(cairo_t*)>& paint) {
  const double s = scale.value_or(Screen::mainScreen().scale());
  const auto pixels = pixelSize(size, s);
  if (!pixels || !paint) return nullptr;
  auto png = encodePngInStrips(pixels->first, pixels->second, [&](cairo_t* cr) {
    cairo_scale(cr, s, s);
    paint(cr);
  });
  if (png.empty()) return nullptr;
  // Decoded, when at all, at its own size: drawn scaled from its own pixels, as a bitmap is.
  auto source = ImageSource::fromBytes(std::move(png), s, DecodeSize::Whole);
  return source ? std::make_shared<Image>(std::move(source)) : nullptr;
}

}  // namespace ui
