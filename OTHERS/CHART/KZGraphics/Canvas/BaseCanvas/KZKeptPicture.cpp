#include "CHART/KZGraphics/Canvas/BaseCanvas/KZKeptPicture.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZClip.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPixelSlack = 1e-6;

bool nearWhole(double v) { return std::abs(v - std::round(v)) < 1e-3; }

bool drawsWholeTarget(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_target(cr);
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  return x0 <= 0 && y0 <= 0 && x1 >= cairo_image_surface_get_width(target) && y1 >= cairo_image_surface_get_height(target);
}

}  // namespace

bool KZKeptPicture::placeOf(cairo_t* cr, const ui::Rect& pane, Place& place) {
  cairo_surface_t* target = cairo_get_target(cr);
  // A pushed group (a fading view) or another kind of bitmap holds no window pixels to keep.
  if (cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return false;
  double dx = 0, dy = 0;
  cairo_surface_get_device_offset(target, &dx, &dy);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (dx != 0 || dy != 0 || m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.xx != m.yy) return false;
  double x = pane.minX(), y = pane.minY();
  cairo_user_to_device(cr, &x, &y);
  if (!nearWhole(x) || !nearWhole(y)) return false;
  place.scale = m.xx;
  place.x = static_cast<int>(std::round(x));
  place.y = static_cast<int>(std::round(y));
  place.width = static_cast<int>(std::floor(pane.width() * m.xx + kPixelSlack));
  place.height = static_cast<int>(std::floor(pane.height() * m.xx + kPixelSlack));
  return place.width > 0 && place.height > 0 && place.x >= 0 && place.y >= 0 &&
         place.x + place.width <= cairo_image_surface_get_width(target) &&
         place.y + place.height <= cairo_image_surface_get_height(target);
}

bool KZKeptPicture::clipBoxes(cairo_t* cr, const Place& place, std::vector<Box>& boxes) {
  const auto clip = kzClipRectangles(cr);
  if (!clip) return false;
  for (const ui::Rect& r : *clip) {
    double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    if (!nearWhole(x0) || !nearWhole(y0) || !nearWhole(x1) || !nearWhole(y1)) return false;
    const Box b{std::max(place.x, static_cast<int>(std::round(x0))), std::max(place.y, static_cast<int>(std::round(y0))),
                std::min(place.x + place.width, static_cast<int>(std::round(x1))),
                std::min(place.y + place.height, static_cast<int>(std::round(y1)))};
    if (b.x0 < b.x1 && b.y0 < b.y1) boxes.push_back(b);
  }
  return true;
}

void KZKeptPicture::capture(cairo_t* cr, const ui::Rect& pane) {
  Place place;
  std::vector<Box> boxes;
  // Drawn where the picture cannot follow: what it holds may be out of date.
  if (!placeOf(cr, pane, place) || !clipBoxes(cr, place, boxes)) return release();
  if (pixels_ && !(place == place_)) release();
  // Cairo's clip rectangles do not overlap.
  long area = 0;
  for (const Box& b : boxes) area += static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
  const bool all = area == static_cast<long>(place.width) * place.height;
  if (!all && !whole_) return;
  if (!pixels_) {
    // A bitmap drawn whole (a snapshot, a window's first frame) may never be brought up to date
    // part by part: only a window's partial frame takes the memory.
    if (drawsWholeTarget(cr)) return;
    pixels_ = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, place.width, place.height), cairo_surface_destroy};
    if (cairo_surface_status(pixels_.get()) != CAIRO_STATUS_SUCCESS) return release();
    place_ = place;
  }
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  cairo_surface_flush(pixels_.get());
  const unsigned char* from = cairo_image_surface_get_data(target);
  unsigned char* to = cairo_image_surface_get_data(pixels_.get());
  const int fromStride = cairo_image_surface_get_stride(target), toStride = cairo_image_surface_get_stride(pixels_.get());
  for (const Box& b : boxes)
    for (int y = b.y0; y < b.y1; ++y)
      std::memcpy(to + static_cast<std::ptrdiff_t>(y - place.y) * toStride + (b.x0 - place.x) * 4,
                  from + static_cast<std::ptrdiff_t>(y) * fromStride + b.x0 * 4, static_cast<std::size_t>(b.x1 - b.x0) * 4);
  cairo_surface_mark_dirty(pixels_.get());
  whole_ = true;
}

bool KZKeptPicture::restore(cairo_t* cr, const ui::Rect& pane, const ui::Rect& area) {
  Place place;
  std::vector<Box> clip;
  if (!pixels_ || !whole_ || !placeOf(cr, pane, place) || !(place == place_) || !clipBoxes(cr, place, clip)) return false;
  double x0 = area.minX(), y0 = area.minY(), x1 = area.maxX(), y1 = area.maxY();
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  // Only pixels wholly inside the area: one it shares with a neighbour is drawn as usual.
  const Box a{std::max(place.x, static_cast<int>(std::ceil(x0 - kPixelSlack))),
              std::max(place.y, static_cast<int>(std::ceil(y0 - kPixelSlack))),
              std::min(place.x + place.width, static_cast<int>(std::floor(x1 + kPixelSlack))),
              std::min(place.y + place.height, static_cast<int>(std::floor(y1 + kPixelSlack)))};
  if (a.x0 >= a.x1 || a.y0 >= a.y1) return false;
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  const unsigned char* from = cairo_image_surface_get_data(pixels_.get());
  unsigned char* to = cairo_image_surface_get_data(target);
  const int fromStride = cairo_image_surface_get_stride(pixels_.get()), toStride = cairo_image_surface_get_stride(target);
  for (const Box& c : clip) {
    const Box b{std::max(a.x0, c.x0), std::max(a.y0, c.y0), std::min(a.x1, c.x1), std::min(a.y1, c.y1)};
    if (b.x0 >= b.x1 || b.y0 >= b.y1) continue;
    for (int y = b.y0; y < b.y1; ++y)
      std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toStride + b.x0 * 4,
                  from + static_cast<std::ptrdiff_t>(y - place.y) * fromStride + (b.x0 - place.x) * 4,
                  static_cast<std::size_t>(b.x1 - b.x0) * 4);
    cairo_surface_mark_dirty_rectangle(target, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  }
  // The clip loses the area: everything around it, in device pixels.
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, a.y0);
  cairo_rectangle(cr, 0, a.y1, w, h - a.y1);
  cairo_rectangle(cr, 0, a.y0, a.x0, a.y1 - a.y0);
  cairo_rectangle(cr, a.x1, a.y0, w - a.x1, a.y1 - a.y0);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
  ++restores_;
  return true;
}

void KZKeptPicture::release() {
  pixels_.reset();
  whole_ = false;
}

std::size_t KZKeptPicture::bytes() const {
  return pixels_ ? static_cast<std::size_t>(cairo_image_surface_get_stride(pixels_.get())) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(pixels_.get()))
                 : 0;
}
