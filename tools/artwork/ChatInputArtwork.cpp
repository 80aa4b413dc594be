// The chat input bar's buttons (voice, emoji, picture) and the emoji panel's delete key, drawn at
// 3x from simple strokes in the bar's grey.

#include "ChatArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

constexpr unsigned kBarInk = 0x5C6270;

void barInk(cairo_t* cr, double width = 1.8) {
  setHex(cr, kBarInk);
  cairo_set_line_width(cr, width);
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
  cairo_move_to(cr, 16, 22.5);
  cairo_line_to(cr, 16, 26);
  cairo_move_to(cr, 12.5, 26);
  cairo_line_to(cr, 19.5, 26);
  cairo_stroke(cr);
}

// A smiling face.
void emojiIcon(cairo_t* cr) {
  barInk(cr);
  cairo_arc(cr, 16, 16, 10, 0, 2 * kShapePi);
  cairo_stroke(cr);
  cairo_arc(cr, 16, 17, 5.5, 0.15 * kShapePi, 0.85 * kShapePi);
  cairo_stroke(cr);
  for (double x : {12.5, 19.5}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, 13, 1.4, 0, 2 * kShapePi);
  }
  cairo_fill(cr);
}

// A framed picture of a hill under a sun.
void pictureIcon(cairo_t* cr) {
  barInk(cr);
  roundedRect(cr, 6, 8, 20, 16, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 8, 22);
  cairo_line_to(cr, 14, 15.5);
  cairo_line_to(cr, 18, 19.5);
  cairo_line_to(cr, 20.5, 17);
  cairo_line_to(cr, 24, 21);
  cairo_stroke(cr);
  cairo_arc(cr, 20.5, 12.5, 1.8, 0, 2 * kShapePi);
  cairo_fill(cr);
}

// A backspace key with a cross.
void deleteKeyIcon(cairo_t* cr) {
  barInk(cr, 1.6);
  cairo_move_to(cr, 9, 4);
  cairo_line_to(cr, 26, 4);
  cairo_line_to(cr, 26, 20);
  cairo_line_to(cr, 9, 20);
  cairo_line_to(cr, 2, 12);
  cairo_close_path(cr);
  cairo_stroke(cr);
  cairo_move_to(cr, 13, 8.5);
  cairo_line_to(cr, 20, 15.5);
  cairo_move_to(cr, 20, 8.5);
  cairo_line_to(cr, 13, 15.5);
  cairo_stroke(cr);
}

}  // namespace

bool drawChatInputArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_chat_microphone", 32, 32, microphoneIcon);
  ok &= png(dir, "icon_chat_emoji", 32, 32, emojiIcon);
  ok &= png(dir, "icon_chat_image", 32, 32, pictureIcon);
  ok &= png(dir, "emotion_delete", 28, 24, deleteKeyIcon);
  return ok;
}

}  // namespace artwork
