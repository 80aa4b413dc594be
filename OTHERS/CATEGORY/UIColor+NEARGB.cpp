#include "CATEGORY/UIColor+NEARGB.h"

#include <algorithm>
#include <cmath>

namespace {

struct HSB {
  double hue = 0, saturation = 0, brightness = 0;  // hue in [0, 1)
};

HSB toHSB(const ui::Color& c) {
  const double high = std::max({c.red, c.green, c.blue});
  const double low = std::min({c.red, c.green, c.blue});
  const double range = high - low;
  HSB hsb{0, high > 0 ? range / high : 0, high};
  if (range <= 0) return hsb;
  double hue;
  if (high == c.red) {
    hue = (c.green - c.blue) / range;
  } else if (high == c.green) {
    hue = 2 + (c.blue - c.red) / range;
  } else {
    hue = 4 + (c.red - c.green) / range;
  }
  hue /= 6;
  hsb.hue = hue < 0 ? hue + 1 : hue;
  return hsb;
}

ui::Color fromHSB(const HSB& hsb, double alpha) {
  const double v = hsb.brightness;
  if (hsb.saturation <= 0) return ui::Color::rgba(v, v, v, alpha);
  const double sector = std::fmod(hsb.hue, 1.0) * 6;
  const int i = static_cast<int>(std::floor(sector));
  const double f = sector - i;
  const double p = v * (1 - hsb.saturation);
  const double q = v * (1 - hsb.saturation * f);
  const double t = v * (1 - hsb.saturation * (1 - f));
  switch (i) {
    case 0: return ui::Color::rgba(v, t, p, alpha);
    case 1: return ui::Color::rgba(q, v, p, alpha);
    case 2: return ui::Color::rgba(p, v, t, alpha);
    case 3: return ui::Color::rgba(p, q, v, alpha);
    case 4: return ui::Color::rgba(t, p, v, alpha);
    default: return ui::Color::rgba(v, p, q, alpha);
  }
}

ui::Color scaledBrightness(const ui::Color& color, double factor) {
  HSB hsb = toHSB(color);
  hsb.brightness = std::min(hsb.brightness * factor, 1.0);
  return fromHSB(hsb, color.alpha);
}

}  // namespace

RGBA getRGBA(const ui::Color& color) {
  return {color.red * 255, color.green * 255, color.blue * 255, color.alpha * 255};
}

ui::Color lighterColor(const ui::Color& color) { return scaledBrightness(color, 1.3); }
ui::Color darkerColor(const ui::Color& color) { return scaledBrightness(color, 0.75); }
