#include "UIKit/Text/TextContext.h"

#include <cairo.h>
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

// Cairo keeps the last 256 scaled fonts nobody references, each with every glyph it drew, so
// fonts Pango lets go still hold their glyphs (several MB once a few scripts were shown). Fonts of
// a face made for the purpose and dropped at once take those places; the fonts they push out
// free their glyphs. Any font asked for again draws its glyphs anew, the same pixels.
constexpr int kCairoDroppedFontsKept = 256;

void pushOutDroppedFonts() {
  cairo_font_face_t* face = cairo_user_font_face_create();  // a new face each time: keys never match old ones
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (int i = 0; i < kCairoDroppedFontsKept; ++i) {
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, 1 + i, 1 + i);
    cairo_scaled_font_destroy(cairo_scaled_font_create(face, &size, &identity, options));
  }
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);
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
  pushOutDroppedFonts();
  ++h.fontCachesEmptied;
}

unsigned fontCachesEmptied() { return holder().fontCachesEmptied; }

unsigned fontsGeneration() { return holder().generation; }

}  // namespace ui::textContext
