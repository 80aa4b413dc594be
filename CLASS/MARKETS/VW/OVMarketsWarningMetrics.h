#pragma once
// What the price-alert screens share of their look: W, the shorter side of the main screen (so
// they keep their portrait sizes in landscape), the pale band colour of their section headers
// and the hairline. Main thread.

#include "UIKit/Drawing/Color.h"

double warningScreenWidth();
ui::Color warningBandColor();  // "EEF1FA"
double warningHairline();      // one device pixel
