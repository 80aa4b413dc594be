// The chart container's pictures, drawn at 3x from simple shapes like the rest of the artwork:
// the landscape chart's indicator-settings gear and its symbol-switch arrows, and the bin of the
// floating windows' delete zone.

#include "ChartArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

void chartSettingGear(cairo_t* cr) {
  cairo_set_source_rgb(cr, 0x8E / 255.0, 0x94 / 255.0, 0xA8 / 255.0);
  const double cx = 9, cy = 9;
  // Eight teeth around a ring, with a hole in the middle.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * kShapePi / 4);
    roundedRect(cr, -1.4, -8, 2.8, 3.5, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_set_line_width(cr, 2.2);
  strokeCircle(cr, cx, cy, 4.6);
}

// A white bin: lid with a handle, and a body with two grooves.
void floatDeleteBin(cairo_t* cr) {
  pen(cr, 0xFFFFFF, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  segment(cr, 3, 5, 19, 5);
  cairo_stroke(cr);
  roundedRect(cr, 8, 1.5, 6, 3.5, 1);
  cairo_stroke(cr);
  polyline(cr, {{5, 7}, {6, 20}, {16, 20}, {17, 7}});
  cairo_stroke(cr);
  for (double x : {9.0, 13.0}) {
    segment(cr, x, 9.5, x, 17);
    cairo_stroke(cr);
  }
}

}  // namespace

bool drawChartArtwork(const std::string& dir, const PngWriter& png) {
  return png(dir, "chart_kline_setting_icon", 18, 18, chartSettingGear) &&
         png(dir, "icon_float_delete", 22, 22, floatDeleteBin);
}

}  // namespace artwork
