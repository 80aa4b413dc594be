// Draws the UI kit's own artwork into the resource folder: the page-state pictures, the loading
// animation, the HUD check mark, the back buttons, the need-help icon, the small icons of the
// popups, sheets, toast and sort button, the share screens' save icon, the quote rows' closed mark, the shares filter, the
// pictures of the sign-in pages and the safe-service banner's shield and arrow. Every picture is
// drawn at 3x from simple shapes, so the files can be made
// again at any time:
//   vuvuz-artwork <resource folder>

#include "LiveArtwork.h"
#include "AccountArtwork.h"
#include "AccountOpeningArtwork.h"
#include "ChartArtwork.h"
#include "FolderArtwork.h"
#include "GroupArtwork.h"
#include "GuideArtwork.h"
#include "FollowArtwork.h"
#include "LeaderboardArtwork.h"
#include "IdentityArtwork.h"
#include "MarketsArtwork.h"
#include "SymbolDetailArtwork.h"
#include "PriceAlertArtwork.h"
#include "MoversArtwork.h"
#include "CalendarArtwork.h"
#include "AgentArtwork.h"
#include "ShareArtwork.h"
#include "PositionArtwork.h"
#include "MeArtwork.h"
#include "RewardArtwork.h"
#include "SettingArtwork.h"
#include "SmallIconArtwork.h"
#include "PromotionArtwork.h"
#include "TopupArtwork.h"
#include "TradeArtwork.h"
#include "TradeGuideArtwork.h"
#include "WithdrawArtwork.h"
#include "PayeeArtwork.h"
#include "ChatArtwork.h"
#include "ExpressionArtwork.h"
#include "GifWriter.h"
#include "Shapes.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kScale = 3;
constexpr double kPi = 3.14159265358979323846;

using artwork::Colour;
Colour hex(unsigned v) { return artwork::colourOf(v); }

const Colour kInk = hex(0x0F171B);     // titles
const Colour kLine = hex(0xB9BEC3);    // outlines of the pictures
const Colour kFill = hex(0xF1F3F5);    // soft shapes
const Colour kGround = hex(0xE9ECEF);  // shadows
const Colour kBrand = hex(0xFFE05D);   // the main colour
const Colour kWhite = {1, 1, 1};

void set(cairo_t* cr, Colour c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

using artwork::roundedRect;

// Draws one picture of `w` x `h` points and writes it as "<name>@3x.png".
bool png(const std::string& dir, const std::string& name, double w, double h,
         const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::lround(w * kScale)), int(std::lround(h * kScale)));
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, kScale, kScale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  draw(cr);
  cairo_destroy(cr);
  const std::string path = dir + "/" + name + "@3x.png";
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

// The shadow every page-state picture stands on.
void ground(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  artwork::circle(cr, 0, 0, 1);
  cairo_restore(cr);
  set(cr, kGround);
  cairo_fill(cr);
}

void backdrop(cairo_t* cr) {
  artwork::circle(cr, 61.5, 60, 52);
  set(cr, kFill);
  cairo_fill(cr);
  ground(cr, 61.5, 118, 44, 6);
}

// An open, empty tray.
void noData(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  // The back of the tray and its mouth.
  artwork::polyline(cr, {{30, 72}, {42, 44}, {81, 44}, {93, 72}});
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // The front, with the dip in its top edge.
  cairo_move_to(cr, 30, 72);
  cairo_line_to(cr, 50, 72);
  cairo_curve_to(cr, 52, 80, 71, 80, 73, 72);
  cairo_line_to(cr, 93, 72);
  cairo_line_to(cr, 93, 100);
  cairo_line_to(cr, 30, 100);
  cairo_close_path(cr);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // Sparkles of the brand colour.
  set(cr, kBrand);
  artwork::circle(cr, 96, 34, 4);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.5);
  artwork::plusSign(cr, 24, 35, 5);
  cairo_stroke(cr);
}

// A cloud with the signal struck through.
void noSignal(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 92);
  cairo_arc(cr, 38, 80, 12, kPi / 2 + 0.2, 3 * kPi / 2);
  cairo_arc(cr, 58, 62, 20, kPi + 0.35, 2 * kPi - 0.25);
  cairo_arc(cr, 84, 80, 12, 3 * kPi / 2 - 0.3, kPi / 2);
  cairo_close_path(cr);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // Signal arcs.
  cairo_set_line_width(cr, 3);
  for (double r : {6.0, 12.0, 18.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 61, 88, r, kPi + 0.7, 2 * kPi - 0.7);
  }
  set(cr, kLine);
  cairo_stroke(cr);
  artwork::circle(cr, 61, 88, 2.5);
  cairo_fill(cr);
  // The stroke through it.
  cairo_set_line_width(cr, 4);
  artwork::segment(cr, 44, 58, 80, 98);
  set(cr, kBrand);
  cairo_stroke(cr);
}

