#pragma once
// Glyphs of the shortcut menus and the ways of paying, drawn into a 96 x 96 picture.

#include <cairo.h>

#include <string_view>

namespace sim {

// A colour of the drawn pictures, each channel 0 to 1.
struct Rgb {
  double r, g, b;
};

// Draws `name` of `kind` ("ICON" a menu code such as "DEPOSIT", "PAY" a way of paying such as
// "CARD"); false, drawing nothing, for a name without a glyph.
bool drawIconPicture(cairo_t* cr, std::string_view kind, std::string_view name);

}  // namespace sim
