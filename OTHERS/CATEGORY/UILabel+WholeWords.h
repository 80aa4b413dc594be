#pragma once
// A wrapping label whose words must not break inside: its font shrinks from `base` until the
// widest word (a run of Latin-script letters and digits, or of katakana) fits `width`, no further
// than `minimumScale`. Text that breaks between letters (Thai, Chinese, kanji) keeps the base
// font. Main thread.

#include "UIKit/Views/Label.h"

#include <string>

// The widest word of `text` at `font` (0 for none).
double ov_widestWord(const std::string& text, const ui::Font& font);
// `base`, shrunk so that the widest word of `text` fits `width` (for measuring before a label exists).
ui::Font ov_wholeWordsFont(const std::string& text, const ui::Font& base, double width, double minimumScale);
// Sets the label's font to ov_wholeWordsFont of its text.
void ov_fitWholeWords(ui::Label& label, const ui::Font& base, double width, double minimumScale);
