#pragma once
// The one Pango context the view layer measures text with. Hinting is off and glyph positions
// are not rounded, so a text measures the same in points at every render scale and the size a
// label computes is the size it draws. Main thread only (Pango font maps are per thread).

#include <string>

typedef struct _PangoContext PangoContext;

namespace ui::textContext {

PangoContext* pango();
// A new context like pango() whose paragraphs run in `direction` (a PangoDirection) instead of
// each taking its own first letter's; the caller owns the one reference.
PangoContext* newPangoWithBaseDirection(int direction);
// Applies our font options to a context that draws (one made for a Cairo target).
void configure(PangoContext* context);
// Called after fonts were registered so cached font lookups see them.
void fontsChanged();
// Called for every font a text is laid out with (its family, size, weight and style as one key).
// Each distinct one costs the font map a fallback list and the fonts and glyphs drawn with it, and
// labels shrunk to fit make a new size for almost every text; past `kDistinctFontBudget` fonts
// since the last time, the font map's caches are emptied and the glyphs of fonts no layout holds
// are freed. Layouts still in use lay out again on their next use, with the same fonts, so they
// draw the same.
// The five tabs together lay out about 40 (sizes shrunk to fit included): going through them
// never empties the caches, which would lay every label shown out again.
inline constexpr unsigned kDistinctFontBudget = 48;
void fontDescribed(const std::string& key);
// How often this thread's font map caches were emptied for that budget.
unsigned fontCachesEmptied();
// Counts fontsChanged calls of this thread, so caches of laid-out text know to start over.
unsigned fontsGeneration();

}  // namespace ui::textContext
