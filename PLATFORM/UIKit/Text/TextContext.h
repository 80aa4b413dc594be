#pragma once
// The one Pango context the view layer measures text with. Hinting is off and glyph positions
// are not rounded, so a text measures the same in points at every render scale and the size a
// label computes is the size it draws. Main thread only (Pango font maps are per thread).

typedef struct _PangoContext PangoContext;

namespace ui::textContext {

PangoContext* pango();
// Applies our font options to a context that draws (one made for a Cairo target).
void configure(PangoContext* context);
// Called after fonts were registered so cached font lookups see them.
void fontsChanged();
// Counts fontsChanged calls of this thread, so caches of laid-out text know to start over.
unsigned fontsGeneration();

}  // namespace ui::textContext
