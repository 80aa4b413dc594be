#pragma once
// Drawn layers a view carries above its own content and below its subviews: shape layers
// (path, fill, stroke, dash, line width, optional gradient fill) and gradient layers. The chart
// engine builds its candles and lines from them. Owned by one view (shared_ptr); setters mark
// that view for redisplay. Main thread only.

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Path.h"

#include <optional>
#include <vector>

namespace ui {

class View;

class Layer {
 public:
  Layer() = default;
  virtual ~Layer() = default;
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  // In the owning view's bounds coordinates; an empty frame means the whole bounds.
  const Rect& frame() const { return frame_; }
  void setFrame(const Rect& f) { frame_ = f, changed(); }
  bool isHidden() const { return hidden_; }
  void setHidden(bool h) { hidden_ = h, changed(); }
  double opacity() const { return opacity_; }
  void setOpacity(double o) { opacity_ = o, changed(); }

  // Draws in the layer's own coordinates (origin at the frame's origin).
  virtual void draw(Canvas& canvas, Size size) const = 0;
  // What draw() may touch, in the same coordinates: the frame unless the layer draws past it.
  virtual Rect drawnBounds(Size size) const { return {0, 0, size.width, size.height}; }

 protected:
  void changed();

 private:
  friend class View;
  View* owner_ = nullptr;  // cleared by the view when it drops the layer or dies
  Rect frame_;
  bool hidden_ = false;
  double opacity_ = 1;
};

class ShapeLayer : public Layer {
 public:
  const Path& path() const { return path_; }
  void setPath(Path p) { path_ = std::move(p), changed(); }
  void setFillColor(std::optional<Color> c) { fill_ = c, changed(); }
  void setStrokeColor(std::optional<Color> c) { stroke_ = c, changed(); }
  void setLineWidth(double w) { lineWidth_ = w, changed(); }
  void setLineDashPattern(std::vector<double> pattern, double phase = 0) {
    dash_ = std::move(pattern), dashPhase_ = phase, changed();
  }
  void setLineCap(LineCap c) { cap_ = c, changed(); }
  void setLineJoin(LineJoin j) { join_ = j, changed(); }
  void setFillRule(FillRule r) { rule_ = r, changed(); }
  // Fills the path with a gradient instead of the fill colour; points in unit square of the frame.
  void setFillGradient(std::optional<Gradient> g, Point start = {0.5, 0}, Point end = {0.5, 1}) {
    gradient_ = std::move(g), gradientStart_ = start, gradientEnd_ = end, changed();
  }
  const std::optional<Color>& fillColor() const { return fill_; }
  const std::optional<Color>& strokeColor() const { return stroke_; }
  double lineWidth() const { return lineWidth_; }

  void draw(Canvas& canvas, Size size) const override;
  Rect drawnBounds(Size size) const override;

 private:
  Path path_;
  std::optional<Color> fill_ = Color::black();
  std::optional<Color> stroke_;
  double lineWidth_ = 1;
  std::vector<double> dash_;
  double dashPhase_ = 0;
  LineCap cap_ = LineCap::Butt;
  LineJoin join_ = LineJoin::Miter;
  FillRule rule_ = FillRule::NonZero;
  std::optional<Gradient> gradient_;
  Point gradientStart_, gradientEnd_;
};

class GradientLayer : public Layer {
 public:
  enum class Type { Axial, Radial };
  void setGradient(Gradient g) { gradient_ = std::move(g), changed(); }
  const Gradient& gradient() const { return gradient_; }
  // Unit coordinates of the frame: (0,0) top left, (1,1) bottom right.
  void setStartPoint(Point p) { start_ = p, changed(); }
  void setEndPoint(Point p) { end_ = p, changed(); }
  void setType(Type t) { type_ = t, changed(); }
  void setCornerRadius(double r) { radius_ = r, changed(); }

  void draw(Canvas& canvas, Size size) const override;

 private:
  Gradient gradient_;
  Point start_{0.5, 0}, end_{0.5, 1};
  Type type_ = Type::Axial;
  double radius_ = 0;
};

}  // namespace ui
