// The account manager's pictures, drawn from simple shapes like the rest.

#include "AgentArtwork.h"
#include "Shapes.h"

namespace artwork {

bool drawAgentArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = png(dir, "icon_star_empty", 16, 16, [](cairo_t* cr) { star(cr, 16, 0xDCDFE4); });
  ok &= png(dir, "icon_star_fill", 16, 16, [](cairo_t* cr) { star(cr, 16, 0xFFB800); });
  return ok;
}

}  // namespace artwork
