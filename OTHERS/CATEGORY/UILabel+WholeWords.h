#pragma once
// A wrapping label whose words must not break inside: its font shrinks from `base` until the
// widest word (a run of Latin-script letters and digits, or of katakana) fits `width`, no further
// than `minimumScale`. Text that breaks between letters (Thai, Chinese, kanji) keeps the base
// font. Main thread.

#include "UIKit/Views/Label.h"

#include <string>

// The widest word of `text` at `font` (0 for none).
double ov_widestWord(const std::string& text, const ui::Font& font);
// Sets the label's font to `base`, shrunk so that its widest word fits `width`.
void ov_fitWholeWords(ui::Label& label, const ui::Font& base, double width, double minimumScale);
