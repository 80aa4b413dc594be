#pragma once
// A sideways strip of chips in a collection view brought to rest on its chosen chip: the chip
// whole, as near the middle as the row allows, no chip cut at the strip's start
// (stripRestShowing); where that needs room past the last chip, the strip's right content inset
// pads its end. That inset is this helper's: a strip that uses it keeps its own margins in its
// layout's section inset. Main thread only.

#include <cstdint>

namespace ui {

class CollectionView;

// Centre: the rest above, wherever the strip was (a chip just tapped). WhereCut: the strip stays
// where it is while the chip shows whole there, clear of a fading edge, and no chip is cut at the
// start (a strip being shown again).
enum class StripReveal { Centre, WhereCut };
// Items of section 0; an item out of range, or a strip without a width yet, is left as it is.
void revealStripItem(CollectionView& strip, int64_t item, StripReveal how, bool animated);

}  // namespace ui
