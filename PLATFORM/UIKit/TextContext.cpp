#include "UIKit/TextContext.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace ui::textContext {
namespace {

PangoFontMap* fontMap() {
  static thread_local PangoFontMap* map = pango_cairo_font_map_new();
  return map;
}

}  // namespace

void configure(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
}

PangoContext* pango() {
  static thread_local PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(fontMap());
    pango_cairo_context_set_resolution(c, 72);  // one Pango unit of size per point
    configure(c);
    return c;
  }();
  return context;
}

void fontsChanged() {
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap()));
  pango_context_changed(pango());
}

}  // namespace ui::textContext
