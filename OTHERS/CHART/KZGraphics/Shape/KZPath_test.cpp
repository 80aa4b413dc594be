#include "CHART/KZGraphics/Shape/KZPath.h"

#include "support/PathElements.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::L;
using testsupport::M;
using testsupport::pathElements;
using testsupport::Z;
using Elements = std::vector<testsupport::PathElement>;

constexpr ui::Point kGap = kKZEmptyPoint;

TEST(KZPathTest, RangePointsBreakAtEmptyPoints) {
  const ui::Point pts[] = {kGap, {1, 1}, {2, 2}, kGap, kGap, {3, 3}};
  struct Case {
    const char* name;
    KZRange range;
    Elements want;
  };
  const Case cases[] = {
      {"two subpaths: P1-P2, then a lone move to P3", {0, 6}, {M(1, 1), L(2, 2), M(3, 3)}},
      {"a window inside: lone moves to P2 and P3", {2, 4}, {M(3, 3)}},
      {"past the end is kept within the points", {1, 100}, {M(1, 1), L(2, 2), M(3, 3)}},
  };
  for (const Case& c : cases) {
    ui::Path path;
    KZPathAddRangePoints(path, pts, std::size(pts), c.range);
    EXPECT_EQ(pathElements(path), c.want) << c.name;
  }
}

TEST(KZPathTest, EmptyRangesLeaveThePathUnchanged) {
  const ui::Point pts[] = {kGap, {1, 1}, kGap, kGap};
  for (KZRange range : {KZRange{1, 0}, KZRange{2, 2}, KZRange{-3, 1}}) {
    ui::Path path;
    path.moveTo({9, 9}).lineTo({8, 8});
    KZPathAddRangePoints(path, pts, std::size(pts), range);
    EXPECT_EQ(pathElements(path), (Elements{M(9, 9), L(8, 8)})) << range.location << "+" << range.length;
    EXPECT_EQ(path.currentPoint(), (ui::Point{8, 8}));
  }
}

TEST(KZPathTest, RectangleIsOneOpenSubpathOfEightVertices) {
  ui::Path path;
  KZPathAddCGRect(path, {10, 20, 30, 40});
  EXPECT_EQ(pathElements(path), (Elements{M(10, 20), L(40, 20), L(40, 60), L(40, 20), L(10, 20), L(10, 60), L(40, 60),
                                          L(40, 20)}));
  const ui::Rect two[] = {{0, 0, 1, 1}, {5, 5, 1, 1}};
  ui::Path both;
  KZPathAddCGRects(both, two, 2);
  EXPECT_EQ(pathElements(both).size(), 16u);
}

TEST(KZPathTest, CandleIsUpperWickBodyLowerWick) {
  ui::Path path;
  KZPathAddKShape(path, KZKShapeRectMake({2.5, 40}, {0.5, 100, 4, 60}, {2.5, 200}));
  EXPECT_EQ(pathElements(path), (Elements{M(2.5, 40), L(2.5, 100), M(0.5, 100), L(4.5, 100), L(4.5, 160), L(0.5, 160), Z(),
                                          M(2.5, 160), L(2.5, 200)}));
}

TEST(KZPathTest, GridInnerLinesThenOutline) {
  // The y of each inner line; the outline (move, three lines, close) comes last.
  auto horizontals = [](double y_dis) {
    ui::Path path;
    KZPathAddGrid(path, KZGridRectMake({0, 0, 100, 100}, y_dis, 0));
    const auto elements = pathElements(path);
    const Elements outline{M(0, 0), L(100, 0), L(100, 100), L(0, 100), Z()};
    EXPECT_TRUE(std::equal(outline.rbegin(), outline.rend(), elements.rbegin()));
    std::vector<double> ys;
    for (size_t i = 0; i + outline.size() < elements.size(); i += 2) {
      EXPECT_EQ(elements[i], M(0, elements[i].p.y));
      EXPECT_EQ(elements[i + 1], L(100, elements[i].p.y));
      ys.push_back(elements[i].p.y);
    }
    return ys;
  };
  EXPECT_EQ(horizontals(25), (std::vector<double>{25, 50, 75, 100})) << "a whole multiple ends on the bottom edge";
  EXPECT_EQ(horizontals(30), (std::vector<double>{30, 60, 90}));
  EXPECT_EQ(horizontals(0), (std::vector<double>{})) << "0: none, only the outline";

  ui::Path columns;
  KZPathAddGrid(columns, KZGridRectMake({0, 0, 100, 60}, 0, 50));
  EXPECT_EQ(pathElements(columns), (Elements{M(50, 0), L(50, 60), M(100, 0), L(100, 60), M(0, 0), L(100, 0), L(100, 60), L(0, 60), Z()}));
}

TEST(KZPathTest, ArrowHeadAndShaft) {
  ui::Path path;
  KZPathAddArrow(path, KZArrowLineMake(KZLineMake(0, 0, 10, 0), 4), 2);
  // Head: tip 2 beyond the end, then 2 below and 2 above the end; shaft 1 either side.
  EXPECT_EQ(pathElements(path), (Elements{M(12, 0), L(10, 2), L(10, -2), M(0, 1), L(0, -1), L(10, -1), L(10, 1)}));
}

}  // namespace
