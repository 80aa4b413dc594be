#pragma once
// The device's ways back out of a screen, for the hosts and their scripts: the navigation bar's
// back button, and the downward swipe that closes a presented screen. Main thread only.

namespace ui {
class Window;
}

namespace host {

// Pops the showing navigation stack when it holds more than one screen, else closes the screen
// presented last; false when neither applies.
bool goBack(ui::Window& window);
// Closes the screen presented last over the window's root, with what it holds; false when nothing
// is presented.
bool dismissTopPresented(ui::Window& window);

}  // namespace host
