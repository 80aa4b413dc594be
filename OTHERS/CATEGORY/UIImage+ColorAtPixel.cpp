#include "CATEGORY/UIImage+ColorAtPixel.h"

#include <cmath>

std::optional<ui::Color> colorAtPixel(const ui::Image& image, ui::Point point) {
  const ui::Rect pixels{0, 0, double(image.pixelWidth()), double(image.pixelHeight())};
  if (!pixels.contains(point)) return std::nullopt;
  const uint32_t v = image.pixel(int(std::floor(point.x)), int(std::floor(point.y)));
  const uint32_t a = v >> 24;
  if (a == 0) return ui::Color::clear();
  return ui::Color::rgb255(int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255), a / 255.0);
}
