#pragma once
// The small "Btn_Copy" pill beside a value on the funds order screens: 10 pt title in the theme
// text colour on the main colour, 5 points of padding either side, 16 high. Main thread only.

#include <memory>

namespace ui {
class Button;
}

std::shared_ptr<ui::Button> ov_fundsCopyButton();
