#include "UIKit/Drawing/Render.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/DamageRegion.h"
#include "UIKit/Drawing/DamageTracker.h"
#include "UIKit/Drawing/PngStripEncode.h"
#include "UIKit/Views/View.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace ui {
namespace {

void drawShadow(Canvas& canvas, const View& v) {
  const View::Shadow& s = v.shadow();
  if (s.opacity <= 0 || s.color.isClear()) return;
  Path shape = s.path ? *s.path : v.outline();
  canvas.save();
  canvas.translate(s.offset.width, s.offset.height);
  // A few widening passes of falling strength stand in for a blur of the given radius.
  int passes = s.radius > 0 ? 4 : 1;
  cairo_t* cr = canvas.cairo();
  for (int i = passes; i >= 1; --i) {
    double spread = s.radius * i / passes;
    cairo_new_path(cr);
    shape.addTo(cr);
    cairo_set_source_rgba(cr, s.color.red, s.color.green, s.color.blue, s.color.alpha * s.opacity / passes);
    if (spread > 0) {
      cairo_set_line_width(cr, spread);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_fill_preserve(cr);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
  }
  canvas.restore();
}

// The mask's path, in the mask's frame, limits everything the view draws until drawTree restores.
void clipToMask(Canvas& canvas, const View& v) {
  const auto& mask = v.maskLayer();
  if (!mask) return;
  Rect f = mask->frame().isEmpty() ? v.bounds() : mask->frame();
  canvas.clip(mask->path().transformed(AffineTransform::translation(f.origin.x, f.origin.y)));
}

// The whole pixels a rectangle covers once mapped by a matrix.
Rect pixelsUnder(const cairo_matrix_t& m, const Rect& r) {
  double xs[] = {r.minX(), r.maxX(), r.minX(), r.maxX()}, ys[] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
  double lx = HUGE_VAL, ly = HUGE_VAL, hx = -HUGE_VAL, hy = -HUGE_VAL;
  for (int i = 0; i < 4; ++i) {
    cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
    lx = std::min(lx, xs[i]), hx = std::max(hx, xs[i]);
    ly = std::min(ly, ys[i]), hy = std::max(hy, ys[i]);
  }
  lx = std::floor(lx), ly = std::floor(ly);
  return {lx, ly, std::ceil(hx) - lx, std::ceil(hy) - ly};
}

// The device pixels a rectangle of the current user space touches, on whole pixels.
Rect pixelsTouched(cairo_t* cr, const Rect& r) {
  double xs[] = {r.minX(), r.maxX(), r.minX(), r.maxX()}, ys[] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
  double lx = HUGE_VAL, ly = HUGE_VAL, hx = -HUGE_VAL, hy = -HUGE_VAL;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    lx = std::min(lx, xs[i]), hx = std::max(hx, xs[i]);
    ly = std::min(ly, ys[i]), hy = std::max(hy, ys[i]);
  }
  lx = std::floor(lx), ly = std::floor(ly);
  return {lx, ly, std::ceil(hx) - lx, std::ceil(hy) - ly};
}

// The same under the user-space matrix alone: a pushed group moves the device origin, not this,
// so boxes taken at different group depths stay comparable.
Rect pixelsUnderMatrix(cairo_t* cr, const Rect& r) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return pixelsUnder(m, r);
}

// The pixels the clip in force lets through (their bounding box). Drawing meets the clip when
// the pixels it touches meet these, so a shape sharing only a pixel with the clip still counts.
Rect clipPixels(cairo_t* cr) {
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return {};
  return pixelsTouched(cr, {x0, y0, x1 - x0, y1 - y0});
}

