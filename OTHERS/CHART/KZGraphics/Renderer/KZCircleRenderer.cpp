#include "CHART/KZGraphics/Renderer/KZCircleRenderer.h"

#include "UIKit/Drawing/Canvas.h"

void KZCircleRenderer::drawInContext(ui::Canvas& context) {
  const ui::Rect square{circle.center.x - circle.radius, circle.center.y - circle.radius, 2 * circle.radius,
                        2 * circle.radius};
  const ui::Path dot = ui::Path::ellipse(square);
  context.setLineWidth(borderWidth);
  if (borderColor) context.setStrokeColor(*borderColor);
  if (fillColor) {
    context.setFillColor(*fillColor);
    context.fill(dot);
  }
  if (!gradentColors.empty()) {
    context.save();
    context.clipToRect(square.inset({-1, -1, -1, -1}));
    context.drawRadialGradient({gradentColors, {0.25, 0.75}}, circle.center, 0, circle.center, circle.radius);
    context.restore();
  }
  // Filling cleared the current path, so a filled dot gets no border; no border colour, no border.
  if (!fillColor && borderColor && borderWidth > 0) context.stroke(dot);
}