// A speech bubble with nothing said.
void noMessage(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  roundedRect(cr, 28, 42, 67, 46, 10);
  artwork::polyline(cr, {{44, 88}, {40, 100}, {56, 88}});
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    artwork::circle(cr, 47 + i * 14.5, 65, 4);
    if (i == 1) set(cr, kBrand);
    else set(cr, kLine);
    cairo_fill(cr);
  }
}

// A sheet with a flat chart: no trades yet.
void noTrade(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  roundedRect(cr, 34, 30, 55, 72, 6);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // Candles.
  const double xs[] = {46, 58, 70}, tops[] = {54, 46, 58}, bodies[] = {14, 20, 10};
  for (int i = 0; i < 3; ++i) {
    cairo_set_line_width(cr, 1.5);
    set(cr, kLine);
    artwork::segment(cr, xs[i], tops[i] - 5, xs[i], tops[i] + bodies[i] + 5);
    cairo_stroke(cr);
    cairo_rectangle(cr, xs[i] - 3.5, tops[i], 7, bodies[i]);
    if (i == 1) set(cr, kBrand);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 2.5);
  set(cr, kLine);
  artwork::segment(cr, 42, 90, 81, 90);
  cairo_stroke(cr);
}

// White check mark; the HUD draws it as a template, tinted.
void checkMark(cairo_t* cr) {
  cairo_set_line_width(cr, 3.5);
  set(cr, kWhite);
  artwork::polyline(cr, {{7, 19.5}, {15, 27.5}, {30, 10.5}});
  cairo_stroke(cr);
}

void backChevron(cairo_t* cr) {
  cairo_set_line_width(cr, 2.2);
  set(cr, kInk);
  artwork::polyline(cr, {{15, 5}, {8, 12}, {15, 19}});
  cairo_stroke(cr);
}

void backArrow(cairo_t* cr) {
  cairo_set_line_width(cr, 1.6);
  set(cr, kInk);
  artwork::polyline(cr, {{11, 6}, {5, 12}, {11, 18}});
  artwork::segment(cr, 5, 12, 20, 12);
  cairo_stroke(cr);
}

// The two strokes of an X over the square from (lo, lo) to (hi, hi).
void strokeCross(cairo_t* cr, double lo, double hi) {
  artwork::cross(cr, lo, lo, hi, hi);
  cairo_stroke(cr);
}

// A plain cross: the close button of sheets (the version popup tints it white).
void closeCross(cairo_t* cr) {
  cairo_set_line_width(cr, 1.8);
  set(cr, kInk);
  strokeCross(cr, 6.5, 17.5);
}

// The clear button inside a text field: a grey disc with a white cross.
void clearDisc(cairo_t* cr) {
  artwork::circle(cr, 9, 9, 8);
  set(cr, kLine);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.6);
  set(cr, kWhite);
  strokeCross(cr, 6, 12);
}

// The success toast's mark: an ink tick on a brand-coloured disc.
void successDisc(cairo_t* cr) {
  artwork::circle(cr, 11, 11, 11);
  set(cr, kBrand);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.2);
  set(cr, kInk);
  artwork::polyline(cr, {{6.5, 11.5}, {9.8, 14.8}, {15.8, 8}});
  cairo_stroke(cr);
}

// The chosen row of a single-choice sheet, in the main colour like its title.
void choiceTick(cairo_t* cr) {
  cairo_set_line_width(cr, 2);
  set(cr, kBrand);
  artwork::polyline(cr, {{2.5, 8.5}, {6.5, 12.5}, {13.5, 4}});
  cairo_stroke(cr);
}

// Sort arrows, one up and one down; `lit` 1 or 2 paints that one in the main colour.
void sortArrows(cairo_t* cr, int lit) {
  auto triangle = [cr](double tipY, double baseY, bool on) {
    artwork::polygon(cr, {{4, tipY}, {7.5, baseY}, {0.5, baseY}});
    set(cr, on ? kBrand : kLine);
    cairo_fill(cr);
  };
  triangle(1, 5, lit == 1);
  triangle(11, 7, lit == 2);
}

