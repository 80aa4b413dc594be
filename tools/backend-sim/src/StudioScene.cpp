#include "StudioScene.h"

#include "MarketMotifs.h"
#include "PersonPictures.h"
#include "PictureText.h"
#include "artwork/Shapes.h"

#include <cmath>
#include <string>
#include <string_view>

namespace sim {

namespace studio {

using namespace pictures;

// The colour `v` with its channels scaled by k (below 1 darker, above lighter).
unsigned shaded(unsigned v, double k) {
  auto channel = [k](unsigned c) {
    const double scaled = k <= 1 ? c * k : c + (255 - c) * (k - 1);
    return unsigned(std::lround(std::fmin(255.0, std::fmax(0.0, scaled))));
  };
  return channel(v >> 16 & 255) << 16 | channel(v >> 8 & 255) << 8 | channel(v & 255);
}

void prop(cairo_t* cr, double x, double y, double s, const LiveShow& show) {
  const std::string_view motif = show.motif;
  if (motif == "GOLD") goldStack(cr, x - s * 0.2, y + s * 0.55, s * 0.6);
  else if (motif == "SILVER") goldStack(cr, x - s * 0.2, y + s * 0.55, s * 0.6, true);
  else if (motif == "OIL") {
    oilBarrel(cr, x, y + s * 0.1, s * 0.8);
    oilBarrel(cr, x + s * 0.5, y + s * 0.3, s * 0.6);
  } else if (motif == "GAS") flame(cr, x + s * 0.15, y, s * 0.85);
  else if (motif == "BANK") bank(cr, x, y + s * 0.1, s * 0.9);
  else if (motif == "CHIP") chip(cr, x + s * 0.1, y + s * 0.15, s * 0.7);
  else if (motif == "COIN") {
    coin(cr, x + s * 0.35, y + s * 0.45, s * 0.38, show.glyph);
    coin(cr, x + s * 0.85, y + s * 0.7, s * 0.22, "$");
  } else if (motif == "TARGET") target(cr, x + s * 0.45, y + s * 0.5, s * 0.4);
}

// The backdrop, the screen with the line up to `upTo`, the prop, the host and the desk.
void studio(cairo_t* cr, double w, double h, const LiveShow& show, double upTo) {
  gradient(cr, w, h, shaded(show.screen, 0.45), shaded(show.accent, 0.35));
  // Soft studio lights.
  for (int i = 0; i < 3; ++i) artwork::disc(cr, w * (0.2 + i * 0.3), h * 0.05, h * 0.18, 0xFFFFFF, 0.05);
  // Every other record's studio is turned round: the screen on the left, the host on the right.
  const bool turned = show.id % 2 == 0;
  const double sx = turned ? w * 0.04 : w * 0.34, sy = h * 0.08, sw = w * 0.62, sh = h * 0.64;
  artwork::roundedRect(cr, sx - 3, sy - 3, sw + 6, sh + 6, h * 0.035);
  rgb(cr, 0x0A0F18);
  cairo_fill(cr);
  artwork::roundedRect(cr, sx, sy, sw, sh, h * 0.03);
  rgb(cr, show.screen);
  cairo_fill(cr);
  rgb(cr, 0xFFFFFF, 0.07);
  cairo_set_line_width(cr, 1);
  for (int i = 1; i < 4; ++i) artwork::segment(cr, sx, sy + sh * i / 4, sx + sw, sy + sh * i / 4);
  for (int i = 1; i < 6; ++i) artwork::segment(cr, sx + sw * i / 6, sy, sx + sw * i / 6, sy + sh);
  cairo_stroke(cr);
  const std::uint32_t seed = pictureSeed(show.title);
  const double cx = sx + sw * 0.05, cy = sy + sh * 0.22, cw = sw * 0.9, ch = sh * 0.7;
  const bool candleShow = std::string_view(show.motif) == "CANDLES";
  if (candleShow || show.id % 3 == 0) candles(cr, cx, cy, cw, ch, seed, show.trend, candleShow ? 0.55 : 0.25);
  priceLine(cr, cx, cy, cw, ch, seed, show.trend, upTo, show.accent);
  // The market's name and which way it runs, at the screen's top left.
  const double size = sh * 0.09;
  const double named = text(cr, show.symbol, sx + sw * 0.05, sy + sh * 0.14, size, 0xFFFFFF);
  // The arrow follows the line as far as it has run, so the two never disagree.
  const bool up = walkAt(seed, show.trend, upTo) >= walkAt(seed, show.trend, 0);
  const double ax = sx + sw * 0.05 + named + size * 0.5, ay = sy + sh * 0.14 - size * 0.36;
  artwork::polygon(cr, up ? std::initializer_list<artwork::Point>{{ax, ay + size * 0.35}, {ax + size * 0.7, ay + size * 0.35},
                                                                  {ax + size * 0.35, ay - size * 0.3}}
                          : std::initializer_list<artwork::Point>{{ax, ay - size * 0.3}, {ax + size * 0.7, ay - size * 0.3},
                                                                  {ax + size * 0.35, ay + size * 0.35}});
  rgb(cr, up ? 0x2ECC71 : 0xFF5A5F);
  cairo_fill(cr);
  if (std::string_view(show.motif) != "CANDLES") prop(cr, sx + sw * 0.7, sy + sh * 0.5, sh * 0.42, show);
  // The host before the screen, then the desk.
  cairo_save(cr);
  cairo_translate(cr, turned ? w * 0.98 - h * 0.82 : w * 0.02, h * 0.18);
  drawPerson(cr, h * 0.82, h * 0.82, pictureSeed(show.host), false);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, h * 0.84, w, h * 0.16);
  rgb(cr, shaded(show.screen, 0.55));
  cairo_fill(cr);
  rgb(cr, show.accent);
  cairo_rectangle(cr, 0, h * 0.84, w, h * 0.012);
  cairo_fill(cr);
}

// The title strip across the foot: a red mark while on air, the title and the host.
void strip(cairo_t* cr, double w, double h, const LiveShow& show) {
  const double top = h * 0.8, band = h * 0.2;
  rgb(cr, 0x0B1220, 0.88);
  cairo_rectangle(cr, 0, top, w, band);
  cairo_fill(cr);
  rgb(cr, show.accent);
  cairo_rectangle(cr, 0, top, w * 0.012, band);
  cairo_fill(cr);
  double x = w * 0.035;
  const double size = band * 0.3;
  if (show.state == ShowState::OnAir) {
    const std::string mark = "LIVE";
    const double markWidth = textWidth(cr, mark, size * 0.8) + size * 0.8;
    artwork::roundedRect(cr, x, top + band * 0.18, markWidth, size * 1.25, size * 0.2);
    rgb(cr, 0xE53935);
    cairo_fill(cr);
    text(cr, mark, x + size * 0.4, top + band * 0.18 + size * 0.95, size * 0.8, 0xFFFFFF);
    x += markWidth + size * 0.5;
  }
  std::string title = show.title;
  if (title.rfind("Live now: ", 0) == 0) {
    title = title.substr(10);
    title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
  }
  const double room = w - x - w * 0.035;
  text(cr, title, x, top + band * 0.45, fitted(cr, title, size, room), 0xFFFFFF);
  text(cr, show.host, w * 0.035, top + band * 0.82, size * 0.75, shaded(show.accent, 1.3), false);
}

}  // namespace studio

void drawStudioCover(cairo_t* cr, double w, double h, const LiveShow& show) { studio::studio(cr, w, h, show, 1); }

void drawBroadcastFrame(cairo_t* cr, double w, double h, const LiveShow& show, double progress) {
  // The day's line runs on from a third of the screen to its end while the clip plays.
  studio::studio(cr, w, h, show, 0.35 + 0.65 * progress);
  studio::strip(cr, w, h, show);
}

}  // namespace sim
