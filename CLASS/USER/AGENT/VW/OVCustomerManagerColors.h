#pragma once
// The account manager screens' grey for captions, counters and rating figures: their blue-grey
// darkened until small text reads on the pale blue and white grounds it lies on.

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Color.h"

inline ui::Color ovManagerCaptionColor() {
  return OVApplicationThemeManager::textToneOn(ui::Color::hexOr("9296B9", OVApplicationThemeManager::sharedManager().subTitleColor),
                                               ui::Color::hexOr("F4F7FF", OVApplicationThemeManager::sharedManager().backgroundColor));
}
