#pragma once
// What a screen reader says for a view: its accessibility label when one is set, else the words it
// shows: a label's text, a button's title, a field's placeholder. A set label wins, so a text
// button needs none (its translated title is read); an icon needs one. Main thread only.

#include <string>

namespace ui {

class View;

std::string accessibilityName(const View& view);

}  // namespace ui
