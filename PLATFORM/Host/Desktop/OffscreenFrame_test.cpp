#include "Host/Desktop/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace host {
namespace {

// A frame's drawing that reaches past the damage on every side: a gradient over everything and
// an antialiased circle and stroke across the region's edges.
void scene(cairo_t* cr) {
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 120, 90);
  cairo_pattern_add_color_stop_rgb(ramp, 0, 0.1, 0.5, 0.9);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0.9, 0.2, 0.1, 0.6);
  cairo_set_source(cr, ramp);
  cairo_rectangle(cr, -10, -10, 200, 200);
  cairo_fill(cr);
  cairo_pattern_destroy(ramp);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_arc(cr, 41.3, 33.7, 17.2, 0, 6.2832);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

struct Surface {
  cairo_surface_t* s;
  explicit Surface(double scale) : s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(130 * scale), int(100 * scale))) {
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.3, 0.8, 0.3);  // what the window showed before the frame
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  ~Surface() { cairo_surface_destroy(s); }
  // Alike to within one step a channel: a gradient stepped from another starting pixel rounds a
  // little differently at scales that are not powers of two; a misplaced or unclipped drawing
  // differs by far more.
  bool operator==(const Surface& o) const {
    cairo_surface_flush(s);
    cairo_surface_flush(o.s);
    const int h = cairo_image_surface_get_height(s), stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
        const auto at = [&](cairo_surface_t* i) {
          return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(i) + y * stride)[x];
        };
        for (int shift : {0, 8, 16})
          if (std::abs(int(at(s) >> shift & 0xFF) - int(at(o.s) >> shift & 0xFF)) > 1) return false;
      }
    return true;
  }
};

// What drawing straight onto the window within the damage gives: white ground, then the frame.
void drawStraight(Surface& window, const ui::DamageRegion& region, const std::function<void(cairo_t*)>& frame,
                  double dx = 0, double dy = 0) {
  cairo_t* cr = cairo_create(window.s);
  cairo_translate(cr, dx, dy);
  region.clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  frame(cr);
  cairo_destroy(cr);
}

// The window's surface after a frame drawn through memory holds exactly what drawing straight
// onto it within the damage gives (white ground, then the frame), and nothing outside the damage
// changes: at the desktop's scales, with the canvas placed off the surface's origin.
TEST(OffscreenFrame, DrawsTheDamageAsDrawingStraightOnTheWindowWouldAndLeavesTheRest) {
  struct Case {
    const char* name;
    double scale;
    double dx, dy;  // where the canvas sits on the surface
    ui::DamageRegion region;
  };
  ui::DamageRegion two, edge;
  two.add({10, 8, 40, 30});
  two.add({70, 50, 35, 20});
  edge.add({0, 0, 130, 12});
  const Case cases[] = {{"two rectangles", 1, 0, 0, two},
                        {"two rectangles at 2x", 2, 0, 0, two},
                        {"two rectangles, canvas moved, at 3x", 3, 5, 7, two},
                        {"a strip along the top at 2x", 2, 0, 0, edge}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface through(c.scale), straight(c.scale);
    cairo_t* cr = cairo_create(through.s);
    cairo_translate(cr, c.dx, c.dy);
    paintOffscreen(cr, c.region, scene);
    cairo_destroy(cr);

    drawStraight(straight, c.region, scene, c.dx, c.dy);
    EXPECT_TRUE(through == straight);
  }
  Surface untouched(1), kept(1);
  cairo_t* cr = cairo_create(kept.s);
  paintOffscreen(cr, {}, scene);
  cairo_destroy(cr);
  EXPECT_TRUE(kept == untouched) << "an empty region draws nothing";
}

// One frame's memory kept across frames: each frame still gives what straight drawing gives,
// whether its box is smaller than the last (what the larger frame left must not show), larger
// (the memory grows), elsewhere on the canvas, or at another scale; each frame's scene differs
// from the last, so a copy of stale memory shows.
TEST(OffscreenFrame, AFrameKeptFromFrameToFrameDrawsEachAsAFreshOneWould) {
  ui::DamageRegion large, small, wide, corner;
  large.add({5, 5, 110, 80});
  small.add({20, 30, 15, 10});
  wide.add({0, 60, 130, 40});
  wide.add({100, 0, 30, 20});
  corner.add({90, 70, 40, 30});
  struct Step {
    const char* name;
    double scale;
    ui::DamageRegion region;
  };
  const Step steps[] = {{"large", 1, large}, {"small inside it", 1, small}, {"wider than the first", 1, wide},
                        {"at 2x", 2, corner},  {"back at 1x", 1, small}};
  OffscreenFrame kept;
  double shade = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    shade += 0.15;
    const auto frame = [&](cairo_t* cr) {
      scene(cr);
      cairo_set_source_rgba(cr, shade, 0.2, 1 - shade, 0.5);
      cairo_rectangle(cr, 0, 0, 130, 100);
      cairo_fill(cr);
    };
    Surface through(step.scale), straight(step.scale);
    cairo_t* cr = cairo_create(through.s);
    kept.paint(cr, step.region, frame);
    cairo_destroy(cr);

    drawStraight(straight, step.region, frame);
    EXPECT_TRUE(through == straight);
  }
}

}  // namespace
}  // namespace host
