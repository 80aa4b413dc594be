#pragma once
// A chart colour as the chart kit gives them: opaque red, green and blue on a 0-255 scale.
// A plain value.

#include <cstdint>

struct KZRGBColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const KZRGBColor&, const KZRGBColor&) = default;
};
