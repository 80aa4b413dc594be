#include "CHART/KZGraphics/Renderer/KZTextDrawing.h"

#include "UIKit/Text/TextLayoutCache.h"

namespace {
// What attributed text falls back to without a font of its own.
const ui::Font& defaultFont() {
  static const ui::Font font = ui::Font::systemFont(12);
  return font;
}
}  // namespace

ui::TextAttributes kzTextAttributes(const std::optional<ui::Font>& font, const std::optional<ui::Color>& color) {
  ui::TextAttributes attributes;
  attributes.font = font;
  attributes.foregroundColor = color;
  return attributes;
}

std::shared_ptr<const ui::TextLayout> kzTextLayout(const std::string& text, const std::optional<ui::Font>& font) {
  ui::TextStyle style;
  style.font = font.value_or(defaultFont());
  style.numberOfLines = 0;
  style.lineBreakMode = ui::LineBreakMode::Clip;
  return ui::TextLayoutCache::shared().layout(ui::AttributedString(text), style, -1);
}
