// The bonus centre's pictures, drawn at 3x like the rest: an orange rules banner with a gift, a
// blue person-in-a-circle task icon, and gold, silver and bronze ribbons numbered 1 to 3.

#include "RewardArtwork.h"
#include "Shapes.h"

#include <string>

namespace artwork {

namespace {

void rulesBanner(cairo_t* cr) {
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 326, 114);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.68, 0.0);
  cairo_pattern_add_color_stop_rgb(fill, 1, 1.0, 0.42, 0.2);
  roundedRect(cr, 0, 0, 326, 114, 12);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  // A gift box at the right.
  setHex(cr, 0xFFFFFF, 0.35);
  roundedRect(cr, 262, 44, 44, 36, 4);
  cairo_fill(cr);
  roundedRect(cr, 258, 34, 52, 12, 3);
  cairo_fill(cr);
  setHex(cr, 0xFFFFFF, 0.6);
  cairo_rectangle(cr, 280, 34, 8, 46);
  cairo_fill(cr);
}

void taskIcon(cairo_t* cr) {
  setHex(cr, 0x4251FF);
  circle(cr, 17.5, 17.5, 17.5);
  cairo_fill(cr);
  setHex(cr, 0xFFFFFF);
  circle(cr, 17.5, 13, 5.5);
  cairo_fill(cr);
  cairo_arc(cr, 17.5, 29, 10, kShapePi, 2 * kShapePi);
  cairo_fill(cr);
}

void rankBadge(cairo_t* cr, unsigned colour, int rank) {
  // A ribbon hanging from the row's top edge with its number.
  setHex(cr, colour);
  polygon(cr, {{20, 0}, {50, 0}, {50, 52}, {35, 44}, {20, 52}});
  cairo_fill(cr);
  setHex(cr, 0xFFFFFF);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 20);
  const std::string text = std::to_string(rank);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, 35 - e.width / 2 - e.x_bearing, 24 - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

bool drawRewardArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "bonus_rules_bg", 326, 114, rulesBanner);
  ok &= png(dir, "bonus_task_account", 35, 35, taskIcon);
  ok &= png(dir, "bonus_rank_1", 70, 59, [](cairo_t* cr) { rankBadge(cr, 0xF5B400, 1); });
  ok &= png(dir, "bonus_rank_2", 70, 59, [](cairo_t* cr) { rankBadge(cr, 0xA7B0BE, 2); });
  ok &= png(dir, "bonus_rank_3", 70, 59, [](cairo_t* cr) { rankBadge(cr, 0xCD7F32, 3); });
  return ok;
}

}  // namespace artwork
