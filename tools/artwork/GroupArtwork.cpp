// The pickers' and group chats' pictures, drawn at 3x from simple shapes like the rest of the
// artwork.

#include "GroupArtwork.h"
#include "Shapes.h"

#include <cmath>
#include <utility>

namespace artwork {

namespace {

constexpr unsigned kBrand = 0xFFE05D;
constexpr unsigned kInk = 0x1B1D23;
constexpr unsigned kGrey = 0xC4C7CE;

void tick(cairo_t* cr, unsigned colour, double s) {
  pen(cr, colour, 1.7 * s / 18);
  polyline(cr, {{5 * s / 18, 9.3 * s / 18}, {8 * s / 18, 12.2 * s / 18}, {13.2 * s / 18, 6.2 * s / 18}});
  cairo_stroke(cr);
}

// 0 not chosen (a ring), 1 chosen (the main colour with a tick), 2 fixed (grey with a tick).
void mark(cairo_t* cr, int kind) {
  circle(cr, 9, 9, kind == 0 ? 8.25 : 9);
  if (kind == 0) {
    pen(cr, kGrey, 1.2);
    cairo_stroke(cr);
    return;
  }
  setHex(cr, kind == 1 ? kBrand : 0xDADCE0);
  cairo_fill(cr);
  tick(cr, kind == 1 ? kInk : 0xFFFFFF, 18);
}

// A dashed round tile with a plus or a minus.
void memberTile(cairo_t* cr, bool add) {
  const double dash[] = {2.5, 2};
  cairo_set_dash(cr, dash, 2, 0);
  pen(cr, 0xB5B9C2, 1);
  strokeCircle(cr, 19, 19, 18);
  cairo_set_dash(cr, nullptr, 0, 0);
  pen(cr, 0x8A8F99, 1.6);
  segment(cr, 12, 19, 26, 19);
  if (add) {
    segment(cr, 19, 12, 19, 26);
  }
  cairo_stroke(cr);
}

void camera(cairo_t* cr) {
  pen(cr, 0xFFFFFF, 1.5);
  roundedRect(cr, 1.5, 5, 21, 15, 3);
  cairo_stroke(cr);
  polyline(cr, {{7.5, 5}, {9, 2.5}, {15, 2.5}, {16.5, 5}});
  cairo_stroke(cr);
  strokeCircle(cr, 12, 12.5, 4);
}

// The band over a chat identity's photo that edits it: dark, with a small white camera. It lies
// on the foot of the 56-point round photo, so it is that circle's cap, not a box past its edge.
void cameraBadge(cairo_t* cr) {
  cairo_save(cr);
  cairo_arc(cr, 25, 14 - 28, 28, 0, 2 * kShapePi);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_rectangle(cr, 0, 0, 50, 14);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 19, 1.5);
  cairo_scale(cr, 0.5, 0.5);
  camera(cr);
  cairo_restore(cr);
}

// A person's head and shoulders, outlined, centred on x with the head at y.
void person(cairo_t* cr, double x, double y) {
  pen(cr, kInk, 1.4);
  strokeCircle(cr, x, y, 3.2);
  cairo_arc(cr, x, y + 10.5, 6, kShapePi, 2 * kShapePi);
  cairo_stroke(cr);
}

// A person with a plus: start a group.
void startGroup(cairo_t* cr) {
  person(cr, 8, 7);
  plusSign(cr, 17, 11.5, 3.5);
  cairo_stroke(cr);
}

// Two arrows round a person: switch the chat identity.
void switchAccount(cairo_t* cr) {
  person(cr, 11, 8);
  polyline(cr, {{2, 6}, {4, 3}, {6, 6}});
  polyline(cr, {{16, 16}, {18, 19}, {20, 16}});
  cairo_stroke(cr);
}

// Three dots in a row: the message centre's more button.
void moreDots(cairo_t* cr) {
  setHex(cr, kInk);
  for (double x : {3.5, 10.0, 16.5}) {
    circle(cr, x, 10, 1.8);
    cairo_fill(cr);
  }
}

// A bell struck through: a muted notification type.
void muteBell(cairo_t* cr) {
  pen(cr, 0xA5ABB4, 1.3);
  cairo_move_to(cr, 5, 14);
  cairo_curve_to(cr, 6.5, 12, 5.5, 5, 10, 4.5);
  cairo_curve_to(cr, 14.5, 5, 13.5, 12, 15, 14);
  cairo_close_path(cr);
  cairo_stroke(cr);
  segment(cr, 8.5, 16, 11.5, 16);
  segment(cr, 4, 4, 16, 16);
  cairo_stroke(cr);
}

// A small chevron pointing up (fold) or down (unfold).
void chevron(cairo_t* cr, bool up) {
  pen(cr, kInk, 1.4);
  polyline(cr, {{3, up ? 8.0 : 4.0}, {6, up ? 5.0 : 7.0}, {9, up ? 8.0 : 4.0}});
  cairo_stroke(cr);
}

// A horn in the accent blue: the message banner's icon.
void horn(cairo_t* cr) {
  setHex(cr, 0x3F57B6);
  polygon(cr, {{2, 5.5}, {5, 5.5}, {11, 2}, {11, 13}, {5, 9.5}, {2, 9.5}});
  cairo_fill(cr);
  cairo_rectangle(cr, 5, 9.5, 2, 3.5);
  cairo_fill(cr);
}

}  // namespace

