#include "UIKit/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

double linearChannel(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct HSL {
  double hue = 0, saturation = 0, lightness = 0;  // hue in [0, 6)
};

HSL toHSL(const Color& c) {
  const double r = std::clamp(c.red, 0.0, 1.0), g = std::clamp(c.green, 0.0, 1.0), b = std::clamp(c.blue, 0.0, 1.0);
  const double high = std::max({r, g, b}), low = std::min({r, g, b}), range = high - low;
  HSL hsl{0, 0, (high + low) / 2};
  if (range <= 0) return hsl;
  hsl.saturation = range / (1 - std::abs(2 * hsl.lightness - 1));
  if (high == r) hsl.hue = std::fmod((g - b) / range + 6, 6);
  else if (high == g) hsl.hue = (b - r) / range + 2;
  else hsl.hue = (r - g) / range + 4;
  return hsl;
}

// On whole 8-bit steps, as the colour will be drawn, so the ratio checked is the ratio shown.
Color fromHSL(const HSL& hsl, double alpha) {
  const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
  const double x = chroma * (1 - std::abs(std::fmod(hsl.hue, 2) - 1));
  const double m = hsl.lightness - chroma / 2;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hsl.hue) % 6) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  auto step = [&](double v) { return std::round(std::clamp(v + m, 0.0, 1.0) * 255) / 255; };
  return Color::rgba(step(r), step(g), step(b), alpha);
}

// Halves the lightness range between a tone known to reach `ratio` and one known not to, keeping
// the reaching side: the result is the reaching tone nearest the colour asked for.
Color toneToContrast(const Color& color, const Color& background, double ratio, double extreme) {
  if (contrastRatio(color, background) >= ratio) return color;
  HSL hsl = toHSL(color);
  HSL reach = hsl;
  reach.lightness = extreme;
  Color best = fromHSL(reach, color.alpha);
  if (contrastRatio(best, background) < ratio) return best;
  double fails = hsl.lightness, reaches = extreme;
  for (int i = 0; i < 24; ++i) {
    HSL mid = hsl;
    mid.lightness = (fails + reaches) / 2;
    const Color tone = fromHSL(mid, color.alpha);
    if (contrastRatio(tone, background) >= ratio) {
      reaches = mid.lightness;
      best = tone;
    } else {
      fails = mid.lightness;
    }
  }
  return best;
}

}  // namespace

double relativeLuminance(const Color& c) {
  return 0.2126 * linearChannel(c.red) + 0.7152 * linearChannel(c.green) + 0.0722 * linearChannel(c.blue);
}

Color compositeOver(const Color& top, const Color& bottom) {
  const double a = std::clamp(top.alpha, 0.0, 1.0);
  const double under = std::clamp(bottom.alpha, 0.0, 1.0) * (1 - a);
  const double out = a + under;
  if (out <= 0) return Color::clear();
  auto mix = [&](double t, double b) { return (t * a + b * under) / out; };
  return Color::rgba(mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue), out);
}

double contrastRatio(const Color& foreground, const Color& background) {
  const Color ground = background.withAlpha(1);
  const double a = relativeLuminance(compositeOver(foreground, ground)) + 0.05;
  const double b = relativeLuminance(ground) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

double requiredTextContrast(double pointSize, bool bold) {
  return pointSize >= 18 || (bold && pointSize >= 14) ? kLargeTextContrast : kTextContrast;
}

Color darkenedToContrast(const Color& color, const Color& background, double ratio) {
  return toneToContrast(color, background, ratio, 0);
}

Color lightenedToContrast(const Color& color, const Color& background, double ratio) {
  return toneToContrast(color, background, ratio, 1);
}

}  // namespace ui