// Each layer is drawn only when the pixels it may ink meet the pixels the clip lets through and,
// in a partial frame, one of the damaged rectangles: a layer elsewhere in a damaged view would
// only be clipped away, at the price of building and filling its path.
void drawLayers(Canvas& canvas, const View& v, const std::vector<Rect>* damagePixels) {
  cairo_t* cr = canvas.cairo();
  const Rect clip = clipPixels(cr);
  for (auto& layer : v.sublayers()) {
    if (layer->isHidden() || layer->opacity() <= 0) continue;
    Rect f = layer->frame().isEmpty() ? v.bounds() : layer->frame();
    Rect ink = layer->drawnBounds(f.size);
    const Rect area{f.origin.x + ink.origin.x, f.origin.y + ink.origin.y, ink.size.width, ink.size.height};
    if (!clip.intersects(pixelsTouched(cr, area))) continue;
    const Rect touched = damagePixels ? pixelsUnderMatrix(cr, area) : Rect{};
    if (damagePixels && std::none_of(damagePixels->begin(), damagePixels->end(),
                                     [&](const Rect& d) { return d.intersects(touched); }))
      continue;
    canvas.save();
    canvas.translate(f.origin.x, f.origin.y);
    bool group = layer->opacity() < 1;
    if (group) cairo_push_group(cr);
    layer->draw(canvas, f.size);
    if (group) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, layer->opacity());
    }
    canvas.restore();
  }
}

// Paints the group pushed for the subviews with their alpha falling to nothing over the last
// `fade` points of `b`, the bounds in the current user space.
void fadeTrailingEdge(cairo_t* cr, const Rect& b, double fade) {
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* ramp = cairo_pattern_create_linear(b.maxX() - fade, 0, b.maxX(), 0);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 0, 0);
  cairo_mask(cr, ramp);
  cairo_pattern_destroy(ramp);
}

// Where the view and its subtree may paint, in its superview's coordinates.
Rect reach(const View& v) {
  Rect r = DamageTracker::ownDrawingRect(v);
  if (!v.clipsToBounds())
    for (const auto& child : v.subviews())
      if (!child->isHidden() && child->presentationAlpha() > 0) r = r.unionWith(reach(*child));
  return DamageTracker::toSuperview(v).apply(r);
}

// With a region, only what meets it is drawn: the views' places come from the last damage
// collect, which the caller ran. Without one, what lies wholly outside the clip in force (a
// clipping ancestor's bounds, the surface) is skipped, so its pictures are not decoded.
void drawTree(Canvas& canvas, View& v, bool root, const DamageRegion* region, const std::vector<Rect>* damagePixels) {
  // Animated views draw where their animation has them now, not at their model values.
  double alpha = v.presentationAlpha();
  if (v.isHidden() || alpha <= 0) return;
  if (region && !region->intersects(DamageTracker::shownExtent(v))) return;
  cairo_t* cr = canvas.cairo();
  canvas.save();
  const Rect b = v.presentationBounds();
  if (!root) {
    Point center = v.presentationCenter();
    canvas.translate(center.x, center.y);
    canvas.concat(v.presentationTransform());
    canvas.translate(-b.size.width / 2, -b.size.height / 2);
  }
  canvas.translate(-b.origin.x, -b.origin.y);
  bool group = alpha < 1;
  if (group) cairo_push_group(cr);

  clipToMask(canvas, v);
  const bool own = region ? region->intersects(DamageTracker::shownRect(v))
                          : clipPixels(cr).intersects(pixelsTouched(cr, DamageTracker::ownDrawingRect(v)));
  if (own) drawShadow(canvas, v);
  Path outline = v.hasAnimations() ? Path::roundedRect(b, v.cornerRadius(), v.maskedCorners()) : v.outline();
  Color background = v.presentationBackgroundColor();
  if (own && !background.isClear()) {
    canvas.setFillColor(background);
    canvas.fill(outline);
  }
  canvas.save();
  if (v.clipsToBounds()) canvas.clip(outline);
  if (own) {
    v.draw(canvas, b);
    drawLayers(canvas, v, damagePixels);
  }
  // Subviews may stick out of a view that does not clip: each subtree is tried by its own reach.
  const Rect clip = region ? Rect{} : clipPixels(cr);
  const double fade = std::min(v.trailingFade(), b.size.width);
  if (fade > 0) cairo_push_group(cr);
  for (auto& child : std::vector<ViewPtr>(v.subviews()))
    if (region || clip.intersects(pixelsTouched(cr, reach(*child)))) drawTree(canvas, *child, false, region, damagePixels);
  if (fade > 0) fadeTrailingEdge(cr, b, fade);
  canvas.restore();
  if (own && v.borderWidth() > 0 && !v.borderColor().isClear()) {
    // The border lies inside the bounds, over the content.
    double w = v.borderWidth();
    Rect inner = b.inset({w / 2, w / 2, w / 2, w / 2});
    canvas.setStrokeColor(v.borderColor());
    canvas.setLineWidth(w);
    canvas.setLineDash({});
    canvas.stroke(Path::roundedRect(inner, std::max(0.0, v.cornerRadius() - w / 2), v.maskedCorners()));
  }

  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  canvas.restore();
}

}  // namespace