// The market-closed mark of the quote rows: a grey crescent moon.
void closedMoon(cairo_t* cr) {
  set(cr, kLine);
  artwork::circle(cr, 6, 6, 5.5);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 8.5, 4, 4.5, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The industry filter of the shares header: a funnel, outlined grey or filled in the main colour.
void funnel(cairo_t* cr, bool chosen) {
  artwork::polygon(cr, {{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 13.5}, {6.5, 12}, {6.5, 8.5}});
  set(cr, chosen ? kBrand : kLine);
  if (chosen) {
    cairo_fill(cr);
  } else {
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

// A headset, drawn in black: the button tints it.
void headset(cairo_t* cr) {
  set(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  artwork::headsetWithArm(cr, {{8, 8.5}, 5.5, 1.5, 11, 8, 3.5, 5.5, 1.2}, {{12.75, 13.5}, {12.75, 15}, {11, 15.2}, {9, 15.2}},
                          1.2);
}

// One frame of a palette animation: each pixel of the 3x surface as the index `index` gives it.
std::vector<uint8_t> indexedFrame(cairo_surface_t* s, int px, const std::function<uint8_t(uint32_t argb)>& index) {
  cairo_surface_flush(s);
  std::vector<uint8_t> frame(size_t(px) * px, 0);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < px; ++y)
    for (int x = 0; x < px; ++x) frame[size_t(y) * px + x] = index(reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x]);
  return frame;
}

bool writeAnimation(const std::string& dir, const std::string& name, const artwork::GifAnimation& gif) {
  const std::string path = dir + "/" + name + ".gif";
  if (artwork::writeGif(path, gif)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

// Eight dots round a ring, the brightest one stepping on each frame. The frames sit on a
// transparent ground; edge pixels are blended towards white, the usual page colour.
// Sign-in pictures --------------------------------------------------------------------------

// An eye, open or struck through: the password row's show/hide toggle.
void eye(cairo_t* cr, bool open) {
  set(cr, kLine);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 2, 10);
  cairo_curve_to(cr, 6, 4, 14, 4, 18, 10);
  cairo_curve_to(cr, 14, 16, 6, 16, 2, 10);
  cairo_stroke(cr);
  artwork::circle(cr, 10, 10, 2.6);
  cairo_fill(cr);
  if (!open) {
    artwork::segment(cr, 3.5, 16.5, 16.5, 3.5);
    cairo_stroke(cr);
  }
}

// The small triangle after the calling code.
void downTriangle(cairo_t* cr) {
  set(cr, kInk);
  artwork::polygon(cr, {{0, 0.5}, {7, 0.5}, {3.5, 4.5}});
  cairo_fill(cr);
}

// The invitation check box, empty or ticked in the main colour.
void checkBox(cairo_t* cr, bool ticked) {
  roundedRect(cr, 0.75, 0.75, 12.5, 12.5, 2.5);
  if (ticked) {
    set(cr, kBrand);
    cairo_fill(cr);
    set(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    artwork::polyline(cr, {{3.5, 7.2}, {6, 9.6}, {10.5, 4.4}});
    cairo_stroke(cr);
    return;
  }
  set(cr, kLine);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A magnifier, drawn in black: the search field tints it.
void magnifier(cairo_t* cr) {
  set(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  artwork::strokeCircle(cr, 6, 6, 4.5);
  artwork::segment(cr, 9.4, 9.4, 13, 13);
  cairo_stroke(cr);
}

// A wide band from the main colour into white, with two soft circles: the log-in header.
void loginHeader(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 160);
  cairo_pattern_add_color_stop_rgba(g, 0, kBrand.r, kBrand.g, kBrand.b, 0.55);
  // White well above the foot: the header is cut to the screen's shape, and its foot must meet the
  // white page without an edge.
  cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, 375, 160);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, kWhite, 0.35);
  artwork::circle(cr, 320, 30, 70);
  cairo_fill(cr);
  artwork::circle(cr, 250, 78, 30);
  cairo_fill(cr);
}

// A dark ink band with two faint rings: the logged-out Me tab's header.
void unloginHeader(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 375, 240);
  artwork::fillLinear(cr, 0, 0, 375, 240, {0.10, 0.15, 0.20}, {0.20, 0.27, 0.34});
  // The title and its line of text run the whole width: anything bright behind them would cross
  // the words, so the rings stay faint.
  cairo_set_line_width(cr, 1.5);
  set(cr, kBrand, 0.10);
  artwork::strokeCircle(cr, 360, 200, 120);
  set(cr, kBrand, 0.06);
  artwork::strokeCircle(cr, 360, 200, 170);
}

// A white gear: the settings button of the logged-out Me tab.
void gear(cairo_t* cr) {
  set(cr, kWhite);
  cairo_set_line_width(cr, 2.4);
  artwork::gearTeeth(cr, 9, 9, 5, 8);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.8);
  artwork::strokeCircle(cr, 9, 9, 5);
  artwork::circle(cr, 9, 9, 2);
  cairo_fill(cr);
}

// The five selling points: a brand disc with a small ink mark each.
void sellingPoint(cairo_t* cr, int which) {
  artwork::circle(cr, 11, 11, 11);
  set(cr, kBrand);
  cairo_fill(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  switch (which) {
    case 1:  // markets: bars
      for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 6 + i * 3.6, 14 - i * 2.5, 2.4, 3 + i * 2.5);
      cairo_fill(cr);
      break;
    case 2:  // demo money: a coin
      artwork::strokeCircle(cr, 11, 11, 5);
      artwork::segment(cr, 11, 8, 11, 14);
      cairo_stroke(cr);
      break;
    case 3:  // live prices: a rising line
      artwork::polyline(cr, {{5.5, 14.5}, {9, 11}, {12, 13}, {16.5, 7.5}});
      cairo_stroke(cr);
      break;
    case 4:  // copy trading: two heads
      artwork::circle(cr, 8.5, 9, 2.2);
      artwork::circle(cr, 14, 9, 2.2);
      cairo_fill(cr);
      artwork::curve(cr, 5, 16, 6, 12.5, 11, 12.5, 12, 16);
      artwork::curve(cr, 10.5, 16, 11.5, 12.5, 16.5, 12.5, 17.5, 16);
      cairo_stroke(cr);
      break;
    default:  // support: a clock
      artwork::circle(cr, 11, 11, 5.5);
      artwork::polyline(cr, {{11, 8}, {11, 11}, {13.5, 12.5}});
      cairo_stroke(cr);
  }
}

// The floating tab's feedback (a speech bubble) and service (a headset) icons.
void feedbackBubble(cairo_t* cr) {
  set(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  roundedRect(cr, 3, 4, 18, 13, 3);
  cairo_stroke(cr);
  artwork::polyline(cr, {{8, 17}, {7, 21}, {12, 17}});
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) artwork::circle(cr, 8 + i * 4, 10.5, 1);
  cairo_fill(cr);
}

void serviceHeadset(cairo_t* cr) {
  cairo_scale(cr, 1.5, 1.5);
  headset(cr);
}

bool signInArtwork(const std::string& dir) {
  bool ok = true;
  ok &= png(dir, "icon_clear", 18, 18, clearDisc);
  ok &= png(dir, "zud_icon_unvisable", 20, 20, [](cairo_t* cr) { eye(cr, false); });
  ok &= png(dir, "zud_icon_visable", 20, 20, [](cairo_t* cr) { eye(cr, true); });
  ok &= png(dir, "zud_region_triangle", 7, 5, downTriangle);
  ok &= png(dir, "icon_login_invitation_normal", 14, 14, [](cairo_t* cr) { checkBox(cr, false); });
  ok &= png(dir, "icon_login_invitation_selected", 14, 14, [](cairo_t* cr) { checkBox(cr, true); });
  ok &= png(dir, "icon_search_1", 14, 14, magnifier);
  ok &= png(dir, "icon_login_header_bg", 375, 160, loginHeader);
  ok &= png(dir, "icon_trade_unlogin_bg", 375, 240, unloginHeader);
  ok &= png(dir, "icon_setting_white", 18, 18, gear);
  for (int i = 1; i <= 5; ++i)
    ok &= png(dir, "icon_trade_unlogin_item_" + std::to_string(i), 22, 22, [i](cairo_t* cr) { sellingPoint(cr, i); });
  ok &= png(dir, "icon_unlogin_feedback", 24, 24, feedbackBubble);
  ok &= png(dir, "icon_unlogin_service", 24, 24, serviceHeadset);
  return ok;
}

// The safe-service banner's shield: a blue shield with a white tick inside a pale ring, drawn to
// sit over the left end of the banner's gradient pill.
void shieldOutline(cairo_t* cr, double grow) {
  const double top = 8 - grow, side = 14 - grow, bottom = 41 + grow, width = 20 + 2 * grow;
  cairo_move_to(cr, 24, top);
  cairo_curve_to(cr, 28, top + 2, 32, top + 3, side + width, top + 3.5);
  cairo_curve_to(cr, side + width, 25, side + width - 2, 34, 24, bottom);
  cairo_curve_to(cr, side + 2, 34, side, 25, side, top + 3.5);
  cairo_curve_to(cr, 16, top + 3, 20, top + 2, 24, top);
  cairo_close_path(cr);
}

void safeShield(cairo_t* cr) {
  shieldOutline(cr, 3);
  set(cr, hex(0xC8D4FF), 0.6);
  cairo_fill(cr);
  shieldOutline(cr, 0);
  artwork::fillLinear(cr, 0, 8, 0, 41, artwork::colourOf(0x3B4CFF), artwork::colourOf(0x5A86FF));
  cairo_set_line_width(cr, 3);
  set(cr, kWhite);
  artwork::polyline(cr, {{18, 24}, {22.5, 28.5}, {30.5, 19.5}});
  cairo_stroke(cr);
}

// The banner's arrow, a chevron the view tints white.
void safeArrow(cairo_t* cr) {
  cairo_set_line_width(cr, 1.4);
  set(cr, kInk);
  artwork::polyline(cr, {{1, 1}, {4.5, 5}, {1, 9}});
  cairo_stroke(cr);
}

bool loadingGif(const std::string& dir) {
  constexpr double kSide = 60;
  constexpr int kDots = 8;
  const int px = int(kSide * kScale);
  artwork::GifAnimation gif;
  gif.width = gif.height = px;
  gif.transparentIndex = 0;
  gif.delayCentiseconds = 12;
  // Index 1..255: white to ink.
  for (int i = 1; i < 256; ++i) {
    const double t = (i - 1) / 254.0;
    auto mix = [t](double c) { return uint8_t(std::lround(255 * (1 - t + t * c))); };
    gif.palette[i] = {mix(kInk.r), mix(kInk.g), mix(kInk.b)};
  }
  for (int f = 0; f < kDots; ++f) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, kScale, kScale);
    for (int d = 0; d < kDots; ++d) {
      const double angle = 2 * kPi * d / kDots - kPi / 2;
      const int age = (f - d + kDots) % kDots;
      cairo_arc(cr, kSide / 2 + 13 * std::cos(angle), kSide / 2 + 13 * std::sin(angle), 3.2 - 0.15 * age, 0,
                2 * kPi);
      set(cr, kInk, 1.0 - 0.1 * age);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    gif.frames.push_back(indexedFrame(s, px, [](uint32_t v) {
      const double a = (v >> 24) / 255.0;
      return a < 0.1 ? uint8_t(0) : uint8_t(1 + std::lround(254 * a));
    }));
    cairo_surface_destroy(s);
  }
  return writeAnimation(dir, "loading", gif);
}


