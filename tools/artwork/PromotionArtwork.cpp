// The deposit promotion's pictures, drawn at 3x from simple shapes like the rest of the artwork.

#include "PromotionArtwork.h"
#include "Shapes.h"

#include <tuple>

namespace artwork {

namespace {

// A blue wash with soft coins at the right, where the promotion text leaves room.
void topBackground(cairo_t* cr, unsigned from, unsigned to) {
  const double w = 375, h = 260;
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, w, h, colourOf(from), colourOf(to));
  for (const auto& [x, y, r] : {std::tuple{320.0, 60.0, 34.0}, std::tuple{290.0, 100.0, 22.0}, std::tuple{345.0, 115.0, 16.0}}) {
    circle(cr, x, y, r);
    setHex(cr, 0xFFC83D);
    cairo_fill_preserve(cr);
    pen(cr, 0xFF9F1C, 3);
    cairo_stroke(cr);
    circle(cr, x, y, r * 0.6);
    pen(cr, 0xFFE08A, 1.5);
    cairo_stroke(cr);
  }
}

void smallShield(cairo_t* cr) {
  cairo_move_to(cr, 5.5, 0.5);
  cairo_line_to(cr, 10.5, 2.5);
  cairo_curve_to(cr, 10.5, 8, 8.5, 11, 5.5, 12.5);
  cairo_curve_to(cr, 2.5, 11, 0.5, 8, 0.5, 2.5);
  cairo_close_path(cr);
  setHex(cr, 0xFFFFFF);
  cairo_fill(cr);
}

void infoIcon(cairo_t* cr, double s, unsigned colour) {
  pen(cr, colour, 1.2);
  strokeCircle(cr, s / 2, s / 2, s / 2 - 1);
  circle(cr, s / 2, s * 0.3, 0.9);
  cairo_fill(cr);
  segment(cr, s / 2, s * 0.45, s / 2, s * 0.75);
  cairo_stroke(cr);
}

void headset(cairo_t* cr) {
  pen(cr, 0x1A1D2F, 1.6);
  headsetBand(cr, {{11, 12}, 7, 3, 15, 12, 4, 6, 1.5});
}

// A gift box for the leave popup's banner.
void alertBanner(cairo_t* cr) {
  const double cx = 141;
  fillRoundedRect(cr, cx - 26, 22, 52, 40, 4, 0xFFFFFF);
  fillRoundedRect(cr, cx - 30, 14, 60, 12, 3, 0xFF6B3D);
  cairo_rectangle(cr, cx - 5, 14, 10, 48);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  strokeCircle(cr, cx - 9, 9, 6);
  strokeCircle(cr, cx + 9, 9, 6);
}

void brandMark(cairo_t* cr) {
  fillRoundedRect(cr, 0, 0, 176, 25, 12.5, 0xA6AAC0, 0.25);
  setHex(cr, 0x3F56FE);
  polyline(cr, {{70, 6}, {88, 20}, {106, 6}});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void rewardIcon(cairo_t* cr, unsigned colour, int kind) {
  disc(cr, 12.5, 12.5, 12, colour);
  pen(cr, 0xFFFFFF, 2);
  if (kind == 0) {  // a dollar coin
    strokeCircle(cr, 12.5, 12.5, 6);
  } else if (kind == 1) {  // an arrow back
    cairo_arc(cr, 12.5, 12.5, 6, 0.3, 1.7 * kShapePi);
    cairo_stroke(cr);
  } else if (kind == 2) {  // a rising line
    polyline(cr, {{6, 17}, {11, 12}, {14, 15}, {19, 8}});
    cairo_stroke(cr);
  } else {  // a crown
    polygon(cr, {{6, 17}, {7, 8}, {12.5, 13}, {18, 8}, {19, 17}});
    cairo_fill(cr);
  }
}

void closeCross(cairo_t* cr) {
  disc(cr, 12, 12, 11, 0x000000, 0.25);
  pen(cr, 0xFFFFFF, 1.8);
  cross(cr, 8, 8, 16, 16);
  cairo_stroke(cr);
}

}  // namespace

bool drawPromotionArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  // The far end stays dark enough for the deposit ticker's white text.
  ok &= png(dir, "first_deposit_topbg", 375, 260, [](cairo_t* cr) { topBackground(cr, 0x3F56FE, 0x5262F2); });
  ok &= png(dir, "first_deposit_topbg_activity", 375, 260, [](cairo_t* cr) { topBackground(cr, 0x7B3FFE, 0x3F56FE); });
  ok &= png(dir, "first_deposit_safe_shield", 11, 13, smallShield);
  ok &= png(dir, "first_deposit_tip", 15, 15, [](cairo_t* cr) { infoIcon(cr, 15, 0x8E9DBC); });
  ok &= png(dir, "first_deposit_customer_service", 22, 22, headset);
  ok &= png(dir, "first_deposit_alert", 282, 67, alertBanner);
  ok &= png(dir, "first_deposit_vuvuz", 176, 25, brandMark);
  ok &= png(dir, "first_deposit_risk", 11, 11, [](cairo_t* cr) { infoIcon(cr, 11, 0x3F56FE); });
  ok &= png(dir, "first_deposit_service", 11, 11, [](cairo_t* cr) { infoIcon(cr, 11, 0x2FB36B); });
  ok &= png(dir, "first_deposit_avatar", 11, 11, [](cairo_t* cr) { infoIcon(cr, 11, 0xFF9112); });
  ok &= png(dir, "icon_arrive_deposit_cashbonus", 25, 25, [](cairo_t* cr) { rewardIcon(cr, 0xFFB526, 0); });
  ok &= png(dir, "icon_arrive_deposit_cashback", 25, 25, [](cairo_t* cr) { rewardIcon(cr, 0x2FB36B, 1); });
  ok &= png(dir, "icon_arrive_deposit_leverage", 25, 25, [](cairo_t* cr) { rewardIcon(cr, 0x3F56FE, 2); });
  ok &= png(dir, "icon_arrive_deposit_vip", 25, 25, [](cairo_t* cr) { rewardIcon(cr, 0xB06AFF, 3); });
  ok &= png(dir, "icon_arrive_deposit_close", 24, 24, closeCross);
  ok &= png(dir, "icon_open_account_success_bg", 315, 144, [](cairo_t* cr) {
    topBackground(cr, 0xFFE6B8, 0xFFF6E6);
  });
  return ok;
}

}  // namespace artwork
