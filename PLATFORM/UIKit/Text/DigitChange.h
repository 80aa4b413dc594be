#pragma once
// Whether a text that changed in digits only measures as it did, without laying it out: a live
// price or amount changes a few digits on every tick, and laying it out again to learn an
// unchanged size is most of what the tick costs. True only where the answer is exact: the new
// text is the old one with ASCII digits put in place of other digits, the rest is ASCII (or
// inline attachments) in runs that differ at most in colour, and every font holding a changed
// digit gives its ten digits one advance and never moves a digit or its neighbour against the
// other (measured once per font). Anything else (a sign appearing, a letter, another script, a
// new font, letter spacing) answers false, and the caller lays the text out afresh.
// Main thread only (measures with the view layer's Pango context).

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"

#include <string_view>

namespace ui {

// Plain text in one font.
bool digitChangeKeepsSize(std::string_view before, std::string_view after, const Font& font);
// Attributed text; runs without a font of their own take `base`.
bool digitChangeKeepsSize(const AttributedString& before, const AttributedString& after, const Font& base);

// Whether `font` writes every digit at one advance, unmoved by any ASCII neighbour or an inline
// attachment; cached per font.
bool digitsSwapFreely(const Font& font);

}  // namespace ui
