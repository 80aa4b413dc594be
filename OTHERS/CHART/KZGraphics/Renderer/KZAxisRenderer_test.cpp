#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"

#include "UIKit/Drawing/Canvas.h"
#include "support/PathElements.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

using testsupport::L;
using testsupport::M;
using testsupport::pathElements;
using Elements = std::vector<testsupport::PathElement>;

// Every text measures 20 x 10, so places can be checked exactly.
const KZAxisRenderer::Measure fixed = [](const std::string&) { return ui::Size{20, 10}; };

KZAxisRenderer horizontal(double length, double sep, double over = 5) {
  KZAxisRenderer r;
  r.axis = KZAxisLineMake(KZLineMake(0, 100, length, 100), over, sep);
  return r;
}

// Near enough for a vertical axis, whose float cosine of π/2 is not quite 0.
void expectNear(const std::vector<ui::Point>& got, const std::vector<ui::Point>& want, const char* name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << name << " " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << name << " " << i;
  }
}

std::vector<ui::Point> points(const Elements& elements) {
  std::vector<ui::Point> out;
  for (const auto& e : elements) out.push_back(e.p);
  return out;
}

std::vector<ui::Point> origins(const std::vector<KZAxisRenderer::PlacedText>& texts) {
  std::vector<ui::Point> out;
  for (const auto& t : texts) out.push_back(t.origin);
  return out;
}

TEST(KZAxisRendererTest, TickCounts) {
  struct Case {
    const char* name;
    KZLine line;
    double sep;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {"300 by 100", KZLineMake(0, 100, 300, 100), 100, 4},
      {"97 by 25", KZLineMake(0, 0, 97, 0), 25, 4},
      {"99.95 by 25: short by less than 0.1 spacing", KZLineMake(0, 0, 99.95, 0), 25, 5},
      {"no spacing, no ticks", KZLineMake(0, 0, 100, 0), 0, 0},
      {"a negative spacing: |trunc(-2 + 0.1)| + 1", KZLineMake(0, 0, 100, 0), -50, 2},
  };
  for (const Case& c : cases) {
    KZAxisRenderer r;
    r.axis = KZAxisLineMake(c.line, 5, c.sep);
    EXPECT_EQ(r.tickCount(), c.ticks) << c.name;
  }
  auto r = horizontal(99.95, 25);
  EXPECT_NEAR(r.tickFoot(4).x, 100, 1e-9) << "the last one 0.05 past the line's end";
}

TEST(KZAxisRendererTest, LineAndTicksAtRightAngles) {
  auto r = horizontal(300, 100);
  EXPECT_EQ(pathElements(r.axisPath()), (Elements{M(0, 100), L(300, 100), M(0, 100), L(0, 105), M(100, 100), L(100, 105),
                                                  M(200, 100), L(200, 105), M(300, 100), L(300, 105)}))
      << "a positive tick length points down on a left-to-right axis";
  KZAxisRenderer vertical;
  vertical.axis = KZAxisLineMake(KZLineMake(50, 0, 50, 100), 5, 50);
  vertical.showLine = false;
  expectNear(points(pathElements(vertical.axisPath())), {{50, 0}, {45, 0}, {50, 50}, {45, 50}, {50, 100}, {45, 100}},
             "and left on a top-to-bottom one");
  r.showSep = false;
  EXPECT_EQ(pathElements(r.axisPath()), (Elements{M(0, 100), L(300, 100)}));
}

TEST(KZAxisRendererTest, TickTexts) {
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    ui::Point ratio = KZRatioBottomRight;
    bool center = false, indent = false;
    std::vector<ui::Point> want;
  };
  const Case cases[] = {
      {"default ratio: top-left on the tick end", {"a", "b"}, KZRatioBottomRight, false, false, {{0, 105}, {100, 105}}},
      {"more texts than ticks: one per tick", {"a", "b", "c", "d", "e", "f"}, KZRatioBottomRight, false, false,
       {{0, 105}, {100, 105}, {200, 105}, {300, 105}}},
      {"centred between ticks", {"a", "b"}, KZRatioBottomRight, true, false, {{50, 105}, {150, 105}}},
      {"ratio top left", {"a"}, KZRatioTopLeft, false, false, {{-20, 95}}},
      {"indent: first starts on, last ends at its tick end", {"a", "b", "c", "d"}, KZRatioCenter, false, true,
       {{0, 105}, {90, 100}, {190, 100}, {280, 105}}},
      {"indent with one text: the last-text rule wins", {"a"}, KZRatioCenter, false, true, {{-20, 105}}},
      {"indent never applies to a text that is not the array's last", {"a", "b", "c", "d", "e"}, KZRatioCenter, false, true,
       {{0, 105}, {90, 100}, {190, 100}, {290, 100}}},
      {"indent is off when centred", {"a", "b"}, KZRatioBottomRight, true, true, {{50, 105}, {150, 105}}},
  };
  for (const Case& c : cases) {
    auto r = horizontal(300, 100);
    r.aryString = c.texts;
    r.offSetRatio = c.ratio;
    r.drawAxisCenter = c.center;
    r.isStringFirstLastindent = c.indent;
    EXPECT_EQ(origins(r.placedTexts(fixed)), c.want) << c.name;
  }
}

