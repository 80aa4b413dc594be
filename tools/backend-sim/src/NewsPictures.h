#pragma once
// The news stories' pictures, "NEWS-<SUBJECT>-<id>.png": the story's subject (a market, a
// currency, a sector) as its scene, with colours, layout and chart of the story's own, so no two
// stories look alike. Any thread.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

// A news story's picture for its headline: "NEWS-<SUBJECT>-<id>.png".
std::string newsPictureName(std::string_view headline, long long id);

// Draws story `id`'s picture of `subject` into the w x h box; false for a subject of no scene.
bool drawNewsPicture(cairo_t* cr, double w, double h, std::string_view subject, long long id);

}  // namespace sim
