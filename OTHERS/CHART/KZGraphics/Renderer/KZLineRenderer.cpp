#include "CHART/KZGraphics/Renderer/KZLineRenderer.h"

#include "CHART/KZGraphics/Shape/KZPath.h"
#include "UIKit/Drawing/Canvas.h"

void KZLineRenderer::drawInContext(ui::Canvas& context) {
  context.setLineWidth(width);
  if (color) context.setStrokeColor(*color);
  std::vector<double> lengths;
  lengths.reserve(dashPattern.size());
  for (double d : dashPattern) lengths.push_back(static_cast<float>(d));
  context.setLineDash(lengths, 0);
  ui::Path path;
  KZPathAddLine(path, line);
  context.stroke(path);
}
