// The chat's pictures, drawn at 3x from simple shapes like the rest of the artwork.

#include "ChatArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

void chatBinPath(cairo_t* cr) {
  segment(cr, 4, 6.5, 20, 6.5);
  polyline(cr, {{9.5, 6.5}, {10, 4}, {14, 4}, {14.5, 6.5}});
  polyline(cr, {{6, 6.5}, {7, 20}, {17, 20}, {18, 6.5}});
  segment(cr, 10, 10, 10, 16.5);
  segment(cr, 14, 10, 14, 16.5);
}

namespace {

constexpr unsigned kGrey = 0x8A9399;
constexpr unsigned kRed = 0xF04A4A;
constexpr unsigned kBlue = 0x4673FB;
constexpr unsigned kTeal = 0x0D6787;

// A bin: lid, handle and a body with two ribs.
void deleteIcon(cairo_t* cr) {
  pen(cr, kGrey, 1.6);
  chatBinPath(cr);
  cairo_stroke(cr);
}

// A red dot in a soft red ring: recording now.
void recordIcon(cairo_t* cr) {
  disc(cr, 10, 10, 9, kRed, 0.25);
  disc(cr, 10, 10, 5, kRed);
}

// A blue circle with a white paper plane.
void sendIcon(cairo_t* cr) {
  disc(cr, 16, 16, 16, kBlue);
  cairo_set_source_rgb(cr, 1, 1, 1);
  polygon(cr, {{9, 15.5}, {23.5, 9}, {18, 23.5}, {15.5, 17.5}});
  cairo_fill(cr);
}

// A large microphone on a stand, for the audio file page.
void microphone(cairo_t* cr) {
  fillRoundedRect(cr, 27, 4, 45, 80, 22.5, kTeal);
  cairo_set_line_width(cr, 6);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 49.5, 60, 36, kShapePi, 0);
  cairo_stroke(cr);
  segment(cr, 49.5, 96, 49.5, 128);
  segment(cr, 28, 136, 71, 136);
  cairo_stroke(cr);
}

void playButton(cairo_t* cr) {
  disc(cr, 25, 25, 25, kTeal);
  cairo_set_source_rgb(cr, 1, 1, 1);
  polygon(cr, {{20, 15}, {36, 25}, {20, 35}});
  cairo_fill(cr);
}

void pauseButton(cairo_t* cr) {
  disc(cr, 25, 25, 25, kTeal);
  cairo_set_source_rgb(cr, 1, 1, 1);
  roundedRect(cr, 17, 15, 5.5, 20, 1.5);
  roundedRect(cr, 27.5, 15, 5.5, 20, 1.5);
  cairo_fill(cr);
}

// A grey picture frame with a mountain and a crack: the picture could not be loaded.
void failedPicture(cairo_t* cr) {
  setHex(cr, 0xF1F3F5);
  cairo_rectangle(cr, 0, 0, 120, 120);
  cairo_fill(cr);
  pen(cr, 0xB9BEC3, 3);
  roundedRect(cr, 28, 34, 64, 52, 6);
  cairo_stroke(cr);
  polyline(cr, {{34, 80}, {52, 58}, {62, 70}, {70, 62}, {86, 80}});
  cairo_stroke(cr);
  circle(cr, 74, 48, 5);
  cairo_fill(cr);
  pen(cr, 0xF1F3F5, 4);
  polyline(cr, {{62, 30}, {56, 48}, {64, 58}, {58, 90}});
  cairo_stroke(cr);
}

// A translucent dark disc with a white triangle, laid over video covers.
void videoPlayBadge(cairo_t* cr) {
  disc(cr, 30, 30, 29, 0x000000, 0.45);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 2.5);
  strokeCircle(cr, 30, 30, 27);
  polygon(cr, {{24, 18}, {43, 30}, {24, 42}});
  cairo_fill(cr);
}

}  // namespace

bool drawChatArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_chat_delete", 24, 24, deleteIcon);
  ok &= png(dir, "icon_chat_record", 20, 20, recordIcon);
  ok &= png(dir, "icon_chat_send", 32, 32, sendIcon);
  ok &= png(dir, "iconfont-luyin", 99, 143, microphone);
  ok &= png(dir, "iconfont-kaishianniu", 50, 50, playButton);
  ok &= png(dir, "iconfont-zhanting", 50, 50, pauseButton);
  ok &= png(dir, "icon_album_picture_fail_big", 120, 120, failedPicture);
  ok &= png(dir, "App_video_play_btn_bg", 60, 60, videoPlayBadge);
  ok &= drawChatMessageArtwork(dir, png);
  ok &= drawChatScreenArtwork(dir, png);
  ok &= drawChatInputArtwork(dir, png);
  return ok;
}

}  // namespace artwork
