// The Markets tab's pictures, drawn at 3x from simple shapes like the rest of the artwork: the
// edit, search and settings icons of the navigation bar, the title arrows, the watch stars, the
// drag handle, the fold triangles, the settings screen's tick, arrows and style pictures, and the
// first-run guide's popup, badge, close button and style tiles.

#include "MarketsArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

constexpr unsigned kInk = 0x0F171B, kGrey = 0xB9BEC3, kBrand = 0xFFC400, kRise = 0x00B15F, kFall = 0xF9453F;

void pencil(cairo_t* cr) {
  pen(cr, kInk, 1.6);
  pencilPath(cr);
  cairo_stroke(cr);
}

void magnifier(cairo_t* cr, unsigned colour, double w) {
  const double s = w / 20;
  pen(cr, colour, 1.7 * s);
  strokeCircle(cr, 9 * s, 9 * s, 5.5 * s);
  segment(cr, 13 * s, 13 * s, 17 * s, 17 * s);
  cairo_stroke(cr);
}

void sliders(cairo_t* cr) {
  pen(cr, kInk, 1.6);
  for (int i = 0; i < 3; ++i) {
    const double y = 5 + i * 5;
    segment(cr, 3, y, 17, y);
    cairo_stroke(cr);
    circle(cr, i == 1 ? 13 : 7, y, 2);
    setHex(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    setHex(cr, kInk);
    cairo_stroke(cr);
  }
}

void arrow(cairo_t* cr, bool right) {
  pen(cr, kInk, 1.6);
  const double x0 = right ? 6 : 12, x1 = right ? 12 : 6;
  polyline(cr, {{x0, 14}, {x1, 20}, {x0, 26}});
  cairo_stroke(cr);
}

void star(cairo_t* cr, double w, bool filled) {
  starPath(cr, w / 2, w / 2 + w * 0.04, w * 0.42, w * 0.42 * 0.45);
  if (filled) {
    setHex(cr, kBrand);
    cairo_fill(cr);
    return;
  }
  pen(cr, kGrey, 1.4);
  cairo_stroke(cr);
}

void handle(cairo_t* cr) {
  setHex(cr, kGrey);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, 1, 1 + i * 4, 18, 1.5);
    cairo_fill(cr);
  }
}

void triangle(cairo_t* cr, bool up) {
  setHex(cr, 0x0273E5);
  polygon(cr, {{3, up ? 10.0 : 5.0}, {12, up ? 10.0 : 5.0}, {7.5, up ? 5.0 : 10.0}});
  cairo_fill(cr);
}

void closeDisc(cairo_t* cr, double w, unsigned colour) {
  disc(cr, w / 2, w / 2, w / 2 - 0.5, colour);
  pen(cr, 0xFFFFFF, w / 12);
  const double a = w * 0.32, b = w * 0.68;
  cross(cr, a, a, b, b);
  cairo_stroke(cr);
}

void cornerTick(cairo_t* cr) {
  polygon(cr, {{19, 0}, {19, 13}, {0, 13}});
  setHex(cr, kBrand);
  cairo_fill(cr);
  pen(cr, 0xFFFFFF, 1.3);
  polyline(cr, {{10, 9}, {12.5, 11.5}, {17, 6}});
  cairo_stroke(cr);
}

void priceArrow(cairo_t* cr, bool up) {
  setHex(cr, 0x000000);
  polygon(cr, {{1, up ? 8.0 : 1.0}, {13, up ? 8.0 : 1.0}, {7, up ? 1.0 : 8.0}});
  cairo_fill(cr);
}