// Home tab ----------------------------------------------------------------------------------

const Colour kRise = hex(0x1DB67C);
const Colour kRed = hex(0xF04B4B);

void chevronRight(cairo_t* cr, double w, double h, Colour c, double lineWidth) {
  artwork::polyline(cr, {{w * 0.38, h * 0.22}, {w * 0.64, h * 0.5}, {w * 0.38, h * 0.78}});
  cairo_set_line_width(cr, lineWidth);
  set(cr, c);
  cairo_stroke(cr);
}

// The word mark: a brand-coloured disc with a "v" and the name beside it.
void homeLogo(cairo_t* cr) {
  artwork::circle(cr, 10, 10, 9);
  set(cr, kBrand);
  cairo_fill(cr);
  artwork::polyline(cr, {{6, 6.5}, {10, 14}, {14, 6.5}});
  cairo_set_line_width(cr, 2);
  set(cr, kInk);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 15);
  cairo_move_to(cr, 24, 15.5);
  cairo_show_text(cr, "vuvuz");
}

// The profit plaza's header picture: rising bars with an arrow over a stack of gold coins.
void profitPlaza(cairo_t* cr) {
  const double bars[][2] = {{10, 22}, {26, 34}, {42, 46}};
  for (const auto& b : bars) {
    roundedRect(cr, b[0], 66 - b[1], 12, b[1], 2);
    set(cr, kWhite, 0.85);
    cairo_fill(cr);
  }
  artwork::polyline(cr, {{8, 36}, {30, 24}, {40, 30}, {60, 12}});
  cairo_set_line_width(cr, 3);
  set(cr, kBrand);
  cairo_stroke(cr);
  artwork::polygon(cr, {{64, 8}, {53, 10}, {62, 19}});
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 84, 60 - i * 7);
    cairo_scale(cr, 1, 0.4);
    artwork::circle(cr, 0, 0, 16);
    cairo_restore(cr);
    set(cr, hex(0xE0B43A));
    cairo_fill_preserve(cr);
    set(cr, kBrand);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// A red packet: an envelope with a gold seal.
