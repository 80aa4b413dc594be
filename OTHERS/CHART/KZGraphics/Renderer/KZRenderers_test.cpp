// The canvas layer and the line, grid, circle and string renderers, drawn into a bitmap at one
// pixel per point.
#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZCircleRenderer.h"
#include "CHART/KZGraphics/Renderer/KZGridRenderer.h"
#include "CHART/KZGraphics/Renderer/KZLineRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "UIKit/Drawing/Canvas.h"

#include "support/PathElements.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

using testsupport::L;
using testsupport::M;
using testsupport::pathElements;
using testsupport::Z;
using Elements = std::vector<testsupport::PathElement>;

// A bitmap that a canvas layer has painted.
class Bitmap {
 public:
  Bitmap(int w, int h) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)) {}
  ~Bitmap() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  void paint(const KZCanvas& layer) {
    paint(layer, {double(cairo_image_surface_get_width(surface_)), double(cairo_image_surface_get_height(surface_))});
  }
  void paint(const KZCanvas& layer, ui::Size size) {
    ui::Canvas canvas(cr_);
    layer.draw(canvas, size);
    cairo_surface_flush(surface_);
  }
  // Premultiplied ARGB of the pixel that holds (x, y).
  uint32_t at(double x, double y) const {
    const auto* row = cairo_image_surface_get_data(surface_) + int(y) * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const uint32_t*>(row)[int(x)];
  }
  int alpha(double x, double y) const { return int(at(x, y) >> 24); }
  bool blank() const {
    for (int y = 0; y < cairo_image_surface_get_height(surface_); ++y)
      for (int x = 0; x < cairo_image_surface_get_width(surface_); ++x)
        if (at(x, y) != 0) return false;
    return true;
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

std::shared_ptr<KZLineRenderer> line(KZLine l, std::vector<double> dash = {}, ui::Color c = ui::Color::black()) {
  auto r = std::make_shared<KZLineRenderer>();
  r->width = 2;
  r->color = c;
  r->dashPattern = std::move(dash);
  r->line = l;
  return r;
}

TEST(KZCanvasTest, PaintsItsListInOrderEachTimeItIsListed) {
  KZCanvas empty;
  Bitmap nothing(20, 20);
  nothing.paint(empty);
  EXPECT_TRUE(nothing.blank());

  KZCanvas twice;
  auto faint = line(KZLineMake(0, 10, 20, 10), {}, ui::Color::black().withAlpha(0.5));
  twice.addRenderer(faint);
  Bitmap once(20, 20);
  once.paint(twice);
  twice.addRenderer(faint);
  Bitmap both(20, 20);
  both.paint(twice);
  EXPECT_NEAR(once.alpha(5, 10), 128, 2);
  EXPECT_NEAR(both.alpha(5, 10), 191, 2) << "listed twice, painted twice";
  EXPECT_EQ(twice.aryRenderer().size(), 2u);
  twice.removeAllRenderer();
  Bitmap cleared(20, 20);
  cleared.paint(twice);
  EXPECT_TRUE(cleared.blank());
}

TEST(KZCanvasTest, ClipsToItsBounds) {
  KZCanvas canvas;
  canvas.addRenderer(line(KZLineMake(0, 5, 40, 5)));
  Bitmap b(40, 10);
  b.paint(canvas, {20, 10});
  EXPECT_EQ(b.alpha(10, 5), 255);
  EXPECT_EQ(b.alpha(30, 5), 0) << "past the layer's width";
}

TEST(KZLineRendererTest, DashStartsPaintedAndHoldsForTheNextRendererOfThePass) {
  KZCanvas canvas;
  canvas.addRenderer(line(KZLineMake(0, 5, 30, 5), {4, 2}));
  auto axis = std::make_shared<KZAxisRenderer>();
  axis->width = 2;
  axis->color = ui::Color::black();
  axis->axis = KZAxisLineMake(KZLineMake(0, 15, 30, 15), 0, 0);
  canvas.addRenderer(axis);
  Bitmap pass(30, 20);
  pass.paint(canvas);
  for (double y : {5.0, 15.0}) {
    EXPECT_EQ(pass.alpha(1, y), 255) << "a dash from the start, y " << y;
    EXPECT_EQ(pass.alpha(3, y), 255) << y;
    EXPECT_EQ(pass.alpha(4, y), 0) << "a 2-point gap after 4, y " << y;
    EXPECT_EQ(pass.alpha(5, y), 0) << y;
    EXPECT_EQ(pass.alpha(6, y), 255) << y;
  }

  KZCanvas axisAlone;
  axisAlone.addRenderer(axis);
  Bitmap next(30, 20);
  next.paint(axisAlone);
  EXPECT_EQ(next.alpha(4, 15), 255) << "the next pass starts solid";
  EXPECT_EQ(next.alpha(5, 15), 255);
}

TEST(KZGridRendererTest, StrokesInnerLinesTheInsetOutlineAndExtraLines) {
  KZGridRenderer grid;
  grid.width = 1;
  grid.grid = KZGridRectMake({0, 0, 100, 60}, 20, 50);
  EXPECT_EQ(pathElements(grid.gridPath()),
            (Elements{M(0, 20), L(100, 20), M(0, 40), L(100, 40), M(0, 60), L(100, 60), M(50, 0), L(50, 60), M(100, 0),
                      L(100, 60), M(0.5, 0.5), L(99.5, 0.5), L(99.5, 59.5), L(0.5, 59.5), Z()}));

  grid.grid = KZGridRectMake({0, 0, 100, 60}, 0, 0);
  grid.addLine(KZLineMake(0, 30, 100, 30));
  EXPECT_EQ(pathElements(grid.gridPath()),
            (Elements{M(0.5, 0.5), L(99.5, 0.5), L(99.5, 59.5), L(0.5, 59.5), Z(), M(0, 30), L(100, 30)}))
      << "no spacing: the outline and the extra lines only";
  grid.isNeedRect = false;
  grid.removeAllLine();
  EXPECT_TRUE(grid.gridPath().empty());
}

TEST(KZGridRendererTest, DashedGridLeavesItsDashForTheNext) {
  auto grid = std::make_shared<KZGridRenderer>();
  grid->width = 2;
  grid->color = ui::Color::black();
  grid->isNeedRect = false;
  grid->dash = {4, 2};
  grid->grid = KZGridRectMake({0, 0, 30, 10}, 5, 0);
  KZCanvas canvas;
  canvas.addRenderer(grid);
  auto axis = std::make_shared<KZAxisRenderer>();
  axis->width = 2;
  axis->axis = KZAxisLineMake(KZLineMake(0, 15, 30, 15), 0, 0);
  canvas.addRenderer(axis);
  Bitmap pass(30, 20);
  pass.paint(canvas);
  EXPECT_EQ(pass.alpha(5, 5), 0) << "the grid line is dashed";
  EXPECT_EQ(pass.alpha(5, 15), 0) << "and so is the axis after it";
  EXPECT_EQ(pass.alpha(2, 15), 255);
}

TEST(KZCircleRendererTest, FillHidesTheBorder) {
  struct Case {
    const char* name;
    std::optional<ui::Color> fill;
    uint32_t centre, onBorder, justOutside;
  };
  const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;
  const Case cases[] = {
      {"filled: the fill and no border", ui::Color::rgb255(255, 0, 0), red, red, 0},
      {"unfilled: the border circle", std::nullopt, 0, blue, blue},
  };
  for (const Case& c : cases) {
    auto dot = std::make_shared<KZCircleRenderer>();
    dot->circle = KZCirclePointMake({20, 20}, 10);
    dot->fillColor = c.fill;
    dot->borderColor = ui::Color::rgb255(0, 0, 255);
    dot->borderWidth = 6;
    KZCanvas canvas;
    canvas.addRenderer(dot);
    Bitmap b(40, 40);
    b.paint(canvas);
    EXPECT_EQ(b.at(20, 20), c.centre) << c.name;
    EXPECT_EQ(b.at(20, 11), c.onBorder) << c.name;  // 8 to 9 from the centre
    EXPECT_EQ(b.at(20, 8), c.justOutside) << c.name;  // 11 to 12

  }
}

TEST(KZCircleRendererTest, GradientTakesTheFirstColourInsideTheFirstQuarter) {
  auto dot = std::make_shared<KZCircleRenderer>();
  dot->circle = KZCirclePointMake({20, 20}, 16);
  dot->gradentColors = {ui::Color::rgb255(255, 0, 0), ui::Color::rgb255(0, 0, 255)};
  KZCanvas canvas;
  canvas.addRenderer(dot);
  Bitmap b(40, 40);
  b.paint(canvas);
  EXPECT_EQ(b.at(20, 20), 0xFFFF0000u);
  EXPECT_EQ(b.at(22, 20), 0xFFFF0000u) << "2 of 16 is inside the 0.25 stop";
  EXPECT_EQ(b.at(20, 38), 0u) << "nothing past the radius";
}

TEST(KZStringRendererTest, BoxAroundTheAnchorWithinItsBounds) {
  struct Case {
    const char* name;
    ui::Point ratio;
    KZSizeRange horizontal = KZSizeRangeZero, vertical = KZSizeRangeZero;
    ui::EdgeInsets insets = {};
    ui::Size offset = {};
    ui::Rect want;
  };
  const Case cases[] = {
      {"top right", KZRatioTopRight, {}, {}, {}, {}, {100, 38, 30, 12}},
      {"centre", KZRatioCenter, {}, {}, {}, {}, {85, 44, 30, 12}},
      {"bottom left", KZRatioBottomLeft, {}, {}, {}, {}, {70, 50, 30, 12}},
      {"moved left to end at max", KZRatioCenterRight, {120, 0}, {}, {}, {}, {90, 44, 30, 12}},
      {"moved right to start at min", KZRatioCenterLeft, {500, 80}, {}, {}, {}, {80, 44, 30, 12}},
      {"wider than the range: min wins", KZRatioCenter, {20, 10}, {}, {}, {}, {10, 44, 30, 12}},
      {"vertical bound, x untouched", KZRatioBottomRight, {}, {55, 0}, {}, {}, {100, 43, 30, 12}},
      {"insets widen the box", KZRatioBottomRight, {}, {}, {1, 2, 3, 4}, {}, {100, 50, 36, 16}},
      {"offset moves the anchor", KZRatioBottomRight, {}, {}, {}, {5, -5}, {105, 45, 30, 12}},
  };
  for (const Case& c : cases) {
    KZStringRenderer r;
    r.point = {100, 50};
    r.offSetRatio = c.ratio;
    r.horizontalRange = c.horizontal;
    r.verticalRange = c.vertical;
    r.edgeInsets = c.insets;
    r.offset = c.offset;
    EXPECT_EQ(r.boxForTextSize({30, 12}), c.want) << c.name;
  }
}

TEST(KZStringRendererTest, DrawsFillTextAndBorderInTheBox) {
  auto tag = std::make_shared<KZStringRenderer>();
  tag->setFont(ui::Font::systemFont(20));
  tag->setColor(ui::Color::whiteColor());
  tag->string = "1.2345";
  tag->fillColor = ui::Color::rgb255(68, 68, 68);
  tag->borderColor = ui::Color::rgb255(255, 0, 0);
  tag->borderWidth = 2;
  tag->radius = 0;
  tag->edgeInsets = {4, 4, 4, 4};
  tag->point = {10, 10};
  tag->offSetRatio = KZRatioBottomRight;
  EXPECT_EQ(tag->param().font, ui::Font::systemFont(20));
  EXPECT_EQ(tag->param().foregroundColor, ui::Color::whiteColor());
  const ui::Size text = tag->textSize();
  ASSERT_GT(text.width, 10);
  const ui::Rect box = tag->boxForTextSize(text);
  KZCanvas canvas;
  canvas.addRenderer(tag);
  Bitmap b(100, 60);
  b.paint(canvas);
  EXPECT_EQ(b.at(box.minX() + 0.5, box.midY()), 0xFFFF0000u) << "the border on the box's edge";
  EXPECT_EQ(b.at(box.minX() + 3, box.minY() + 3), 0xFF444444u) << "the fill inside it";
  EXPECT_EQ(b.at(box.maxX() + 2, box.midY()), 0u);
  bool white = false;
  for (double x = box.minX() + 4; x < box.maxX() - 4; ++x)
    for (double y = box.minY() + 4; y < box.maxY() - 4; ++y) white = white || (b.at(x, y) & 0xE0E0E0u) == 0xE0E0E0u;
  EXPECT_TRUE(white) << "the text inside the insets";
}

}  // namespace
