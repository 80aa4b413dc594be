#pragma once
// Paints one segment with a width, a colour and an optional dash (which then holds for the
// renderers after it in the same canvas pass). Owned by its chart; main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZRenderProtocol.h"
#include "CHART/KZGraphics/Shape/KZShape.h"
#include "UIKit/Drawing/Color.h"

#include <optional>
#include <vector>

class KZLineRenderer : public KZRenderProtocol {
 public:
  double width = 0;
  std::optional<ui::Color> color;
  // Painted, gap, painted, ... in points, each read in single precision; empty is solid.
  std::vector<double> dashPattern;
  KZLine line;

  void drawInContext(ui::Canvas& context) override;
};