void redPacket(cairo_t* cr) {
  roundedRect(cr, 3.5, 1.5, 13, 17, 2);
  set(cr, kRed);
  cairo_fill(cr);
  artwork::curve(cr, 3.5, 6, 7, 9, 13, 9, 16.5, 6);
  cairo_set_line_width(cr, 1.2);
  set(cr, hex(0xC73636));
  cairo_stroke(cr);
  artwork::circle(cr, 10, 8.2, 2.2);
  set(cr, kBrand);
  cairo_fill(cr);
}

// A speech bubble with three dots.
void messageBubble(cairo_t* cr) {
  roundedRect(cr, 2, 3, 16, 12, 4);
  artwork::polyline(cr, {{6, 15}, {5, 18.5}, {10, 15}});
  cairo_set_line_width(cr, 1.6);
  set(cr, kInk);
  cairo_stroke(cr);
  for (double x : {6.5, 10.0, 13.5}) {
    artwork::circle(cr, x, 9, 1.1);
    cairo_fill(cr);
  }
}

// A loudspeaker for the notice line.
void noticeSpeaker(cairo_t* cr) {
  artwork::polygon(cr, {{2, 5.5}, {5, 5.5}, {9, 2.5}, {9, 12.5}, {5, 9.5}, {2, 9.5}});
  set(cr, hex(0xFF9F1C));
  cairo_fill(cr);
  cairo_arc(cr, 9, 7.5, 3.5, -0.9, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A grey disc with a white cross, under the promotional picture.
void homeClose(cairo_t* cr) {
  artwork::circle(cr, 22, 22, 14);
  set(cr, kWhite, 0.25);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  set(cr, kWhite);
  cairo_stroke(cr);
  artwork::cross(cr, 17, 17, 27, 27);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Frames drawn with cairo at 3x, each pixel mapped to the nearest of a few palette colours.
bool paletteGif(const std::string& dir, const std::string& name, double side, int frames,
                const std::vector<Colour>& colours, const std::function<void(cairo_t*, int)>& draw) {
  const int px = int(side * kScale);
  artwork::GifAnimation gif;
  gif.width = gif.height = px;
  gif.transparentIndex = 0;
  gif.delayCentiseconds = 10;
  for (size_t i = 0; i < colours.size() && i < 255; ++i)
    gif.palette[i + 1] = {uint8_t(std::lround(255 * colours[i].r)), uint8_t(std::lround(255 * colours[i].g)),
                          uint8_t(std::lround(255 * colours[i].b))};
  for (int f = 0; f < frames; ++f) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, kScale, kScale);
    draw(cr, f);
    cairo_destroy(cr);
    gif.frames.push_back(indexedFrame(s, px, [&colours](uint32_t v) {
      const double a = (v >> 24) / 255.0;
      if (a < 0.5) return uint8_t(0);
      const double r = (v >> 16 & 255) / 255.0 / a, g = (v >> 8 & 255) / 255.0 / a, b = (v & 255) / 255.0 / a;
      size_t best = 0;
      double bestDistance = 1e9;
      for (size_t i = 0; i < colours.size(); ++i) {
        const double d = std::pow(r - colours[i].r, 2) + std::pow(g - colours[i].g, 2) + std::pow(b - colours[i].b, 2);
        if (d < bestDistance) bestDistance = d, best = i;
      }
      return uint8_t(best + 1);
    }));
    cairo_surface_destroy(s);
  }
  return writeAnimation(dir, name, gif);
}

// A ring round the live host's picture that swells and fades.
bool avatarCycleGif(const std::string& dir) {
  return paletteGif(dir, "gif_avatar_cycle", 58, 10, {kRed, hex(0xF59A9A), hex(0xFBD3D3)}, [](cairo_t* cr, int f) {
    const double t = f / 10.0;
    artwork::circle(cr, 29, 29, 18 + 9 * t);
    cairo_set_line_width(cr, 2.5 - 1.5 * t);
    set(cr, t < 0.35 ? kRed : t < 0.7 ? hex(0xF59A9A) : hex(0xFBD3D3));
    cairo_stroke(cr);
    artwork::circle(cr, 29, 29, 17);
    cairo_set_line_width(cr, 2);
    set(cr, kRed);
    cairo_stroke(cr);
  });
}

// Three bars that bounce: the "on air" mark.
bool avatarLabelGif(const std::string& dir) {
  return paletteGif(dir, "gif_avatar_label", 18, 6, {kRed, kWhite}, [](cairo_t* cr, int f) {
    artwork::circle(cr, 9, 9, 8.5);
    set(cr, kRed);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      const double h = 3 + 2.5 * (1 + std::sin(2 * kPi * (f / 6.0 + i / 3.0)));
      cairo_rectangle(cr, 5 + 3 * i, 13 - h, 2, h);
    }
    set(cr, kWhite);
    cairo_fill(cr);
  });
}