bool drawGroupArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_chat_checkmark1_unselected", 18, 18, [](cairo_t* cr) { mark(cr, 0); });
  ok &= png(dir, "icon_chat_checkmark1", 18, 18, [](cairo_t* cr) { mark(cr, 1); });
  ok &= png(dir, "icon_chat_checkmark", 18, 18, [](cairo_t* cr) { mark(cr, 1); });  // a conversation row chosen
  ok &= png(dir, "icon_chat_checkmark1_gray", 18, 18, [](cairo_t* cr) { mark(cr, 2); });
  ok &= png(dir, "icon_chat_group_admin_add", 38, 38, [](cairo_t* cr) { memberTile(cr, true); });
  ok &= png(dir, "icon_chat_group_admin_minus", 38, 38, [](cairo_t* cr) { memberTile(cr, false); });
  ok &= png(dir, "icon_chat_camera_white", 24, 22, camera);
  ok &= png(dir, "icon_chat_camera", 50, 14, cameraBadge);
  ok &= png(dir, "icon_message_add", 22, 22, startGroup);
  ok &= png(dir, "icon_message_switch", 22, 22, switchAccount);
  ok &= png(dir, "icon_message_more", 20, 20, moreDots);
  ok &= png(dir, "icon_message_mute", 20, 20, muteBell);
  ok &= png(dir, "icon_message_fold", 12, 12, [](cairo_t* cr) { chevron(cr, true); });
  ok &= png(dir, "icon_message_unfold", 12, 12, [](cairo_t* cr) { chevron(cr, false); });
  ok &= png(dir, "message_horn", 15, 15, horn);
  // The more menu's folder manager: two stacked folders.
  ok &= png(dir, "icon_message_group", 20, 20, [](cairo_t* cr) {
    pen(cr, kInk, 1.4);
    polygon(cr, {{3, 6}, {8, 6}, {9.5, 7.5}, {17, 7.5}, {17, 16}, {3, 16}});
    cairo_stroke(cr);
    segment(cr, 5, 4, 15, 4);
    cairo_stroke(cr);
  });
  // The more menu's settings: a gear.
  ok &= png(dir, "icon_message_setting", 20, 20, [](cairo_t* cr) {
    pen(cr, kInk, 1.4);
    gearOutline(cr, 10, 10, 5.5, 8, 5.5, 2.2);
  });
  // Read all: a double tick.
  ok &= png(dir, "icon_message_readall", 20, 20, [](cairo_t* cr) {
    pen(cr, kInk, 1.5);
    for (double dx : {0.0, 5.0}) {
      polyline(cr, {{2 + dx, 10}, {6 + dx, 14}, {13 + dx, 6}});
    }
    cairo_stroke(cr);
  });
  // The tab menus (white on the black menu): group send, mark read, rename.
  ok &= png(dir, "icon_chat_group_send", 20, 20, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.4);
    polygon(cr, {{3, 9}, {17, 3}, {12, 17}, {9.5, 11}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_chat_allread", 20, 20, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    strokeCircle(cr, 10, 10, 7.5);
    polyline(cr, {{6.5, 10}, {9, 12.5}, {13.5, 7.5}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_chat_edit_white", 20, 20, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    pencilPath(cr);
    cairo_stroke(cr);
  });
  // The folder tabs' dot: grey, blue while the tab is selected.
  for (auto [name, colour] : {std::pair{"icon_chat_badge_gray", 0xC4C7CEu}, std::pair{"icon_chat_badge_blue", 0x3D7BF7u}})
    ok &= png(dir, name, 5, 5, [colour = colour](cairo_t* cr) {
      disc(cr, 2.5, 2.5, 2.5, colour);
    });
  // The group settings: the rows' disclosure arrow, the owner's rename pencil, the role badges.
  ok &= png(dir, "icon_chat_arrow", 14, 14, [](cairo_t* cr) {
    pen(cr, 0xA4A8B0, 1.4);
    polyline(cr, {{5, 3}, {9.5, 7}, {5, 11}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_chat_edit_gray", 16, 16, [](cairo_t* cr) {
    cairo_scale(cr, 0.8, 0.8);
    pen(cr, 0x8A8F99, 1.6);
    pencilPath(cr);
    cairo_stroke(cr);
  });
  for (auto [name, colour] : {std::pair{"icon_chat_owner", 0xF5A623u}, std::pair{"icon_chat_admin", 0x3D7BF7u}})
    ok &= png(dir, name, 18, 18, [colour = colour](cairo_t* cr) {
      disc(cr, 9, 9, 9, 0xFFFFFF);
      disc(cr, 9, 9, 7.5, colour);
      // A five-pointed star.
      setHex(cr, 0xFFFFFF);
      starPath(cr, 9, 9, 5, 2.2);
      cairo_fill(cr);
    });
  // The member list: role marks, the owner's menu entries, the send-message row and the fold arrows.
  for (auto [name, colour] : {std::pair{"icon_chat_memberlist_owner", 0xF5A623u}, std::pair{"icon_chat_memberlist_admin", 0x3D7BF7u}})
    ok &= png(dir, name, 16, 16, [colour = colour](cairo_t* cr) {
      fillRoundedRect(cr, 0, 0, 16, 16, 4, colour);
      setHex(cr, 0xFFFFFF);
      starPath(cr, 8, 8.6, 5.5, 2.4);
      cairo_fill(cr);
    });
  ok &= png(dir, "icon_chat_member_invite", 22, 22, startGroup);
  ok &= png(dir, "icon_chat_member_delete", 22, 22, [](cairo_t* cr) {
    person(cr, 8, 7);
    segment(cr, 13.5, 11.5, 20.5, 11.5);
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_chat_message", 20, 20, [](cairo_t* cr) {
    pen(cr, kInk, 1.4);
    roundedRect(cr, 2, 3, 16, 11, 3);
    cairo_stroke(cr);
    polyline(cr, {{6, 14}, {5, 17.5}, {10, 14}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_chat_arrow_up", 12, 12, [](cairo_t* cr) { chevron(cr, true); });
  ok &= png(dir, "icon_chat_arrow_down", 12, 12, [](cairo_t* cr) { chevron(cr, false); });
  return ok;
}

}  // namespace artwork
