#pragma once
// Colour fills and text for the demo world's drawn pictures and the build's broadcast frames:
// text goes through Pango, which falls back to a font of the script (CJK, Thai, Devanagari) and
// shapes it, as the plain Cairo text calls do not. Stateless; any thread.

#include <cairo.h>

#include <string>

namespace sim::pictures {

// Sets the source to a 0xRRGGBB colour.
void rgb(cairo_t* cr, unsigned v, double alpha = 1);

// Fills the w x h box from its top left corner to its bottom right with a blend of two colours.
void gradient(cairo_t* cr, double w, double h, unsigned from, unsigned to);

double textWidth(cairo_t* cr, const std::string& t, double size, bool bold = true);

// `t` with its left edge at x and its baseline at y; returns its width.
double text(cairo_t* cr, const std::string& t, double x, double y, double size, unsigned colour, bool bold = true);

// The largest size up to `size` at which `t` is at most `width` wide.
double fitted(cairo_t* cr, const std::string& t, double size, double width);

// A rounded pill holding `label`, its left edge at x and its top at y.
void pill(cairo_t* cr, const std::string& label, double x, double y, double size, unsigned fill, unsigned ink);

}  // namespace sim::pictures