TEST(KZAxisRendererTest, VerticalAxisTexts) {
  KZAxisRenderer r;
  r.axis = KZAxisLineMake(KZLineMake(50, 0, 50, 100), -5, 50);
  r.aryString = {"a", "b", "c"};
  r.drawAxisCenter = true;
  expectNear(origins(r.placedTexts(fixed)), {{55, 25}, {55, 75}, {55, 125}}, "centring moves along y on a vertical axis");
  r.drawAxisCenter = false;
  r.isStringFirstLastindent = true;
  expectNear(origins(r.placedTexts(fixed)), {{55, 0}, {55, 50}, {55, 90}}, "the last text ends at its tick end on y");
}

TEST(KZAxisRendererTest, TextColours) {
  auto r = horizontal(400, 100);
  r.aryString = {"a", "b", "c", "d", "e"};
  const ui::Color red = ui::Color::rgb255(255, 0, 0), green = ui::Color::rgb255(0, 255, 0), grey = ui::Color::white(0.5);
  r.setStrColor(grey);
  EXPECT_EQ(r.paramStr().foregroundColor, grey);
  r.colorAry = {red, green};
  r.addString("p", {30, 100});
  const auto texts = r.placedTexts(fixed);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].color, red);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(texts[i].color, green) << i;
  EXPECT_EQ(texts[5].color, grey) << "texts at points take no tick colour";
}

TEST(KZAxisRendererTest, TextsAtPoints) {
  auto r = horizontal(300, 0);
  r.addString("10:00", {30, 100});
  r.addString(std::nullopt, {60, 100});
  EXPECT_EQ(r.stringArray().size(), 1u) << "a nil text changes nothing";
  EXPECT_EQ(r.stringPoints().size(), 1u);
  EXPECT_EQ(origins(r.placedTexts(fixed)), (std::vector<ui::Point>{{30, 105}})) << "drawn even without ticks";
  EXPECT_EQ(pathElements(r.axisPath()), (Elements{M(0, 100), L(300, 100)})) << "the line too";
  r.showText = false;
  EXPECT_TRUE(r.placedTexts(fixed).empty());
  r.showText = true;
  r.removeAllPointString();
  EXPECT_TRUE(r.placedTexts(fixed).empty());
}

// Texts at points that would run into each other: each one closer than the gap to the last one
// kept is left out, so the kept ones read apart.
TEST(KZAxisRendererTest, TextsAtPointsNeverRunIntoEachOther) {
  struct Case {
    const char* name;
    std::vector<double> xs;
    std::vector<double> kept;
  } cases[] = {
      {"far apart", {0, 40, 80}, {0, 40, 80}},
      {"just clear of the gap", {0, 20 + KZAxisRenderer::kPointTextGap}, {0, 20 + KZAxisRenderer::kPointTextGap}},
      {"inside the gap", {0, 27}, {0}},
      {"every other one", {0, 15, 30, 45, 60}, {0, 30, 60}},
      {"overlapping", {0, 5, 10, 50}, {0, 50}},
  };
  for (const auto& c : cases) {
    auto r = horizontal(300, 0);
    for (double x : c.xs) r.addString("12:03 PM", {x, 100});
    std::vector<ui::Point> want;
    for (double x : c.kept) want.push_back({x, 105});
    EXPECT_EQ(origins(r.placedTexts(fixed)), want) << c.name;
  }
}

TEST(KZAxisRendererTest, TheBlockIsAskedForEveryTick) {
  auto r = horizontal(300, 100);
  std::vector<std::string> asked;
  r.stringBlock = [&](std::int64_t i, std::int64_t n, ui::Point end) {
    asked.push_back(std::to_string(i) + "/" + std::to_string(n) + "@" + std::to_string(int(end.x)));
    return i == 0 ? std::string() : "p" + std::to_string(i);
  };
  r.showText = false;
  const auto texts = r.placedTexts(fixed);
  EXPECT_EQ(asked, (std::vector<std::string>{"0/4@0", "1/4@100", "2/4@200", "3/4@300"})) << "whatever showText says";
  ASSERT_EQ(texts.size(), 3u) << "an empty answer draws nothing";
  EXPECT_EQ(texts[0].text, "p1");
  EXPECT_EQ(texts[0].origin, (ui::Point{100, 105}));

  auto none = horizontal(300, 0);
  bool called = false;
  none.stringBlock = [&](std::int64_t, std::int64_t, ui::Point) {
    called = true;
    return std::string("x");
  };
  none.placedTexts(fixed);
  EXPECT_FALSE(called) << "no ticks, no questions";
}

TEST(KZAxisRendererTest, DrawsTextsWithTheMeasuredSizes) {
  KZAxisRenderer r;
  r.axis = KZAxisLineMake(KZLineMake(0, 5, 100, 5), 0, 50);
  r.setStrFont(ui::Font::systemFont(10));
  r.setStrColor(ui::Color::black());
  r.aryString = {"88", "88", "88"};
  r.isStringFirstLastindent = true;
  const auto texts = r.placedTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].origin, (ui::Point{50, 5})) << "default ratio: the text starts on its tick";
  EXPECT_GT(100 - texts[2].origin.x, 5) << "the last text ends at the line's end";
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 30);
  cairo_t* cr = cairo_create(s);
  ui::Canvas canvas(cr);
  r.drawInContext(canvas);
  cairo_surface_flush(s);
  int inked = 0;
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 7; y < 30; ++y)
    for (int x = 90; x < 100; ++x) inked += reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * stride)[x] != 0;
  EXPECT_GT(inked, 0) << "the last text is drawn up to the end";
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

}  // namespace