// Order entry: the keypad's hide and delete keys, the steppers' plus and minus, and the first-position
// alert's picture and close button.
void keyboardHide(cairo_t* cr) {
  cairo_set_line_width(cr, 1.5);
  set(cr, kInk);
  roundedRect(cr, 3, 4, 18, 11, 2);
  cairo_stroke(cr);
  for (double x : {7.0, 10.5, 14.0, 17.5}) {
    artwork::circle(cr, x, 8, 0.9);
    cairo_fill(cr);
  }
  artwork::segment(cr, 8, 11.5, 16, 11.5);
  cairo_stroke(cr);
  artwork::polyline(cr, {{9, 18}, {12, 21}, {15, 18}});
  cairo_stroke(cr);
}

void keyboardDelete(cairo_t* cr) {
  cairo_set_line_width(cr, 1.5);
  set(cr, kInk);
  artwork::polygon(cr, {{8, 5}, {21, 5}, {21, 19}, {8, 19}, {2.5, 12}});
  cairo_stroke(cr);
  artwork::cross(cr, 11, 9, 17, 15);
  cairo_stroke(cr);
}

void stepperSign(cairo_t* cr, bool plus) {
  artwork::circle(cr, 11, 11, 10);
  set(cr, hex(0xEEF1FA));
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  set(cr, hex(0x5B6B8C));
  artwork::segment(cr, 6, 11, 16, 11);
  if (plus) {
    artwork::segment(cr, 11, 6, 11, 16);
  }
  cairo_stroke(cr);
}

