#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZClip.h"

#include "CHART/KZGraphics/Renderer/KZTextDrawing.h"
#include "UIKit/Drawing/Canvas.h"

namespace {
// Moves [lo, hi] so that it ends at `range.max` when it reaches past it, then so that it starts at
// `range.min` when it starts before it: `min` wins when the box is wider than the range.
double keepWithin(double origin, double length, KZSizeRange range) {
  if (KZSizeRangeEqual(range, KZSizeRangeZero)) return origin;
  if (range.max < origin + length) origin = range.max - length;
  if (range.min > origin) origin = range.min;
  return origin;
}
}  // namespace

ui::TextAttributes KZStringRenderer::param() const { return kzTextAttributes(font_, color_); }

ui::Size KZStringRenderer::textSize() const { return kzTextLayout(string, font_)->size(); }

ui::Rect KZStringRenderer::boxForTextSize(ui::Size size) const {
  const ui::Point anchor{point.x + offset.width, point.y + offset.height};
  const ui::Size box{size.width + edgeInsets.horizontal(), size.height + edgeInsets.vertical()};
  const ui::Point origin = KZRatioOrigin(anchor, box, offSetRatio);
  return {keepWithin(origin.x, box.width, horizontalRange), keepWithin(origin.y, box.height, verticalRange), box.width,
          box.height};
}

void KZStringRenderer::drawInContext(ui::Canvas& context) {
  const auto layout = kzTextLayout(string, font_);
  const ui::Rect box = boxForTextSize(layout->size());
  // A partial frame away from the box (its border and the text's ink reach a little past it).
  const auto clip = kzClipRectangles(context.cairo());
  const double reach = borderWidth + 4;
  if (clip && !kzMeetsAny(box.inset({-reach, -reach, -reach, -reach}), *clip)) return;
  const ui::Rect text = box.inset(edgeInsets);
  if (fillColor) {
    context.setFillColor(*fillColor);
    context.fill(ui::Path::roundedRect(box, radius));
  }
  context.drawTextLayout(*layout, text.origin, color_.value_or(ui::Color::black()));
  if (borderColor) {
    const double half = borderWidth / 2;
    context.setStrokeColor(*borderColor);
    context.setLineWidth(borderWidth);
    context.stroke(ui::Path::roundedRect(box.inset({half, half, half, half}), radius - half));
  }
}
