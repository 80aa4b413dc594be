#pragma once
// People's faces for the demo world's photos: head and shoulders whose skin, hair, clothes,
// glasses and backdrop follow from one seed, so a person keeps one face. Any thread.

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace sim {

// A stable seed of a text (the person's name), the same on every run.
std::uint32_t pictureSeed(std::string_view text);

// A person filling the `w` x `h` box from the chest up; with `backdrop` the box is painted first.
void drawPerson(cairo_t* cr, double w, double h, std::uint32_t seed, bool backdrop = true);

}  // namespace sim
