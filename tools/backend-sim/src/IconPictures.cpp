// The icons the demo world names: "ICON-<name>" a white line glyph on a coloured disc (what a
// menu opens, a message type, a bonus task, a contact channel's mark), "PAY-<way>" a glyph of the
// way of paying on a rounded tile. A name the world does not use draws nothing.
#include "IconPictures.h"

#include "artwork/Shapes.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace sim {

// Named, not anonymous: the glyphs' short names would meet the endpoints' own in a unity batch.
namespace glyphs {


using Glyph = std::function<void(cairo_t*)>;

void line(cairo_t* cr, double width) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

using artwork::roundedRect;

void text(cairo_t* cr, const char* t, double size, double cx, double cy) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  artwork::centredText(cr, t, cx, cy, size);
}

// A person's head and shoulders, centred on x.
void person(cairo_t* cr, double x, double y, double s) {
  artwork::strokeCircle(cr, x, y, 7 * s);
  cairo_arc(cr, x, y + 25 * s, 14 * s, M_PI * 1.1, M_PI * 1.9);
  cairo_stroke(cr);
}

// Glyphs drawn in a 96 x 96 box.
void wallet(cairo_t* cr, bool in) {
  line(cr, 5);
  roundedRect(cr, 24, 40, 48, 32, 6);
  cairo_stroke(cr);
  artwork::circle(cr, 62, 56, 3);
  cairo_fill(cr);
  artwork::segment(cr, 48, 20, 48, 44);
  const double tip = in ? 44 : 20, back = in ? 36 : 28;
  artwork::polyline(cr, {{40, back}, {48, tip}, {56, back}});
  cairo_stroke(cr);
}

void ticket(cairo_t* cr) {
  line(cr, 5);
  artwork::polyline(cr, {{22, 30}, {74, 30}, {74, 42}});
  cairo_arc_negative(cr, 74, 48, 6, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, 74, 66);
  cairo_line_to(cr, 22, 66);
  cairo_line_to(cr, 22, 54);
  cairo_arc_negative(cr, 22, 48, 6, M_PI / 2, -M_PI / 2);
  cairo_close_path(cr);
  cairo_stroke(cr);
  text(cr, "%", 22, 48, 48);
}

void people(cairo_t* cr) {
  line(cr, 5);
  person(cr, 38, 34, 1);
  person(cr, 60, 38, 0.8);
}

void invite(cairo_t* cr) {
  line(cr, 5);
  person(cr, 40, 34, 1);
  artwork::plusSign(cr, 66, 40, 10);
  cairo_stroke(cr);
}

void headset(cairo_t* cr) {
  line(cr, 5);
  artwork::headsetWithArm(cr, {{48, 50}, 22, 22, 64, 48, 10, 18, 4}, {{70, 66}, {70, 74}, {60, 76}, {52, 76}});
}

void gear(cairo_t* cr) {
  line(cr, 5);
  artwork::gearOutline(cr, 48, 48, 18, 26, 17, 6);
}

void bubble(cairo_t* cr) {
  line(cr, 5);
  roundedRect(cr, 22, 24, 52, 38, 8);
  cairo_stroke(cr);
  artwork::polyline(cr, {{36, 62}, {32, 74}, {46, 62}});
  cairo_stroke(cr);
  artwork::segment(cr, 33, 38, 63, 38);
  artwork::segment(cr, 33, 48, 53, 48);
  cairo_stroke(cr);
}

void records(cairo_t* cr) {
  line(cr, 5);
  roundedRect(cr, 28, 20, 40, 56, 6);
  cairo_stroke(cr);
  for (double y : {36.0, 48.0, 60.0}) {
    artwork::segment(cr, 38, y, 58, y);
  }
  cairo_stroke(cr);
}

void envelope(cairo_t* cr) {
  line(cr, 5);
  roundedRect(cr, 20, 28, 56, 40, 5);
  cairo_stroke(cr);
  artwork::polyline(cr, {{22, 32}, {48, 52}, {74, 32}});
  cairo_stroke(cr);
}

void card(cairo_t* cr) {
  line(cr, 5);
  roundedRect(cr, 18, 28, 60, 40, 6);
  cairo_stroke(cr);
  cairo_rectangle(cr, 18, 38, 60, 7);
  cairo_fill(cr);
  artwork::segment(cr, 28, 58, 44, 58);
  cairo_stroke(cr);
}

void bank(cairo_t* cr) {
  line(cr, 5);
  artwork::polygon(cr, {{18, 38}, {48, 20}, {78, 38}});
  cairo_stroke(cr);
  for (double x : {28.0, 43.0, 53.0, 68.0}) {
    artwork::segment(cr, x, 44, x, 66);
  }
  artwork::segment(cr, 18, 74, 78, 74);
  cairo_stroke(cr);
}

void coin(cairo_t* cr, const char* mark) {
  line(cr, 5);
  artwork::strokeCircle(cr, 48, 48, 28);
  text(cr, mark, 30, 48, 48);
}

