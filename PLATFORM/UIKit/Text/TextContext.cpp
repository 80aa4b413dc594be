#include "UIKit/Text/TextContext.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <unordered_set>

namespace ui::textContext {
namespace {

// The font map and context of one thread, released when the thread ends so font caches do
// not outlive their users (and leak checkers see a clean exit). Pango matches and sorts fonts on
// threads of its own that hold the map until they finish, so the map is only let go: whoever
// drops it last shuts it down. Shutting it down here would free its tables under those threads.
struct Holder {
  PangoFontMap* map = nullptr;
  PangoContext* context = nullptr;
  unsigned generation = 0;
  std::unordered_set<std::string> fontsSinceClear;
  unsigned fontCachesEmptied = 0;
  ~Holder() {
    if (context) g_object_unref(context);
    if (map) g_object_unref(map);
  }
};

Holder& holder() {
  static thread_local Holder h;
  return h;
}

PangoFontMap* fontMap() {
  Holder& h = holder();
  if (!h.map) h.map = pango_cairo_font_map_new();
  return h.map;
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
  Holder& h = holder();
  if (!h.context) {
    h.context = pango_font_map_create_context(fontMap());
    pango_cairo_context_set_resolution(h.context, 72);  // one Pango unit of size per point
    configure(h.context);
  }
  return h.context;
}

PangoContext* newPangoWithBaseDirection(int direction) {
  PangoContext* context = pango_font_map_create_context(fontMap());
  pango_cairo_context_set_resolution(context, 72);
  configure(context);
  pango_context_set_base_dir(context, static_cast<PangoDirection>(direction));
  return context;
}

void fontsChanged() {
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap()));
  pango_context_changed(pango());
  ++holder().generation;
}

void fontDescribed(const std::string& key) {
  Holder& h = holder();
  if (!h.fontsSinceClear.insert(key).second || h.fontsSinceClear.size() <= kDistinctFontBudget) return;
  h.fontsSinceClear = {key};
  if (h.map) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(h.map));
  ++h.fontCachesEmptied;
}

unsigned fontCachesEmptied() { return holder().fontCachesEmptied; }

unsigned fontsGeneration() { return holder().generation; }

}  // namespace ui::textContext
