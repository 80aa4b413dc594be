#pragma once
// Stand-in for the next-step guide card until the guide lands: an empty card with no height, so
// the screens that host it lay out as they will. Main thread.

#include "UIKit/Views/View.h"

class OVIntroducerView : public ui::View {
 public:
  OVIntroducerView() { setHidden(true); }
  // The card's own height; the stand-in has none.
  double viewHeight() const { return 0; }
};