void phone(cairo_t* cr) {
  line(cr, 5);
  roundedRect(cr, 32, 16, 32, 64, 6);
  cairo_stroke(cr);
  artwork::circle(cr, 48, 70, 3);
  cairo_fill(cr);
  text(cr, "$", 20, 48, 44);
}

// A telephone receiver, tilted as it lies in a hand.
void handset(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 48, 48);
  cairo_rotate(cr, -M_PI / 4);
  cairo_translate(cr, -48, -52);
  line(cr, 9);
  cairo_arc(cr, 48, 50, 24, 0.85 * M_PI, 0.15 * M_PI + 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  roundedRect(cr, 18, 50, 16, 20, 5);
  cairo_fill(cr);
  roundedRect(cr, 62, 50, 16, 20, 5);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The message types' and the bonus tasks' glyphs.
void megaphone(cairo_t* cr) {
  line(cr, 5);
  artwork::polygon(cr, {{26, 42}, {62, 26}, {62, 70}, {26, 56}});
  cairo_stroke(cr);
  roundedRect(cr, 20, 42, 8, 14, 2);
  cairo_fill(cr);
  artwork::segment(cr, 34, 58, 38, 72);
  cairo_stroke(cr);
  artwork::curve(cr, 70, 40, 76, 44, 76, 52, 70, 56);
  cairo_stroke(cr);
}

void bell(cairo_t* cr) {
  line(cr, 5);
  cairo_move_to(cr, 30, 64);
  cairo_curve_to(cr, 34, 58, 32, 48, 34, 40);
  cairo_curve_to(cr, 36, 28, 60, 28, 62, 40);
  cairo_curve_to(cr, 64, 48, 62, 58, 66, 64);
  cairo_close_path(cr);
  cairo_stroke(cr);
  artwork::curve(cr, 42, 72, 44, 77, 52, 77, 54, 72);
  cairo_stroke(cr);
  artwork::circle(cr, 48, 25, 3);
  cairo_fill(cr);
}

// A rising line with the alert's mark at its peak.
void priceAlert(cairo_t* cr) {
  line(cr, 5);
  artwork::polyline(cr, {{22, 68}, {38, 50}, {50, 58}, {66, 34}});
  cairo_stroke(cr);
  artwork::segment(cr, 22, 76, 74, 76);
  cairo_stroke(cr);
  artwork::circle(cr, 68, 30, 8);
  cairo_fill(cr);
}

void present(cairo_t* cr) {
  line(cr, 5);
  roundedRect(cr, 26, 44, 44, 30, 3);
  cairo_stroke(cr);
  roundedRect(cr, 22, 34, 52, 10, 3);
  cairo_stroke(cr);
  artwork::segment(cr, 48, 34, 48, 74);
  cairo_stroke(cr);
  artwork::curve(cr, 48, 34, 40, 20, 30, 26, 38, 34);
  artwork::curve(cr, 48, 34, 56, 20, 66, 26, 58, 34);
  cairo_stroke(cr);
}

void idCard(cairo_t* cr) {
  line(cr, 5);
  roundedRect(cr, 18, 28, 60, 40, 6);
  cairo_stroke(cr);
  artwork::strokeCircle(cr, 36, 44, 6);
  artwork::curve(cr, 27, 60, 29, 52, 43, 52, 45, 60);
  cairo_stroke(cr);
  artwork::segment(cr, 52, 42, 68, 42);
  artwork::segment(cr, 52, 54, 64, 54);
  cairo_stroke(cr);
}

void candleGlyph(cairo_t* cr) {
  line(cr, 4);
  const double xs[] = {30, 48, 66}, tops[] = {44, 30, 38}, lows[] = {70, 62, 72};
  for (int i = 0; i < 3; ++i) {
    artwork::segment(cr, xs[i], tops[i] - 8, xs[i], lows[i] + 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, xs[i] - 6, tops[i], 12, lows[i] - tops[i] - 6);
    cairo_fill(cr);
  }
}

// The messaging services' marks, our own drawings: a white bubble and what sets each apart.
void speechBubble(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  artwork::circle(cr, 48, 46, 26);
  cairo_fill(cr);
  artwork::polygon(cr, {{28, 60}, {22, 76}, {40, 68}});
  cairo_fill(cr);
}

void whatsapp(cairo_t* cr) {
  line(cr, 5);
  artwork::strokeCircle(cr, 48, 46, 24);
  artwork::polyline(cr, {{30, 62}, {24, 74}, {37, 68}});
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 48, 46);
  cairo_scale(cr, 0.42, 0.42);
  cairo_translate(cr, -48, -48);
  handset(cr);
  cairo_restore(cr);
}

void messenger(cairo_t* cr, Rgb brand) {
  speechBubble(cr);
  cairo_set_source_rgb(cr, brand.r, brand.g, brand.b);
  artwork::polygon(cr, {{30, 54}, {44, 38}, {51, 46}, {66, 38}, {52, 54}, {45, 46}});
  cairo_fill(cr);
}

