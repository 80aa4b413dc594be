// The bonus centre's pictures, drawn at 3x like the rest: an orange rules banner with a gift, a
// blue person-in-a-circle task icon, and gold, silver and bronze ribbons numbered 1 to 3.

#include "RewardArtwork.h"
#include "Shapes.h"

#include <string>

namespace artwork {

namespace {

void rulesBanner(cairo_t* cr) {
  roundedRect(cr, 0, 0, 326, 114, 12);
  fillLinear(cr, 0, 0, 326, 114, {1.0, 0.68, 0.0}, {1.0, 0.42, 0.2});
  // A gift box at the right.
  fillRoundedRect(cr, 262, 44, 44, 36, 4, 0xFFFFFF, 0.35);
  roundedRect(cr, 258, 34, 52, 12, 3);
  cairo_fill(cr);
  setHex(cr, 0xFFFFFF, 0.6);
  cairo_rectangle(cr, 280, 34, 8, 46);
  cairo_fill(cr);
}

void taskIcon(cairo_t* cr) {
  disc(cr, 17.5, 17.5, 17.5, 0x4251FF);
  disc(cr, 17.5, 13, 5.5, 0xFFFFFF);
  cairo_arc(cr, 17.5, 29, 10, kShapePi, 2 * kShapePi);
  cairo_fill(cr);
}

void rankBadge(cairo_t* cr, unsigned colour, int rank) {
  // A ribbon hanging from the row's top edge with its number.
  setHex(cr, colour);
  polygon(cr, {{20, 0}, {50, 0}, {50, 52}, {35, 44}, {20, 52}});
  cairo_fill(cr);
  setHex(cr, 0xFFFFFF);
  centredText(cr, std::to_string(rank).c_str(), 35, 24, 20);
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
