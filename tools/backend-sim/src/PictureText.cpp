#include "PictureText.h"

#include "artwork/Shapes.h"

#include <pango/pangocairo.h>

namespace sim::pictures {

namespace {

PangoLayout* layoutOf(cairo_t* cr, const std::string& t, double size, bool bold) {
  PangoLayout* l = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(bold ? "DejaVu Sans Bold" : "DejaVu Sans");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(l, font);
  pango_font_description_free(font);
  pango_layout_set_text(l, t.c_str(), -1);
  return l;
}

}  // namespace

void rgb(cairo_t* cr, unsigned v, double alpha) {
  cairo_set_source_rgba(cr, (v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha);
}

void gradient(cairo_t* cr, double w, double h, unsigned from, unsigned to) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  auto stop = [g](double at, unsigned v) {
    cairo_pattern_add_color_stop_rgb(g, at, (v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0);
  };
  stop(0, from);
  stop(1, to);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

double textWidth(cairo_t* cr, const std::string& t, double size, bool bold) {
  PangoLayout* l = layoutOf(cr, t, size, bold);
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  g_object_unref(l);
  return double(logical.width) / PANGO_SCALE;
}

double text(cairo_t* cr, const std::string& t, double x, double y, double size, unsigned colour, bool bold) {
  PangoLayout* l = layoutOf(cr, t, size, bold);
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  rgb(cr, colour);
  cairo_move_to(cr, x, y - double(pango_layout_get_baseline(l)) / PANGO_SCALE);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
  cairo_new_path(cr);
  return double(logical.width) / PANGO_SCALE;
}

double fitted(cairo_t* cr, const std::string& t, double size, double width) {
  const double wide = textWidth(cr, t, size);
  return wide > width ? size * width / wide : size;
}

void pill(cairo_t* cr, const std::string& label, double x, double y, double size, unsigned fill, unsigned ink) {
  const double h = size * 2, w = textWidth(cr, label, size) + size * 2;
  artwork::roundedRect(cr, x, y, w, h, h / 2);
  rgb(cr, fill);
  cairo_fill(cr);
  text(cr, label, x + size, y + h / 2 + size * 0.36, size, ink);
}

}  // namespace sim::pictures