void bubbleWord(cairo_t* cr, Rgb brand, const char* word, double size) {
  speechBubble(cr);
  cairo_set_source_rgb(cr, brand.r, brand.g, brand.b);
  artwork::centredText(cr, word, 48, 46, size);
}

void skype(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  artwork::circle(cr, 48, 48, 26);
  cairo_fill(cr);
  artwork::circle(cr, 30, 30, 12);
  artwork::circle(cr, 66, 66, 12);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.0, 0.65, 0.9);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 60, 36);
  cairo_curve_to(cr, 54, 30, 36, 30, 36, 40);
  cairo_curve_to(cr, 36, 50, 60, 46, 60, 57);
  cairo_curve_to(cr, 60, 67, 40, 66, 35, 59);
  cairo_stroke(cr);
}

const std::map<std::string, std::pair<Rgb, Glyph>, std::less<>>& icons() {
  static const std::map<std::string, std::pair<Rgb, Glyph>, std::less<>> all = {
      {"DEPOSIT", {{0.11, 0.71, 0.49}, [](cairo_t* cr) { wallet(cr, true); }}},
      {"WITHDRAW", {{0.19, 0.42, 0.89}, [](cairo_t* cr) { wallet(cr, false); }}},
      {"COUPONS", {{0.96, 0.62, 0.11}, ticket}},
      {"GROUP", {{0.47, 0.33, 0.85}, people}},
      {"INVITE", {{0.86, 0.27, 0.35}, invite}},
      {"SERVICE", {{0.19, 0.42, 0.89}, headset}},
      {"QUESTION", {{0.96, 0.62, 0.11}, [](cairo_t* cr) { coin(cr, "?"); }}},
      {"SETTING", {{0.40, 0.45, 0.52}, gear}},
      {"FEEDBACK", {{0.11, 0.71, 0.49}, bubble}},
      {"HISTORY", {{0.19, 0.42, 0.89}, records}},
      {"EMAIL", {{0.19, 0.42, 0.89}, envelope}},
      // The customer-service channels.
      {"PHONE", {{0.11, 0.71, 0.49}, handset}},
      {"CHAT", {{0.19, 0.42, 0.89}, bubble}},
      {"UDESK", {{0.40, 0.45, 0.52}, headset}},
      {"WHATSAPP", {{0.15, 0.68, 0.38}, whatsapp}},
      {"MESSENGER", {{0.23, 0.35, 0.95}, [](cairo_t* cr) { messenger(cr, {0.23, 0.35, 0.95}); }}},
      {"LINE", {{0.02, 0.78, 0.33}, [](cairo_t* cr) { bubbleWord(cr, {0.02, 0.78, 0.33}, "LINE", 15); }}},
      {"SKYPE", {{0.00, 0.65, 0.90}, skype}},
      {"ZALO", {{0.00, 0.41, 0.90}, [](cairo_t* cr) { bubbleWord(cr, {0.00, 0.41, 0.90}, "Zalo", 15); }}},
      // The message types and the bonus tasks.
      {"NOTICE", {{0.96, 0.55, 0.11}, megaphone}},
      {"SYSTEM", {{0.19, 0.42, 0.89}, bell}},
      {"QUOTATION", {{0.86, 0.27, 0.35}, priceAlert}},
      {"BONUS", {{0.96, 0.62, 0.11}, present}},
      {"ACCOUNT", {{0.19, 0.42, 0.89}, idCard}},
      {"TRADE", {{0.47, 0.33, 0.85}, candleGlyph}},
  };
  return all;
}

const std::map<std::string, std::pair<Rgb, Glyph>, std::less<>>& payWays() {
  static const std::map<std::string, std::pair<Rgb, Glyph>, std::less<>> all = {
      {"CARD", {{0.19, 0.42, 0.89}, card}},
      {"BANK", {{0.11, 0.55, 0.45}, bank}},
      {"USDT", {{0.15, 0.63, 0.48}, [](cairo_t* cr) { coin(cr, "\u20AE"); }}},
      {"ONLINE", {{0.86, 0.27, 0.35}, phone}},
      {"EWALLET", {{0.47, 0.33, 0.85}, [](cairo_t* cr) { wallet(cr, true); }}},
  };
  return all;
}

}  // namespace glyphs

bool drawIconPicture(cairo_t* cr, std::string_view kind, std::string_view name) {
  using namespace glyphs;
  const bool pay = kind == "PAY";
  const auto& table = pay ? payWays() : icons();
  const auto it = table.find(name);
  if (it == table.end()) return false;
  const Rgb c = it->second.first;
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  if (pay) roundedRect(cr, 0, 0, 96, 96, 20);
  else artwork::circle(cr, 48, 48, 46);
  cairo_fill(cr);
  it->second.second(cr);
  return true;
}

}  // namespace sim
