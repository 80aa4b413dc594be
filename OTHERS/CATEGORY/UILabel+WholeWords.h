#pragma once
// A wrapping label whose words must not break inside: its font shrinks from `base` until the
// widest word of a Latin-script text fits `width`, no further than `minimumScale`. Scripts that
// break between letters (Thai, Chinese, Japanese) keep the base font. Main thread.

#include "UIKit/Views/Label.h"

#include <string>

// The widest run of Latin-script letters and digits in `text` at `font` (0 for none).
double ov_widestWord(const std::string& text, const ui::Font& font);
// Sets the label's font to `base`, shrunk so that its widest word fits `width`.
void ov_fitWholeWords(ui::Label& label, const ui::Font& base, double width, double minimumScale);
