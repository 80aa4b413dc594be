// The chat input bar's buttons (voice, emoji, picture), the emoji panel's delete key, the more
// panel's items and the file screen's button background, drawn at 3x in the bar's grey.

#include "ChatArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

constexpr unsigned kBarInk = 0x5C6270;

void barInk(cairo_t* cr, double width = 1.8) {
  pen(cr, kBarInk, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// A microphone on its stand.
void microphoneIcon(cairo_t* cr) {
  barInk(cr);
  roundedRect(cr, 12.5, 6, 7, 13, 3.5);
  cairo_stroke(cr);
  cairo_arc(cr, 16, 16, 6.5, 0, kShapePi);
  cairo_stroke(cr);
  segment(cr, 16, 22.5, 16, 26);
  segment(cr, 12.5, 26, 19.5, 26);
  cairo_stroke(cr);
}

// A smiling face.
void emojiIcon(cairo_t* cr) {
  barInk(cr);
  strokeCircle(cr, 16, 16, 10);
  cairo_arc(cr, 16, 17, 5.5, 0.15 * kShapePi, 0.85 * kShapePi);
  cairo_stroke(cr);
  for (double x : {12.5, 19.5}) {
    cairo_new_sub_path(cr);
    circle(cr, x, 13, 1.4);
  }
  cairo_fill(cr);
}

// A framed picture of a hill under a sun.
void pictureIcon(cairo_t* cr) {
  barInk(cr);
  roundedRect(cr, 6, 8, 20, 16, 2.5);
  cairo_stroke(cr);
  polyline(cr, {{8, 22}, {14, 15.5}, {18, 19.5}, {20.5, 17}, {24, 21}});
  cairo_stroke(cr);
  circle(cr, 20.5, 12.5, 1.8);
  cairo_fill(cr);
}

// A backspace key with a cross.
void deleteKeyIcon(cairo_t* cr) {
  barInk(cr, 1.6);
  polygon(cr, {{9, 4}, {26, 4}, {26, 20}, {9, 20}, {2, 12}});
  cairo_stroke(cr);
  cross(cr, 13, 8.5, 20, 15.5);
  cairo_stroke(cr);
}

// The more panel's items, centred in a 59-point tile: photos, camera, short video, file.
void tileInk(cairo_t* cr) { barInk(cr, 2.2); }

void morePhotoIcon(cairo_t* cr) {
  tileInk(cr);
  cairo_translate(cr, 13.5, 13.5);
  pictureIcon(cr);
}

void moreCameraIcon(cairo_t* cr) {
  tileInk(cr);
  roundedRect(cr, 16, 22, 28, 20, 3);
  cairo_stroke(cr);
  polyline(cr, {{24, 22}, {26.5, 18}, {33.5, 18}, {36, 22}});
  cairo_stroke(cr);
  strokeCircle(cr, 30, 32, 5.5);
}

void moreVideoIcon(cairo_t* cr) {
  tileInk(cr);
  roundedRect(cr, 13, 21, 23, 18, 3);
  cairo_stroke(cr);
  polyline(cr, {{36, 27}, {45, 22}, {45, 38}, {36, 33}});
  cairo_stroke(cr);
}

void moreFileIcon(cairo_t* cr) {
  tileInk(cr);
  polygon(cr, {{20, 14}, {33, 14}, {40, 21}, {40, 45}, {20, 45}});
  polyline(cr, {{33, 14}, {33, 21}, {40, 21}});
  segment(cr, 25, 30, 35, 30);
  segment(cr, 25, 37, 35, 37);
  cairo_stroke(cr);
}

// The file screen's wide button: the brand blue, a touch lighter at the top, stretched to size.
void wideButtonBackground(cairo_t* cr) {
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 16);
  cairo_pattern_add_color_stop_rgb(fill, 0, 0x3D / 255.0, 0x8B / 255.0, 0xFF / 255.0);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0x1F / 255.0, 0x6F / 255.0, 0xF2 / 255.0);
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);
}

}  // namespace

bool drawChatInputArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_chat_microphone", 32, 32, microphoneIcon);
  ok &= png(dir, "icon_chat_emoji", 32, 32, emojiIcon);
  ok &= png(dir, "icon_chat_image", 32, 32, pictureIcon);
  ok &= png(dir, "emotion_delete", 28, 24, deleteKeyIcon);
  ok &= png(dir, "sharemore_pic", 59, 59, morePhotoIcon);
  ok &= png(dir, "sharemore_video", 59, 59, moreCameraIcon);
  ok &= png(dir, "sharemore_sight", 59, 59, moreVideoIcon);
  ok &= png(dir, "sharemore_wallet", 59, 59, moreFileIcon);
  ok &= png(dir, "beijign", 16, 16, wideButtonBackground);
  return ok;
}

}  // namespace artwork
