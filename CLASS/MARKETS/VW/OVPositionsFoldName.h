#pragma once
// The positions strip above a symbol (its detail and its watch-list row) folds its list out and
// back on a tap of the strip or its arrow: both say which a tap will do, in the user's language.
// Main thread.

#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

// `arrow` is selected while the list is out.
inline void ov_namePositionsFold(ui::View& strip, ui::Button& arrow) {
  const std::string name = OVLocalizedString(arrow.isSelected() ? "Message_Fold" : "Message_Unfold");
  strip.setAccessibilityLabel(name);
  arrow.setAccessibilityLabel(name);
}