// A rising chart over a coin on a soft brand-coloured ground.
void positionSuccess(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 315, 182);
  artwork::fillLinear(cr, 0, 0, 0, 182, {1.0, 0.95, 0.75}, {1, 1, 1});
  ground(cr, 157.5, 160, 70, 8);
  artwork::circle(cr, 157.5, 95, 52);
  set(cr, kBrand);
  cairo_fill(cr);
  artwork::circle(cr, 157.5, 95, 40);
  set(cr, kWhite, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 6);
  set(cr, kInk);
  artwork::polyline(cr, {{132, 112}, {150, 94}, {162, 104}, {184, 78}});
  cairo_stroke(cr);
  artwork::polyline(cr, {{172, 76}, {186, 76}, {186, 90}});
  cairo_stroke(cr);
}

void positionSuccessClose(cairo_t* cr) {
  artwork::circle(cr, 12, 12, 11);
  set(cr, kInk, 0.35);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  set(cr, kWhite);
  artwork::cross(cr, 8, 8, 16, 16);
  cairo_stroke(cr);
}


// The registration greeting's card: a deep blue wash with two soft rings, white text on top.
void registerSuccessBackground(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 315, 420);
  artwork::fillLinear(cr, 0, 0, 0, 420, {0.16, 0.42, 0.95}, {0.09, 0.23, 0.62});
  set(cr, kWhite, 0.08);
  artwork::circle(cr, 290, 40, 90);
  cairo_fill(cr);
  artwork::circle(cr, 250, 150, 40);
  cairo_fill(cr);
}

