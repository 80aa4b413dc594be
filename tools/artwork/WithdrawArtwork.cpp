// The withdrawal screens' pictures, drawn at 3x from simple shapes like the rest of the artwork.

#include "WithdrawArtwork.h"
#include "Shapes.h"

namespace artwork {

bool drawWithdrawArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  // A ring in the brand blue around a plus: add a bank card.
  ok &= png(dir, "icon_add", 25, 25, [](cairo_t* cr) {
    pen(cr, 0x4673FB, 1.5);
    strokeCircle(cr, 12.5, 12.5, 11.5);
    cairo_set_line_width(cr, 2);
    plusSign(cr, 12.5, 12.5, 5.5);
    cairo_stroke(cr);
  });
  // A chevron pointing down: the row opens a picker.
  ok &= png(dir, "draw_auth_input_arrow_down", 13, 7, [](cairo_t* cr) {
    pen(cr, 0x999999, 1.5);
    polyline(cr, {{1, 1}, {6.5, 6}, {12, 1}});
    cairo_stroke(cr);
  });
  return ok;
}

}  // namespace artwork
