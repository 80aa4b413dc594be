#pragma once
// An RGBA colour with components from 0 to 1 (sRGB, not premultiplied). Plain value; any thread.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

struct Color {
  double red = 0, green = 0, blue = 0, alpha = 0;

  static Color rgba(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
  static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
  static Color white(double w, double a = 1) { return {w, w, w, a}; }
  // "EEF1FA", "#EEF1FA", "0xEEF1FA", with an optional trailing alpha byte ("EEF1FA80") or
  // the short forms "RGB"/"RGBA". Anything else gives nothing, never a guess.
  static std::optional<Color> fromHex(std::string_view hex);
  // As `fromHex`, with the fallback for text that is not a colour (server-supplied colours).
  static Color hexOr(std::string_view hex, Color fallback);

  static Color clear() { return {0, 0, 0, 0}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color whiteColor() { return {1, 1, 1, 1}; }

  Color withAlpha(double a) const { return {red, green, blue, a}; }
  bool isClear() const { return alpha <= 0; }
  uint32_t argb32() const;  // 0xAARRGGBB, rounded

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace ui