// A little quote list in one of the four styles: 0 change, 1 grid, 2 trend, 3 custom.
void stylePicture(cairo_t* cr, double w, double h, int style) {
  fillRoundedRect(cr, 0, 0, w, h, 4, 0xF6F8FA);
  const int rows = style == 1 ? 2 : 3;
  for (int r = 0; r < rows; ++r) {
    const double y = 6 + r * (h - 12) / rows, rh = (h - 12) / rows - 4;
    if (style == 1) {
      for (int c = 0; c < 3; ++c) {
        fillRoundedRect(cr, 6 + c * (w - 12) / 3, y, (w - 12) / 3 - 4, rh, 3, (r + c) % 2 ? kFall : kRise, 0.18);
      }
      continue;
    }
    setHex(cr, kInk, 0.55);
    cairo_rectangle(cr, 8, y + rh / 2 - 2, w * 0.25, 4);
    cairo_fill(cr);
    const unsigned tint = r % 2 ? kFall : kRise;
    if (style == 2) {
      pen(cr, tint, 1.2);
      cairo_move_to(cr, w * 0.4, y + rh * 0.8);
      for (int i = 1; i <= 6; ++i) cairo_line_to(cr, w * 0.4 + i * w * 0.04, y + rh * (i % 2 ? 0.3 : 0.7));
      cairo_stroke(cr);
    }
    roundedRect(cr, w * (style == 3 ? 0.5 : 0.68), y, w * (style == 3 ? 0.2 : 0.24), rh, 2);
    setHex(cr, tint, style == 0 ? 1 : 0.8);
    cairo_fill(cr);
    if (style == 3) {
      fillRoundedRect(cr, w * 0.73, y, w * 0.2, rh, 2, r % 2 ? kRise : kFall, 0.8);
    }
  }
}

void guidePopup(cairo_t* cr, double w, double h) {
  // The pointer under the settings circle, then the card.
  setHex(cr, 0xFFFFFF);
  polygon(cr, {{w - 30, 0}, {w - 22, 8}, {w - 38, 8}});
  cairo_fill(cr);
  roundedRect(cr, 0, 8, w, h - 8, 10);
  cairo_fill(cr);
}

void newBadge(cairo_t* cr) {
  fillRoundedRect(cr, 0, 0, 29, 13, 4, kFall);
  setHex(cr, 0xFFFFFF);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 8);
  cairo_move_to(cr, 5, 9.5);
  cairo_show_text(cr, "NEW");
}

}  // namespace

bool drawMarketsArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_quotation_edit", 20, 20, pencil);
  ok &= png(dir, "icon_quotation_search", 20, 20, [](cairo_t* cr) { magnifier(cr, kInk, 20); });
  ok &= png(dir, "icon_quotation_setting", 20, 20, sliders);
  ok &= png(dir, "icon_search", 16, 16, [](cairo_t* cr) { magnifier(cr, kGrey, 16); });
  ok &= png(dir, "icon_quotation_title_arrow_right", 18, 40, [](cairo_t* cr) { arrow(cr, true); });
  ok &= png(dir, "icon_quotation_title_arrow_left", 18, 40, [](cairo_t* cr) { arrow(cr, false); });
  ok &= png(dir, "icon_add_star", 20, 20, [](cairo_t* cr) { star(cr, 20, false); });
  ok &= png(dir, "icon_minus_star", 20, 20, [](cairo_t* cr) { star(cr, 20, true); });
  ok &= png(dir, "icon_sort", 20, 11, handle);
  ok &= png(dir, "icon_quotation_triangle_down", 15, 15, [](cairo_t* cr) { triangle(cr, false); });
  ok &= png(dir, "icon_quotation_triangle_up", 15, 15, [](cairo_t* cr) { triangle(cr, true); });
  ok &= png(dir, "icon_quotation_close", 16, 16, [](cairo_t* cr) { closeDisc(cr, 16, kGrey); });
  ok &= png(dir, "icon_quotation_setting_selected", 19, 13, cornerTick);
  ok &= png(dir, "icon_quotation_setting_rise", 14, 9, [](cairo_t* cr) { priceArrow(cr, true); });
  ok &= png(dir, "icon_quotation_setting_fall", 14, 9, [](cairo_t* cr) { priceArrow(cr, false); });
  for (int style = 0; style < 4; ++style) {
    const std::string n = std::to_string(style + 1);
    ok &= png(dir, "icon_quotation_setting_style_" + n, 150, 80, [style](cairo_t* cr) { stylePicture(cr, 150, 80, style); });
    ok &= png(dir, "icon_quotation_guide_style_" + n, 132, 58, [style](cairo_t* cr) { stylePicture(cr, 132, 58, style); });
  }
  ok &= png(dir, "icon_quotation_guide_popup", 347, 240, [](cairo_t* cr) { guidePopup(cr, 347, 240); });
  ok &= png(dir, "icon_quotation_guide_new", 29, 13, newBadge);
  ok &= png(dir, "icon_quotation_guide_close", 20, 20, [](cairo_t* cr) { closeDisc(cr, 20, 0xC9CDD2); });
  return ok;
}

}  // namespace artwork
