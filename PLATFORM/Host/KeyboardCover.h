#pragma once
// Where the phone's software keyboard covers the screen, drawn by the hosts over the windows they
// show (the keyboard itself is the device's, not a view). Main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <optional>
#include <string>

typedef struct _cairo cairo_t;

namespace ui {
class View;
}

namespace host {

// The keyboard's frame while its keys are up (not while a custom input view, drawn in the window,
// stands in for them).
std::optional<ui::Rect> shownKeyboardFrame();
// Draws the keyboard's panel and key caps in `frame`; the context is in screen points.
void drawKeyboardCover(cairo_t* cr, const ui::Rect& frame);
// The screen as a phone shows it: `window`'s views with the keyboard over them while it is up,
// written as PNG a strip at a time.
bool writeScreenPng(ui::View& window, const std::string& path, double scale = 2);

}  // namespace host
