#include "UIKit/Drawing/Color.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

uint32_t channel(double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  else if (hex.starts_with("0x") || hex.starts_with("0X")) hex.remove_prefix(2);
  int v[8];
  for (size_t i = 0; i < hex.size() && i < 8; ++i) {
    v[i] = hexDigit(hex[i]);
    if (v[i] < 0) return std::nullopt;
  }
  switch (hex.size()) {
    case 3:
    case 4: {
      double a = hex.size() == 4 ? v[3] * 17 / 255.0 : 1;
      return Color{v[0] * 17 / 255.0, v[1] * 17 / 255.0, v[2] * 17 / 255.0, a};
    }
    case 6:
    case 8: {
      double a = hex.size() == 8 ? (v[6] * 16 + v[7]) / 255.0 : 1;
      return Color{(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0, a};
    }
    default:
      return std::nullopt;
  }
}

Color Color::hexOr(std::string_view hex, Color fallback) { return fromHex(hex).value_or(fallback); }

uint32_t Color::argb32() const {
  return channel(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace ui
