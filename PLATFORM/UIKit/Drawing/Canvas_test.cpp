#include "UIKit/Drawing/Canvas.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <numbers>

using namespace ui;

namespace {

struct Target {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
  cairo_t* cr = cairo_create(surface);
  Canvas canvas{cr};
  ~Target() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  uint32_t at(int x, int y) { return Image::fromSurface(surface)->pixel(x, y); }
};

const Color kRed = Color::rgba(1, 0, 0), kBlue = Color::rgba(0, 0, 1);

}  // namespace

TEST(Path, ArcsRoundedRectsAndBounds) {
  Path arc;
  arc.arc({50, 50}, 10, 0, std::numbers::pi, true);  // clockwise on screen: through the bottom
  Rect b = arc.bounds();
  EXPECT_NEAR(b.maxY(), 60, 0.6);  // control points sit a little outside
  EXPECT_NEAR(b.minY(), 50, 1e-9);
  EXPECT_NEAR(arc.currentPoint().x, 40, 1e-9);

  Rect round = Path::roundedRect({0, 0, 10, 10}, 100).bounds();  // radius clamped to a circle
  EXPECT_NEAR(round.minX(), 0, 1e-9);
  EXPECT_NEAR(round.maxY(), 10, 1e-9);
  Path moved = Path::rect({0, 0, 5, 5}).transformed(AffineTransform::translation(10, 20));
  EXPECT_EQ(moved.bounds(), (Rect{10, 20, 5, 5}));
  Path empty;
  empty.lineTo({1, 1});  // a line without a start begins there
  EXPECT_TRUE(empty.hasCurrentPoint());
}

TEST(Canvas, FillStrokeDashAndClip) {
  Target t;
  t.canvas.setFillColor(kRed);
  t.canvas.fill(Path::ellipse({0, 0, 40, 40}));
  EXPECT_EQ(t.at(20, 20), 0xFFFF0000u);
  EXPECT_EQ(t.at(2, 2), 0u);  // outside the circle

  t.canvas.setStrokeColor(kBlue);
  t.canvas.setLineWidth(2);
  t.canvas.setLineDash({10, 10});
  Path line;
  line.moveTo({0, 60}).lineTo({100, 60});
  t.canvas.stroke(line);
  EXPECT_EQ(t.at(5, 60), 0xFF0000FFu);
  EXPECT_EQ(t.at(15, 60), 0u);  // in a gap
  t.canvas.setLineDash({0, 0});  // an all-zero pattern would break Cairo: drawn solid instead
  t.canvas.stroke(line.transformed(AffineTransform::translation(0, 10)));
  EXPECT_EQ(t.at(15, 70), 0xFF0000FFu);
  EXPECT_EQ(cairo_status(t.cr), CAIRO_STATUS_SUCCESS);

  t.canvas.save();
  t.canvas.clipToRect({50, 0, 10, 10});
  t.canvas.setFillColor(kRed);
  t.canvas.fillRect({40, 0, 40, 40});
  t.canvas.restore();
  EXPECT_EQ(t.at(55, 5), 0xFFFF0000u);
  EXPECT_EQ(t.at(65, 5), 0u);
  t.canvas.restore();  // one too many: ignored
  EXPECT_EQ(cairo_status(t.cr), CAIRO_STATUS_SUCCESS);
}

TEST(Canvas, GradientsTransformsAndAlpha) {
  Target t;
  t.canvas.save();
  t.canvas.clipToRect({0, 0, 100, 10});
  t.canvas.drawLinearGradient({{kRed, kBlue}, {}}, {0, 0}, {100, 0});
  t.canvas.restore();
  EXPECT_GT(t.at(0, 5) >> 16 & 0xFF, 0xF0u);
  EXPECT_GT(t.at(99, 5) & 0xFF, 0xF0u);

  t.canvas.save();
  t.canvas.translate(50, 50);
  t.canvas.scale(2, 2);
  t.canvas.setAlpha(0.5);
  t.canvas.setFillColor(kRed);
  t.canvas.fillRect({0, 0, 5, 5});  // lands on 50..60
  t.canvas.restore();
  EXPECT_EQ(t.at(58, 58) >> 24, 0x80u);
  EXPECT_EQ(t.at(62, 58), 0u);
  EXPECT_EQ(t.canvas.alpha(), 1);  // restored

  t.canvas.save();
  t.canvas.clipToRect({0, 80, 20, 20});
  t.canvas.drawRadialGradient({{kBlue, kRed}, {0, 1}}, {10, 90}, 0, {10, 90}, 10);
  t.canvas.restore();
  EXPECT_GT(t.at(10, 90) & 0xFF, 0xE0u);       // blue at the centre
  EXPECT_GT(t.at(19, 90) >> 16 & 0xFF, 0xC0u);  // red towards the rim
}
