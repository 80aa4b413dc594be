// The account manager's pictures, drawn from simple shapes like the rest.

#include "AgentArtwork.h"
#include "Shapes.h"

namespace artwork {

bool drawAgentArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = png(dir, "icon_star_empty", 16, 16, [](cairo_t* cr) { star(cr, 16, 0xDCDFE4); });
  ok &= png(dir, "icon_star_fill", 16, 16, [](cairo_t* cr) { star(cr, 16, 0xFFB800); });
  // The manager screen's chat icon: a white speech bubble on a blue disc with a soft ring.
  ok &= png(dir, "icon_chat_in_agent", 50, 50, [](cairo_t* cr) {
    disc(cr, 25, 25, 25, 0x4B6BFF, 0.18);
    disc(cr, 25, 25, 20, 0x4B6BFF);
    fillRoundedRect(cr, 14, 15, 22, 15, 5, 0xFFFFFF);
    polygon(cr, {{18, 29}, {17, 35}, {24, 29}});
    cairo_fill(cr);
    setHex(cr, 0x4B6BFF);
    for (double x : {19.5, 25.0, 30.5}) {
      circle(cr, x, 22.5, 1.6);
      cairo_fill(cr);
    }
  });
  return ok;
}

}  // namespace artwork
