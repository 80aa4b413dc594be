#pragma once
// Paints a dot: filled when it has a fill colour (then without a border), else its border
// circle; an optional radial gradient from the centre. Owned by its chart; main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZRenderProtocol.h"
#include "CHART/KZGraphics/Shape/KZShape.h"
#include "UIKit/Drawing/Color.h"

#include <optional>
#include <string>
#include <vector>

class KZCircleRenderer : public KZRenderProtocol {
 public:
  double borderWidth = 0;
  std::optional<ui::Color> fillColor;
  std::optional<ui::Color> borderColor;
  std::string title;  // kept with the dot, never drawn
  // Two colours at 0.25 and 0.75 of the radius; the inner quarter takes the first.
  std::vector<ui::Color> gradentColors;
  KZCircle circle;

  void drawInContext(ui::Canvas& context) override;
};
