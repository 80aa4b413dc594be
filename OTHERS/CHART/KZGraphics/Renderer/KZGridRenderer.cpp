#include "CHART/KZGraphics/Renderer/KZGridRenderer.h"

#include "CHART/KZGraphics/Shape/KZPath.h"
#include "UIKit/Drawing/Canvas.h"

ui::Path KZGridRenderer::gridPath() const {
  const ui::Rect& r = grid.rect;
  ui::Path path;
  const int rows = KZGridRowCount(grid), cols = KZGridColumnCount(grid);
  for (int i = 1; i < rows; ++i) KZPathAddLine(path, KZLineMake(r.minX(), r.minY() + grid.y_dis * i, r.maxX(), r.minY() + grid.y_dis * i));
  for (int j = 1; j < cols; ++j) KZPathAddLine(path, KZLineMake(r.minX() + grid.x_dis * j, r.minY(), r.minX() + grid.x_dis * j, r.maxY()));
  if (isNeedRect) KZPathAddClosedRect(path, r.inset({width / 2, width / 2, width / 2, width / 2}));
  for (const KZLine& line : aryLines) KZPathAddLine(path, line);
  return path;
}

void KZGridRenderer::drawInContext(ui::Canvas& context) {
  context.setLineWidth(width);
  if (color) context.setStrokeColor(*color);
  if (dash != ui::Size{}) context.setLineDash({dash.width, dash.height}, 0);
  context.stroke(gridPath());
}
