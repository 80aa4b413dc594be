#pragma once
// A shape layer whose path is made of shapes that each keep to a box (candles, bars) or of one
// broken polyline (an indicator line). Under a clip of a few rectangles (a frame that redraws
// only its damage) it builds just the shapes that meet them: Cairo would otherwise stroke and
// fill the whole path for every partial frame, however little of it shows. What the shapes draw
// inside the clip is what the whole path draws there. Solid non-zero fills and solid strokes with
// butt caps and miter joins only, as the chart's candles, bars and lines are; set the path through
// the setters below, not setPath. Owned by its view or layer; main thread only.

#include "CHART/KZGraphics/Shape/KZShape.h"
#include "UIKit/Drawing/Layer.h"

#include <vector>

class KZCulledShapeLayer : public ui::ShapeLayer {
 public:
  // Bars, each as KZPathAddCGRect draws it.
  void setRects(std::vector<ui::Rect> rects);
  // Candles, each as KZPathAddKShape draws it.
  void setCandles(std::vector<KZKShape> candles);
  // A line through the points, started afresh after every empty-marker point.
  void setPolyline(std::vector<ui::Point> points);

  void draw(ui::Canvas& canvas, ui::Size size) const override;

  // The part of the path that reaches into the rectangles (the layer's coordinates).
  ui::Path partMeeting(const std::vector<ui::Rect>& rects) const;

 private:
  double reach() const;
  void clearShapes();
  std::vector<ui::Rect> rects_;
  std::vector<KZKShape> candles_;
  std::vector<ui::Point> polyline_;
};
