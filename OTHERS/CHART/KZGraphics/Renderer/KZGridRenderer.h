#pragma once
// Paints a grid's inner lines, its outline inset by half the line width (so the stroke stays
// inside the rectangle) and any extra lines, in one stroke. A non-zero dash holds for the
// renderers after it in the same canvas pass. Owned by its chart; main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZRenderProtocol.h"
#include "CHART/KZGraphics/Shape/KZShape.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Path.h"

#include <optional>
#include <vector>

class KZGridRenderer : public KZRenderProtocol {
 public:
  bool isNeedRect = true;
  double width = 0;
  std::optional<ui::Color> color;
  // Stroked with the grid, in order.
  std::vector<KZLine> aryLines;
  // (painted, gap); the zero size is solid and leaves the context's dash alone.
  ui::Size dash;
  KZGrid grid;

  void addLine(KZLine line) { aryLines.push_back(line); }
  void removeAllLine() { aryLines.clear(); }

  // What one pass strokes: inner lines, the inset outline, the extra lines.
  ui::Path gridPath() const;

  void drawInContext(ui::Canvas& context) override;
};