// The quit popup's reward ticket: a pale card split into the amount and the caption.
void quitRegisterTicket(cairo_t* cr) {
  const double r = 10;
  cairo_new_sub_path(cr);
  cairo_arc(cr, r, r, r, kPi, 1.5 * kPi);
  cairo_arc(cr, 272 - r, r, r, 1.5 * kPi, 2 * kPi);
  cairo_arc(cr, 272 - r, 97 - r, r, 0, 0.5 * kPi);
  cairo_arc(cr, r, 97 - r, r, 0.5 * kPi, kPi);
  cairo_close_path(cr);
  set(cr, kWhite);
  cairo_fill(cr);
  set(cr, kBrand, 0.6);
  cairo_set_line_width(cr, 1);
  double dashes[] = {4, 3};
  cairo_set_dash(cr, dashes, 2, 0);
  artwork::segment(cr, 108, 14, 108, 83);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A finished step: a brand disc with a dark tick.
void successBadge(cairo_t* cr) {
  artwork::circle(cr, 40, 40, 38);
  set(cr, kBrand);
  cairo_fill(cr);
  cairo_set_line_width(cr, 6);
  set(cr, kInk);
  artwork::polyline(cr, {{24, 41}, {35, 52}, {57, 29}});
  cairo_stroke(cr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  ok &= png(dir, "zud_load_nodata", 123, 131, noData);
  ok &= png(dir, "zud_load_nosignal", 123, 131, noSignal);
  ok &= png(dir, "zud_load_message_nodata", 123, 131, noMessage);
  ok &= png(dir, "zud_load_trade_nodata", 123, 131, noTrade);
  ok &= png(dir, "hud_CheckMark", 37, 37, checkMark);
  ok &= png(dir, "icon_back", 24, 24, backChevron);
  ok &= png(dir, "icon_back_line", 24, 24, backArrow);
  ok &= png(dir, "icon_login_service", 16, 16, headset);
  ok &= png(dir, "icon_close", 24, 24, closeCross);
  ok &= png(dir, "icon_chat_textfield_close", 18, 18, clearDisc);
  ok &= png(dir, "icon_checkmark", 22, 22, successDisc);
  ok &= png(dir, "icon_share_checkmark", 16, 16, choiceTick);
  ok &= png(dir, "icon_share_sort", 8, 12, [](cairo_t* cr) { sortArrows(cr, 0); });
  ok &= png(dir, "icon_share_sort_1", 8, 12, [](cairo_t* cr) { sortArrows(cr, 1); });
  ok &= png(dir, "icon_share_sort_2", 8, 12, [](cairo_t* cr) { sortArrows(cr, 2); });
  ok &= png(dir, "rmt_keyboard_hidden", 24, 24, keyboardHide);
  ok &= png(dir, "rmt_keyboard_delete", 24, 24, keyboardDelete);
  ok &= png(dir, "deal_add_icon", 22, 22, [](cairo_t* cr) { stepperSign(cr, true); });
  ok &= png(dir, "deal_sub_icon", 22, 22, [](cairo_t* cr) { stepperSign(cr, false); });
  ok &= png(dir, "icon_open_position_success_image", 315, 182, positionSuccess);
  ok &= png(dir, "icon_register_success_bg", 315, 420, registerSuccessBackground);
  ok &= png(dir, "icon_register_success_close", 24, 24, positionSuccessClose);
  ok &= png(dir, "icon_quit_register", 272, 97, quitRegisterTicket);
  ok &= png(dir, "zud_icon_success", 80, 80, successBadge);
  ok &= png(dir, "icon_close_black", 24, 24, closeCross);
  ok &= png(dir, "icon_needHelp", 16, 16, headset);
  ok &= png(dir, "icon_open_position_success_close", 24, 24, positionSuccessClose);
  ok &= png(dir, "icon_quotation_closed", 12, 12, closedMoon);
  ok &= png(dir, "icon_share_filter", 16, 16, [](cairo_t* cr) { funnel(cr, false); });
  ok &= png(dir, "icon_share_filter_highlighted", 16, 16, [](cairo_t* cr) { funnel(cr, true); });
  ok &= loadingGif(dir);
  ok &= artwork::drawAccountArtwork(dir, png);
  ok &= artwork::drawAccountOpeningArtwork(dir, png);
  ok &= artwork::drawIdentityArtwork(dir, png);
  ok &= artwork::drawFollowArtwork(dir, png);
  ok &= artwork::drawLeaderboardArtwork(dir, png);
  ok &= artwork::drawMarketsArtwork(dir, png);
  ok &= artwork::drawTradeArtwork(dir, png);
  ok &= artwork::drawChartArtwork(dir, png);
  ok &= artwork::drawPositionArtwork(dir, png);
  ok &= artwork::drawGuideArtwork(dir, png);
  ok &= artwork::drawTradeGuideArtwork(dir, png);
  ok &= artwork::drawTopupArtwork(dir, png);
  ok &= artwork::drawPromotionArtwork(dir, png);
  ok &= artwork::drawWithdrawArtwork(dir, png);
  ok &= artwork::drawPayeeArtwork(dir, png);
  ok &= artwork::drawChatArtwork(dir, png);
  ok &= artwork::drawGroupArtwork(dir, png);
  ok &= artwork::drawFolderArtwork(dir, png);
  ok &= artwork::drawMoversArtwork(dir, png);
  ok &= artwork::drawCalendarArtwork(dir, png);
  ok &= artwork::drawShareArtwork(dir, png);
  ok &= artwork::drawAgentArtwork(dir, png);
  ok &= artwork::drawSettingArtwork(dir, png);
  ok &= artwork::drawMeArtwork(dir, png);
  ok &= artwork::drawRewardArtwork(dir, png);
  ok &= artwork::drawSmallIconArtwork(dir, png);
  ok &= artwork::drawSymbolDetailArtwork(dir, png);
  ok &= artwork::drawPriceAlertArtwork(dir, png);
  ok &= artwork::drawLiveArtwork(dir, png);
  ok &= artwork::drawExpressionArtwork(dir, png);
  ok &= png(dir, "icon_home_logo", 120, 20, homeLogo);
  ok &= png(dir, "home_redpackage", 20, 20, redPacket);
  ok &= png(dir, "icon_message_home", 20, 20, messageBubble);
  ok &= png(dir, "home_notice", 15, 15, noticeSpeaker);
  ok &= png(dir, "home_transcation_palza", 108, 70, profitPlaza);
  ok &= png(dir, "home_transcation_arrow", 14, 14, [](cairo_t* cr) { chevronRight(cr, 14, 14, kRise, 1.6); });
  ok &= png(dir, "icon_living_arrow", 18, 18, [](cairo_t* cr) { chevronRight(cr, 18, 18, kLine, 1.6); });
  ok &= png(dir, "icon_home_close", 44, 44, homeClose);
  ok &= avatarCycleGif(dir);
  ok &= avatarLabelGif(dir);
  ok &= signInArtwork(dir);
  ok &= png(dir, "draw_service", 48, 48, safeShield);
  ok &= png(dir, "draw_safe_arrow", 5.5, 10, safeArrow);
  return ok ? 0 : 1;
}
