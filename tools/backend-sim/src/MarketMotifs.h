#pragma once
// The market things the demo world's pictures are made of (candles, a price line, gold bars,
// coins, an oil barrel, a bank, a chip, a flame, a target), each drawn into the box it is given.
// Stateless; any thread.

#include <cairo.h>

#include <cstdint>
#include <string>

namespace sim::pictures {

// Faint candles rising or falling across the box, as the backdrop of market pictures.
void candles(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, double trend, double alpha,
             unsigned up = 0x2ECC71, unsigned down = 0xFF5A5F);

// The price a seeded walk with `trend` reaches at `at` (0 to 1) of its way, between 0.1 and 0.9:
// the same walk for the same seed, so a line drawn in parts meets the line drawn whole.
double walkAt(std::uint32_t seed, double trend, double at);

// The walk as a line across the box up to `upTo` (0 to 1), with a soft area under it and a dot at
// its head.
void priceLine(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, double trend, double upTo,
               unsigned colour);

// A bar of gold (or of silver) `s` wide, its top left at (x, y).
void goldBar(cairo_t* cr, double x, double y, double s, bool silver = false);
// Three bars stacked, `s` wide each, the lower pair's top left at (x, y).
void goldStack(cairo_t* cr, double x, double y, double s, bool silver = false);
// A coin of radius r with `glyph` ("$", "€", "¥", "₿") on its face.
void coin(cairo_t* cr, double cx, double cy, double r, const std::string& glyph = "$", unsigned face = 0xFFD54F,
          unsigned rim = 0xF5B700, unsigned ink = 0xB07C04);
void oilBarrel(cairo_t* cr, double x, double y, double s);
void bank(cairo_t* cr, double x, double y, double s);
void chip(cairo_t* cr, double x, double y, double s);
void flame(cairo_t* cr, double x, double y, double s);
void target(cairo_t* cr, double cx, double cy, double r);

}  // namespace sim::pictures