void drawViewTree(View& view, cairo_t* cr) {
  view.layoutIfNeeded();
  // A whole tree drawn is a frame with everything damaged; a part of a tree leaves the
  // tree's damage to its own frames.
  if (!view.superview()) DamageTracker::collect(view);
  Canvas canvas(cr);
  drawTree(canvas, view, true, nullptr, nullptr);
}

void drawViewTreeInRegion(View& root, cairo_t* cr, const DamageRegion& region) {
  if (region.isEmpty()) return;
  const Rect b = root.presentationBounds();
  cairo_save(cr);
  const DamageRegion placed = region.offsetBy(-b.origin.x, -b.origin.y);
  placed.clip(cr);
  std::vector<Rect> damagePixels;
  for (const Rect& r : placed.rects()) damagePixels.push_back(pixelsUnderMatrix(cr, r));
  Canvas canvas(cr);
  drawTree(canvas, root, true, &region, &damagePixels);
  cairo_restore(cr);
}

ImagePtr renderView(View& view, double scale) {
  view.layoutIfNeeded();
  Size size = view.bounds().size;
  int w = int(std::ceil(size.width * scale - 1e-6)), h = int(std::ceil(size.height * scale - 1e-6));
  if (w <= 0 || h <= 0 || scale <= 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  drawViewTree(view, cr);
  cairo_destroy(cr);
  auto image = Image::fromSurface(surface, scale);
  cairo_surface_destroy(surface);
  return image;
}

namespace {

// The view's picture in device pixels, for the strip encoder; false for an empty view.
bool viewPainter(View& view, double scale, int& w, int& h, StripPainter& paint) {
  view.layoutIfNeeded();
  Size size = view.bounds().size;
  w = int(std::ceil(size.width * scale - 1e-6));
  h = int(std::ceil(size.height * scale - 1e-6));
  if (w <= 0 || h <= 0 || scale <= 0) return false;
  paint = [&view, scale](cairo_t* cr) {
    cairo_scale(cr, scale, scale);
    drawViewTree(view, cr);
  };
  return true;
}

}  // namespace

std::vector<uint8_t> renderViewPngData(View& view, double scale) {
  int w = 0, h = 0;
  StripPainter paint;
  if (!viewPainter(view, scale, w, h, paint)) return {};
  return encodePngInStrips(w, h, paint);
}

bool renderViewToPng(View& view, const std::string& path, double scale, const std::function<void(cairo_t*)>& over) {
  int w = 0, h = 0;
  StripPainter paint;
  if (!viewPainter(view, scale, w, h, paint)) return false;
  if (over) paint = [tree = std::move(paint), &over](cairo_t* cr) {
    tree(cr);
    over(cr);
  };
  // Straight to a file beside the target, which it replaces once whole: a screenshot never holds
  // its whole PNG in memory, and a failed one leaves what was there.
  const std::string part = path + ".part";
  std::ofstream file;
  const auto open = [&] {
    file.close();
    file.open(part, std::ios::binary | std::ios::trunc);
    return bool(file);
  };
  const PngSink sink{[&file](const std::uint8_t* data, std::size_t size) {
                       return bool(file.write(reinterpret_cast<const char*>(data), std::streamsize(size)));
                     },
                     open};
  bool written = open() && encodePngInStrips(w, h, paint, sink) && file.flush();
  file.close();
  std::error_code renamed, ignored;
  if (written) std::filesystem::rename(part, path, renamed);
  if (!written || renamed) std::filesystem::remove(part, ignored);
  return written && !renamed;
}

}  // namespace ui
