#include "MARKETS/VW/OVMarketsQuoteRowKit.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <vector>

namespace quoterow {

namespace {

ui::Color hex(const char* text) { return ui::Color::hexOr(text, ui::Color::clear()); }

// The scheme colour's tint from a table of three, `otherwise` for any other colour.
ui::Color tintOf(const ui::Color& k, const char* green, const char* red, const char* blue, const ui::Color& otherwise) {
  if (k == hex("00B15F")) return hex(green);
  if (k == hex("F9453F")) return hex(red);
  if (k == hex("4479FC")) return hex(blue);
  return otherwise;
}

}  // namespace

double shorterSide() {
  const ui::Size size = ui::Screen::mainScreen().size();
  return std::min(size.width, size.height);
}

double p(double d) { return shorterSide() * d / 375; }

double designScaled(double d) {
  const double side = shorterSide();
  return side > 375 ? d : side * d / 375;
}

ui::Color flashTint(const ui::Color& riseOrFall) {
  return tintOf(riseOrFall, "DDFFEE", "FFE2E1", "D9E3FF", OVApplicationThemeManager::sharedManager().backgroundColor);
}

ui::Color priceBoxTint(const ui::Color& riseOrFall) {
  return tintOf(riseOrFall, "EEF9F4", "F9EFEF", "D9E3FF", OVApplicationThemeManager::sharedManager().backgroundColor_new);
}

ui::Color textOnFlash(const ui::Color& riseOrFall) {
  return OVApplicationThemeManager::textToneOn(riseOrFall, flashTint(riseOrFall));
}

ui::Color textInPriceBox(const ui::Color& riseOrFall) {
  return OVApplicationThemeManager::textToneOn(riseOrFall, priceBoxTint(riseOrFall));
}

}  // namespace quoterow
