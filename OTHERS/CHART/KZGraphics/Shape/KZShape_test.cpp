#include "CHART/KZGraphics/Shape/KZShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectPoint(ui::Point got, ui::Point want, const char* name, double tolerance = 1e-6) {
  EXPECT_NEAR(got.x, want.x, tolerance) << name;
  EXPECT_NEAR(got.y, want.y, tolerance) << name;
}

TEST(KZShapeTest, MovesAlongAndAcrossALine) {
  struct Case {
    const char* name;
    KZLine line;
    double d;
    ui::Point moveStart, moveEnd, perpendicularAtStart;
  };
  const Case cases[] = {
      {"left to right", KZLineMake(0, 100, 300, 100), 10, {10, 100}, {310, 100}, {0, 110}},
      {"top to bottom: a positive distance across points left", KZLineMake(50, 0, 50, 200), 5, {50, 5}, {50, 205}, {45, 0}},
      {"a point has angle 0: along +x, across +y", KZLineMake(7, 7, 7, 7), 3, {10, 7}, {10, 7}, {7, 10}},
      {"backwards", KZLineMake(100, 0, 0, 0), 4, {96, 0}, {-4, 0}, {100, -4}},
  };
  for (const Case& c : cases) {
    expectPoint(KZMoveStart(c.line, c.d), c.moveStart, c.name);
    expectPoint(KZMoveEnd(c.line, c.d), c.moveEnd, c.name);
    expectPoint(KZPerpendicularMake(c.line, c.line.start, c.d), c.perpendicularAtStart, c.name);
    EXPECT_EQ(KZLineMoveEnd(c.line, c.d).start, c.line.start) << c.name;
  }
}

TEST(KZShapeTest, AnglesAndLengthsTakeTheSinglePrecisionSteps) {
  const KZLine diagonal = KZLineMake(0, 0, 1, 3);
  const float theta = static_cast<float>(std::atan2(3.0, 1.0));
  EXPECT_EQ(KZXCircular(diagonal), std::atan2(3.0, 1.0)) << "θ itself stays double";
  EXPECT_EQ(KZMoveStart(diagonal, 10).x, 10 * static_cast<double>(std::cos(theta)));
  EXPECT_EQ(KZMoveStart(diagonal, 10).y, 10 * static_cast<double>(std::sin(theta)));
  EXPECT_EQ(KZLengthLine(diagonal), static_cast<double>(std::sqrt(10.0f)));
  EXPECT_NE(KZLengthLine(diagonal), std::sqrt(10.0)) << "the square root is a float one";
  EXPECT_EQ(KZLengthLine(KZLineMake(0, 0, 3, 4)), 5);
}

TEST(KZShapeTest, RectangleEdgesAndClampedVerticals) {
  const ui::Rect r{10, 20, 100, 50};
  EXPECT_EQ(KZTopLineRect(r), KZLineMake(10, 20, 110, 20));
  EXPECT_EQ(KZBottomLineRect(r), KZLineMake(10, 70, 110, 70));
  EXPECT_EQ(KZLeftLineRect(r), KZLineMake(10, 20, 10, 70));
  EXPECT_EQ(KZRightLineRect(r), KZLineMake(110, 20, 110, 70));
  EXPECT_EQ(KZLineRectForX(r, 50), KZLineMake(50, 20, 50, 70));
  EXPECT_EQ(KZLineRectForX(r, -5), KZLeftLineRect(r)) << "left of the rectangle: its left edge";
  EXPECT_EQ(KZLineRectForX(r, 500), KZRightLineRect(r)) << "right of it: its right edge";
}

TEST(KZShapeTest, DownRectHangsFromTheUpperPoint) {
  struct Case {
    const char* name;
    ui::Point p1, p2;
    double w;
    ui::Rect want;
  };
  const Case cases[] = {
      {"p2 above", {10, 50}, {10, 20}, 6, {7, 20, 6, 30}},
      {"p1 above", {10, 20}, {99, 50}, 6, {7, 20, 6, 30}},
      {"level: height 0 at p1", {10, 40}, {30, 40}, 4, {8, 40, 4, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(KZLineDownRectMake(c.p1, c.p2, c.w), c.want) << c.name;
}

TEST(KZShapeTest, AnchorRatiosPlaceABoxAroundItsAnchor) {
  struct Case {
    const char* name;
    ui::Point ratio;
    ui::Point origin;
  };
  const Case cases[] = {
      {"top right", KZRatioTopRight, {100, 38}},
      {"centre", KZRatioCenter, {85, 44}},
      {"bottom left", KZRatioBottomLeft, {70, 50}},
      {"bottom right: top-left on the anchor", KZRatioBottomRight, {100, 50}},
      {"out of range clamps: (3, -7) acts as top right", {3, -7}, {100, 38}},
  };
  for (const Case& c : cases) EXPECT_EQ(KZRatioOrigin({100, 50}, {30, 12}, c.ratio), c.origin) << c.name;
}

TEST(KZShapeTest, SizeRanges) {
  EXPECT_TRUE(KZSizeRangeEqual(KZSizeRangeZero, KZSizeRangeMake(0, 0)));
  EXPECT_FALSE(KZSizeRangeEqual(KZSizeRangeZero, KZSizeRangeMake(0, 5)));
  EXPECT_EQ(KZTruncToInt(-2.7), -2);
  EXPECT_EQ(KZTruncToInt(1e300), 2147483647) << "saturates instead of overflowing";
  EXPECT_EQ(KZTruncToInt(std::nan("")), 0);
}

}  // namespace
