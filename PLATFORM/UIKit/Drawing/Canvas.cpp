#include "UIKit/Drawing/Canvas.h"

#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Text/TextLayoutCache.h"

#include <cairo.h>

#include <cmath>

namespace ui {

Canvas::Canvas(cairo_t* cr) : cr_(cr) {}

void Canvas::save() {
  cairo_save(cr_);
  saved_.push_back({fill_, stroke_, alpha_});
}

void Canvas::restore() {
  if (saved_.empty()) return;  // unbalanced restore: ignored like the platform does
  cairo_restore(cr_);
  fill_ = saved_.back().fill;
  stroke_ = saved_.back().stroke;
  alpha_ = saved_.back().alpha;
  saved_.pop_back();
}

void Canvas::translate(double dx, double dy) { cairo_translate(cr_, dx, dy); }
void Canvas::scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
void Canvas::rotate(double radians) { cairo_rotate(cr_, radians); }

void Canvas::concat(const AffineTransform& t) {
  cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
  cairo_transform(cr_, &m);
}

AffineTransform Canvas::currentTransform() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void Canvas::setLineWidth(double w) { cairo_set_line_width(cr_, w); }

void Canvas::setLineCap(LineCap cap) {
  cairo_set_line_cap(cr_, cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                          : cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                   : CAIRO_LINE_CAP_BUTT);
}

void Canvas::setLineJoin(LineJoin join) {
  cairo_set_line_join(cr_, join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                           : join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                     : CAIRO_LINE_JOIN_MITER);
}

void Canvas::setLineDash(const std::vector<double>& pattern, double phase) {
  // A pattern of zeros or negatives would put Cairo in an error state for good.
  bool valid = !pattern.empty();
  for (double d : pattern) valid = valid && d >= 0;
  double sum = 0;
  for (double d : pattern) sum += d;
  if (!valid || sum <= 0) {
    cairo_set_dash(cr_, nullptr, 0, 0);
    return;
  }
  cairo_set_dash(cr_, pattern.data(), int(pattern.size()), phase);
}

void Canvas::sourceColor(const Color& c) { cairo_set_source_rgba(cr_, c.red, c.green, c.blue, c.alpha * alpha_); }

void Canvas::fillRect(const Rect& r) { fill(Path::rect(r)); }
void Canvas::strokeRect(const Rect& r) { stroke(Path::rect(r)); }

void Canvas::setPath(const Path& p, FillRule rule) {
  cairo_new_path(cr_);
  p.addTo(cr_);
  cairo_set_fill_rule(cr_, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void Canvas::fill(const Path& p, FillRule rule) {
  setPath(p, rule);
  sourceColor(fill_);
  cairo_fill(cr_);
}

void Canvas::stroke(const Path& p) {
  setPath(p, FillRule::NonZero);
  sourceColor(stroke_);
  cairo_stroke(cr_);
}

void Canvas::clipToRect(const Rect& r) { clip(Path::rect(r)); }

void Canvas::clip(const Path& p, FillRule rule) {
  setPath(p, rule);
  cairo_clip(cr_);
}

void Canvas::clear(const Rect& r) {
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr_, r.origin.x, r.origin.y, r.size.width, r.size.height);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

namespace {
void addStops(cairo_pattern_t* pattern, const Gradient& g, double alpha) {
  size_t n = g.colors.size();
  for (size_t i = 0; i < n; ++i) {
    double at = i < g.locations.size() ? g.locations[i] : (n == 1 ? 0 : double(i) / double(n - 1));
    const Color& c = g.colors[i];
    cairo_pattern_add_color_stop_rgba(pattern, at, c.red, c.green, c.blue, c.alpha * alpha);
  }
}

// A template picture: every pixel in the tint, its alpha kept.
std::shared_ptr<cairo_surface_t> tintedSurface(cairo_surface_t* mask, const Color& tint) {
  std::shared_ptr<cairo_surface_t> s(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask)),
      cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgba(cr, tint.red, tint.green, tint.blue, tint.alpha);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_destroy(cr);
  return s;
}
}  // namespace

void Canvas::drawLinearGradient(const Gradient& g, Point s, Point e) {
  if (g.colors.empty()) return;
  cairo_pattern_t* p = cairo_pattern_create_linear(s.x, s.y, e.x, e.y);
  addStops(p, g, alpha_);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_source(cr_, p);
  cairo_paint(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::drawRadialGradient(const Gradient& g, Point c0, double r0, Point c1, double r1) {
  if (g.colors.empty()) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(c0.x, c0.y, r0, c1.x, c1.y, r1);
  addStops(p, g, alpha_);
  cairo_set_source(cr_, p);
  cairo_paint(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::drawSurfacePart(cairo_t* cr, cairo_surface_t* s, const Rect& src, const Rect& dst) {
  if (src.size.width <= 0 || src.size.height <= 0 || dst.size.width <= 0 || dst.size.height <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, dst.origin.x, dst.origin.y, dst.size.width, dst.size.height);
  cairo_clip(cr);
  cairo_translate(cr, dst.origin.x, dst.origin.y);
  cairo_scale(cr, dst.size.width / src.size.width, dst.size.height / src.size.height);
  cairo_set_source_surface(cr, s, -src.origin.x, -src.origin.y);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr, alpha_);
  cairo_restore(cr);
}

std::shared_ptr<cairo_surface_t> Canvas::drawImage(const Image& image, const Rect& into, const Color* tint) {
  if (into.isEmpty() || image.pixelWidth() <= 0) return nullptr;
  // Nine slices keep their caps' pixels: those pictures are decoded at their variant's size.
  DecodedPixels pixels = image.pixelsForScale(drawScaleOf(cr_), image.isResizable() ? Size{} : into.size);
  if (!pixels.surface) return nullptr;
  std::shared_ptr<cairo_surface_t> decode = pixels.surface;
  if (tint && image.renderingMode() == ImageRenderingMode::AlwaysTemplate) pixels.surface = tintedSurface(pixels.surface.get(), *tint);
  cairo_surface_t* s = pixels.surface.get();
  const Image* img = &image;
  double sc = pixels.scale;
  double pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
  if (!img->isResizable()) {
    drawSurfacePart(cr_, s, {0, 0, pw, ph}, into);
    return decode;
  }
  // Nine slices: corners keep their size, edges and middle stretch (caps in points).
  EdgeInsets c = img->capInsets();
  double l = c.left, r = c.right, t = c.top, b = c.bottom;
  // Caps larger than the target shrink evenly so the slices never overlap.
  double fx = l + r > into.width() && l + r > 0 ? into.width() / (l + r) : 1;
  double fy = t + b > into.height() && t + b > 0 ? into.height() / (t + b) : 1;
  double xs[4] = {0, l * sc, pw - r * sc, pw}, ys[4] = {0, t * sc, ph - b * sc, ph};
  double xd[4] = {into.minX(), into.minX() + l * fx, into.maxX() - r * fx, into.maxX()};
  double yd[4] = {into.minY(), into.minY() + t * fy, into.maxY() - b * fy, into.maxY()};
  // Hard slice clips: soft ones at a boundary inside a pixel would each cover it only partly,
  // leaving a faint seam of the background between neighbouring slices.
  cairo_save(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      drawSurfacePart(cr_, s, {xs[j], ys[i], xs[j + 1] - xs[j], ys[i + 1] - ys[i]},
                      {xd[j], yd[i], xd[j + 1] - xd[j], yd[i + 1] - yd[i]});
  cairo_restore(cr_);
  return decode;
}

void Canvas::drawText(const AttributedString& text, const Rect& into, const TextStyle& style) {
  auto layout = TextLayoutCache::shared().layout(text, style, into.width());
  drawTextLayout(*layout, into.origin, style.color);
}

void Canvas::drawTextLayout(const TextLayout& layout, Point origin) { drawTextLayout(layout, origin, std::nullopt); }

void Canvas::drawTextLayout(const TextLayout& layout, Point origin, std::optional<Color> color) {
  auto show = [&] {
    if (color) layout.draw(cr_, origin, *color);
    else layout.draw(cr_, origin);
  };
  if (alpha_ < 1) {
    cairo_push_group(cr_);
    show();
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha_);
  } else {
    show();
  }
}

}  // namespace ui
