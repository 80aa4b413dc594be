// The culled shape layer: under a clip of rectangles it draws only the shapes meeting them, and what it
// draws there must be, pixel for pixel, what the whole path draws under the same clip.
#include "CHART/KZGraphics/Shape/KZCulledShapeLayer.h"

#include "CHART/KZGraphics/Shape/KZPath.h"
#include "UIKit/Drawing/ImageContext.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

constexpr ui::Size kSize{200, 120};
constexpr double kScale = 3;
// Cairo works out a pixel's coverage from the edges crossing its row, clipped to the clip's box:
// leaving out edges that cannot reach the clip may move an antialiased pixel by a level or two.
// A missing segment or a join drawn as an open end is off by tens of levels.
constexpr int kCoverageRounding = 2;

// The layer drawn onto white under a clip of the rectangles (none: no clip, a whole frame).
std::vector<std::uint32_t> picture(const ui::ShapeLayer& layer, const std::vector<ui::Rect>& clip) {
  ui::ImageContext context(kSize, kScale);
  context.fill(ui::Color::whiteColor());
  cairo_t* cr = context.cairo();
  cairo_save(cr);
  for (const auto& r : clip) cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
  if (!clip.empty()) cairo_clip(cr);
  layer.draw(context.canvas(), kSize);
  cairo_restore(cr);
  cairo_surface_t* surface = context.surface();
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface), h = context.pixelHeight(), w = context.pixelWidth();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) std::memcpy(&pixels[static_cast<std::size_t>(y * w)], cairo_image_surface_get_data(surface) + y * stride, w * 4u);
  return pixels;
}

// Zigzags, steep runs, a lone point, gaps, and a flat run whose stroke just reaches into a row
// below it: joins of every kind meet the clip's edges.
std::vector<ui::Point> line() {
  std::vector<ui::Point> points;
  for (int i = 0; i < 60; ++i) {
    const double x = 3 + i * 3.3;
    if (i == 20 || i == 22 || i == 23) points.push_back(kKZEmptyPoint);
    else if (i >= 40 && i < 50) points.push_back({x, 49.7});
    else points.push_back({x, 60 + 45 * std::sin(i * 0.7) * std::cos(i * 0.13)});
  }
  return points;
}

// Candles of every height, wick, body and wick.
std::vector<KZKShape> candles() {
  std::vector<KZKShape> out;
  for (int i = 0; i < 40; ++i) {
    const double x = 2.5 + i * 5, top = 30 + 20 * std::sin(i * 0.4), bottom = top + 10 + (i % 5) * 4;
    out.push_back({{x, top - 6}, {x - 1.5, top, 3, bottom - top}, {x, bottom + 5}});
  }
  return out;
}

TEST(KZCulledShapeLayerTest, DrawsUnderAClipWhatTheWholePathDrawsThere) {
  const std::vector<std::pair<const char*, std::vector<ui::Rect>>> clips = {
      {"no clip", {}},
      {"a narrow column", {{150, 0, 17, 120}}},
      {"a full-width row", {{0, 50, 200, 16}}},
      {"a column, two rows and a box", {{150, 0, 17, 120}, {0, 50, 200, 16}, {0, 0, 200, 15}, {30, 90, 20, 20}}},
      {"rows over the gaps", {{60, 0, 20, 120}, {0, 100, 200, 8}}},
      {"beside everything", {{0, 116, 5, 4}}},
  };
  struct Drawn {
    const char* name;
    std::function<void(KZCulledShapeLayer&, ui::ShapeLayer&)> set;
  };
  const Drawn drawn[] = {
      {"a stroked line",
       [](KZCulledShapeLayer& shapes, ui::ShapeLayer& whole) {
         for (ui::ShapeLayer* l : {static_cast<ui::ShapeLayer*>(&shapes), &whole}) {
           l->setFillColor(std::nullopt);
           l->setStrokeColor(ui::Color::rgb255(40, 90, 200));
           l->setLineWidth(1);
         }
         const auto points = line();
         shapes.setPolyline(points);
         ui::Path path;
         KZPathAddRangePoints(path, points.data(), points.size(), {0, static_cast<std::int64_t>(points.size())});
         whole.setPath(path);
       }},
      {"filled and stroked candles",
       [](KZCulledShapeLayer& shapes, ui::ShapeLayer& whole) {
         for (ui::ShapeLayer* l : {static_cast<ui::ShapeLayer*>(&shapes), &whole}) {
           l->setFillColor(ui::Color::rgb255(234, 82, 83));
           l->setStrokeColor(ui::Color::rgb255(234, 82, 83));
         }
         ui::Path path;
         for (const auto& candle : candles()) KZPathAddKShape(path, candle);
         shapes.setCandles(candles());
         whole.setPath(path);
       }},
  };
  for (const auto& d : drawn) {
    KZCulledShapeLayer shapes;
    ui::ShapeLayer whole;
    d.set(shapes, whole);
    for (const auto& [name, clip] : clips) {
      const auto a = picture(shapes, clip), b = picture(whole, clip);
      int apart = 0, most = 0;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
          ++apart;
          for (int s = 0; s < 32; s += 8) most = std::max(most, std::abs(int(a[i] >> s & 255) - int(b[i] >> s & 255)));
        }
      EXPECT_LE(most, kCoverageRounding) << d.name << ", " << name << ": " << apart << " pixels apart";
    }
  }
}

TEST(KZCulledShapeLayerTest, KeepsOnlyTheShapesNearTheRectangles) {
  KZCulledShapeLayer layer;
  layer.setStrokeColor(ui::Color::black());
  layer.setLineWidth(0.2);  // reaching 2 points past the line
  layer.setPolyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}});
  EXPECT_TRUE(layer.partMeeting({{0, 50, 60, 10}}).empty()) << "far below the line";
  // The segment 30-40 meets the box; its neighbours come with it for the joins.
  EXPECT_EQ(layer.partMeeting({{34, -1, 2, 2}}).bounds(), (ui::Rect{20, 0, 30, 0}));
  layer.setRects({{0, 0, 4, 4}, {50, 0, 4, 4}});
  EXPECT_EQ(layer.partMeeting({{48, 0, 1, 1}}).bounds(), (ui::Rect{50, 0, 4, 4})) << "the bar within the reach";
}

}  // namespace
