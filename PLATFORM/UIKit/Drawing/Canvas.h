#pragma once
// Drawing onto a Cairo context in points: fills, strokes, dashes, gradients, clips, images,
// text and transforms, with save/restore of the whole state. A view's draw(Canvas&) gets one
// already placed in its bounds. Not owning the context; main thread only (text shares the
// view layer's Pango context).

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Text/TextLayout.h"

#include <optional>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class FillRule { NonZero, EvenOdd };

// Colour stops; `locations` empty spreads the colours evenly from 0 to 1.
struct Gradient {
  std::vector<Color> colors;
  std::vector<double> locations;
  friend bool operator==(const Gradient&, const Gradient&) = default;
};

class Canvas {
 public:
  explicit Canvas(cairo_t* cr);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cairo() const { return cr_; }

  // State --------------------------------------------------------------------------------
  void save();
  void restore();
  void translate(double dx, double dy);
  void scale(double sx, double sy);
  void rotate(double radians);
  void concat(const AffineTransform& t);
  AffineTransform currentTransform() const;
  void setFillColor(const Color& c) { fill_ = c; }
  void setStrokeColor(const Color& c) { stroke_ = c; }
  void setLineWidth(double w);
  void setLineCap(LineCap cap);
  void setLineJoin(LineJoin join);
  // An empty pattern draws solid lines.
  void setLineDash(const std::vector<double>& pattern, double phase = 0);
  // Multiplies everything drawn afterwards (until restore) with `alpha`.
  void setAlpha(double alpha) { alpha_ = alpha; }
  double alpha() const { return alpha_; }

  // Shapes -------------------------------------------------------------------------------
  void fillRect(const Rect& r);
  void strokeRect(const Rect& r);
  void fill(const Path& p, FillRule rule = FillRule::NonZero);
  void stroke(const Path& p);
  void clipToRect(const Rect& r);
  void clip(const Path& p, FillRule rule = FillRule::NonZero);
  void clear(const Rect& r);

  // Gradients fill the current clip (clip to a path first to fill a shape).
  void drawLinearGradient(const Gradient& g, Point start, Point end);
  void drawRadialGradient(const Gradient& g, Point startCenter, double startRadius, Point endCenter,
                          double endRadius);

  // Images: resizable ones keep their caps unscaled; template images are painted in `tint`.
  // Answers the decode drawn, for a view on screen to hold so that the shared cache keeps it.
  std::shared_ptr<cairo_surface_t> drawImage(const Image& image, const Rect& into, const Color* tint = nullptr);

  // Text: laid out to the rect's width, top-aligned; layouts come from the thread's cache.
  void drawText(const AttributedString& text, const Rect& into, const TextStyle& style);
  // In the layout's own colour, or in `color` where the text has none of its own.
  void drawTextLayout(const TextLayout& layout, Point origin);
  void drawTextLayout(const TextLayout& layout, Point origin, std::optional<Color> color);

 private:
  struct State {
    Color fill, stroke;
    double alpha;
  };
  void sourceColor(const Color& c);
  void setPath(const Path& p, FillRule rule);
  void drawSurfacePart(cairo_t* cr, cairo_surface_t* s, const Rect& src, const Rect& dst);

  cairo_t* cr_;
  Color fill_ = Color::black();
  Color stroke_ = Color::black();
  double alpha_ = 1;
  std::vector<State> saved_;
};

}  // namespace ui
