#pragma once
// Paints a text in a box placed around an anchor by an anchor ratio, kept inside optional
// horizontal and vertical bounds, with optional rounded fill and border. The box is the measured
// text plus the insets; the text's top-left lands on the box's inset origin. Owned by its chart;
// main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZRenderProtocol.h"
#include "CHART/KZGraphics/Shape/KZShape.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"

#include <optional>
#include <string>

namespace ui {
struct TextAttributes;
}

class KZStringRenderer : public KZRenderProtocol {
 public:
  // Text ---
  const std::optional<ui::Font>& font() const { return font_; }
  void setFont(std::optional<ui::Font> font) { font_ = std::move(font); }
  const std::optional<ui::Color>& color() const { return color_; }
  void setColor(std::optional<ui::Color> color) { color_ = color; }
  std::string string;
  // What the text is measured and drawn with: the font and the colour.
  ui::TextAttributes param() const;

  // Box ---
  std::optional<ui::Color> fillColor;
  double radius = 1;
  double borderWidth = 0;
  std::optional<ui::Color> borderColor;
  ui::Point point;   // the anchor
  ui::Size offset;   // added to the anchor
  ui::Point offSetRatio = KZRatioCenter;
  KZSizeRange horizontalRange = KZSizeRangeZero;
  KZSizeRange verticalRange = KZSizeRangeZero;
  ui::EdgeInsets edgeInsets;

  // Placing ---
  // The text's size as drawn.
  ui::Size textSize() const;
  // The box for a text of `size`, after the anchor ratio and the bounds.
  ui::Rect boxForTextSize(ui::Size size) const;

  void drawInContext(ui::Canvas& context) override;

 private:
  std::optional<ui::Font> font_;
  std::optional<ui::Color> color_;
};
