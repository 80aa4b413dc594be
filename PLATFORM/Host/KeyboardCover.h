#pragma once
// Where the phone's software keyboard covers the screen, drawn by the hosts over the windows they
// show (the keyboard itself is the device's, not a view). Main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <optional>

typedef struct _cairo cairo_t;

namespace host {

// The keyboard's frame while it is up.
std::optional<ui::Rect> shownKeyboardFrame();
// Fills `frame`; the context is in screen points.
void drawKeyboardCover(cairo_t* cr, const ui::Rect& frame);

}  // namespace host
