#pragma once
// Where the phone's software keyboard covers the screen, drawn by the hosts over the windows they
// show (the keyboard itself is the device's, not a view). Main thread only.

typedef struct _cairo cairo_t;

namespace host {

// Fills the keyboard's frame while it is up; the context is in screen points.
void drawKeyboardCover(cairo_t* cr);

}  // namespace host
