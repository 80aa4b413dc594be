#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/Shape/KZShape.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNoValue = kKZEmptyValue;

struct Fixture {
  ui::Rect rect;
  double max, min;
  std::uint64_t count;
  double xRatio = 0.5;
  template <class S>
  void apply(S& s, std::vector<double> data) const {
    s.rect = rect;
    s.max = max;
    s.setMin(min);
    s.xMaxCount = count;
    s.xRatio = xRatio;
    s.setDataAry(std::move(data));
    s.updateScaler();
  }
};

TEST(DLineScalerTest, PointsOfTheFixtures) {
  struct Case {
    const char* name;
    Fixture f;
    std::vector<double> data;
    size_t index;
    ui::Point want;
  };
  const Case cases[] = {
      {"max at the top", {{0, 10, 100, 50}, 10, 0, 5}, {10, 0, 5, 0, 0}, 0, {10, 10}},
      {"min at the bottom", {{0, 10, 100, 50}, 10, 0, 5}, {10, 0, 5, 0, 0}, 4, {90, 60}},
      {"halfway", {{0, 10, 100, 50}, 10, 0, 5}, {10, 0, 5, 0, 0}, 2, {50, 35}},
      {"xRatio 0: the first on the left edge", {{0, 10, 100, 50}, 10, 0, 5, 0}, {0, 0, 0, 0, 0}, 0, {0, 60}},
      {"xRatio 0: the last on the right edge", {{0, 10, 100, 50}, 10, 0, 5, 0}, {0, 0, 0, 0, 0}, 4, {100, 60}},
      {"zero line in the middle", {{0, 0, 100, 100}, 5, -5, 3}, {0, -5, 5}, 0, {100.0 / 6, 50}},
      {"negative min at the bottom", {{0, 0, 100, 100}, 5, -5, 3}, {0, -5, 5}, 1, {50, 100}},
      {"max on top with a negative min", {{0, 0, 100, 100}, 5, -5, 3}, {0, -5, 5}, 2, {500.0 / 6, 0}},
      {"below a positive min: mirrored above the bottom", {{0, 0, 100, 100}, 4, 2, 2}, {1, -1}, 0, {25, 50}},
      {"a negative value under a positive min", {{0, 0, 100, 100}, 4, 2, 2}, {1, -1}, 1, {75, 150}},
      {"max = min: the value sits on the bottom", {{0, 0, 100, 100}, 3, 3, 2}, {3, 4}, 0, {25, 100}},
      {"max = min: one above is 100 higher", {{0, 0, 100, 100}, 3, 3, 2}, {3, 4}, 1, {75, 0}},
  };
  for (const Case& c : cases) {
    DLineScaler s;
    c.f.apply(s, c.data);
    EXPECT_NEAR(s.linePoints()[c.index].x, c.want.x, 1e-9) << c.name;
    EXPECT_NEAR(s.linePoints()[c.index].y, c.want.y, 1e-9) << c.name;
  }
}

TEST(DLineScalerTest, EmptyMarkerGivesTheEmptyPoint) {
  DLineScaler s;
  Fixture{{0, 0, 100, 100}, 10, 0, 3}.apply(s, {1, kNoValue, 2});
  EXPECT_EQ(s.linePoints()[1], kKZEmptyPoint);
  EXPECT_NE(s.linePoints()[0], kKZEmptyPoint);
  // A record whose getter gives the marker, compared in the double it was read in.
  struct P {
    double v;
  };
  DLineScaler records;
  records.rect = {0, 0, 100, 100};
  records.max = 10;
  records.setObjAry(std::vector<P>{{kNoValue}, {5}}, &P::v);
  records.updateScaler();
  EXPECT_EQ(records.linePoints()[0], kKZEmptyPoint);
  EXPECT_EQ(records.linePoints()[1], (ui::Point{75, 50}));
}

TEST(DLineScalerTest, RecordsThroughAGetterAndRangeUpdates) {
  struct Point {
    double price;
    double kzTimePrice() const { return price; }
  };
  std::vector<std::shared_ptr<Point>> points;
  for (double p : {0.0, 2.0, 4.0, 6.0}) points.push_back(std::make_shared<Point>(Point{p}));
  DLineScaler s;
  s.rect = {0, 0, 40, 60};
  s.max = 6;
  s.setObjAry(points, &Point::kzTimePrice);
  EXPECT_EQ(s.xMaxCount, 4u) << "filled from the count while 0";
  EXPECT_EQ(s.pointSize(), 4);
  s.updateScalerWithRange({2, 5});
  EXPECT_EQ(s.linePoints()[2], (ui::Point{25, 20}));
  EXPECT_EQ(s.linePoints()[3], (ui::Point{35, 0}));

  testsupport::LogCapture log;
  s.setObjAry(std::vector<std::shared_ptr<Point>>{}, &Point::kzTimePrice);
  EXPECT_TRUE(log.contains("array is empty"));
  EXPECT_EQ(s.pointSize(), 4) << "an empty list changes nothing";

  s.setDataAry({1});
  EXPECT_EQ(s.xMaxCount, 4u) << "kept across series until the caller resets it";
}

TEST(DLineScalerTest, BaseValueLowersMinOnly) {
  DLineScaler s;
  s.setMin(1);
  s.setAroundNumber(0.0);
  EXPECT_EQ(s.min(), 0);
  s.setMin(-2);
  EXPECT_EQ(s.min(), -2);
  s.setMin(5);
  EXPECT_EQ(s.min(), 0) << "every later min is lowered too";
}

TEST(DLineScalerTest, ReadsAValueBackFromAY) {
  DLineScaler s;
  Fixture{{0, 10, 100, 50}, 10, 0, 5}.apply(s, {0});
  struct Case {
    double y, value;
  };
  for (Case c : {Case{10, 10}, Case{60, 0}, Case{35, 5}, Case{80, 0}, Case{0, 12}}) {
    EXPECT_DOUBLE_EQ(s.getPriceWithYPixel(c.y), c.value) << c.y;
    EXPECT_DOUBLE_EQ(s.getPriceWithPoint({3, c.y}), c.value) << c.y;
  }
  EXPECT_DOUBLE_EQ(s.getYPixelWithData(5), 35);
  EXPECT_DOUBLE_EQ(s.aroundY(), 60) << "no base value: the bottom edge";
}

TEST(DBarScalerTest, BarsStandOnTheBaseLine) {
  DBarScaler s;
  s.barWidth = 4;
  s.setAroundNumber(0.0);
  Fixture{{0, 0, 100, 100}, 5, -5, 4}.apply(s, {5, -5, 0, kNoValue});
  EXPECT_DOUBLE_EQ(s.aroundY(), 50);
  EXPECT_EQ(s.barRects()[0], (ui::Rect{10.5, 0, 4, 50})) << "up from the zero line";
  EXPECT_EQ(s.barRects()[1], (ui::Rect{35.5, 50, 4, 50})) << "down from it";
  EXPECT_EQ(s.barRects()[2], (ui::Rect{60.5, 50, 4, 0}));
  EXPECT_EQ(s.barRects()[3].origin.y, kNoValue) << "an empty value still gives a bar to the base line";

  std::vector<ui::Rect> up, down;
  s.getPositiveData([&](const ui::Rect* r, size_t n) { up.assign(r, r + n); }, {0, 4});
  s.getNegativeData([&](const ui::Rect* r, size_t n) { down.assign(r, r + n); }, {0, 4});
  ASSERT_EQ(up.size(), 4u);
  ASSERT_EQ(down.size(), 4u);
  const ui::Rect flatAt1{35.5, 50, 4, 0}, flatAt0{10.5, 50, 4, 0};
  EXPECT_EQ(up[0], s.barRects()[0]);
  EXPECT_EQ(up[1], flatAt1) << "the falling bar is flat in the rising set";
  EXPECT_EQ(down[0], flatAt0);
  EXPECT_EQ(down[1], s.barRects()[1]);
  EXPECT_EQ(up[3], s.barRects()[3]) << "the empty marker counts as non-negative";

  size_t calls = 0, count = 99;
  s.getPositiveData([&](const ui::Rect*, size_t n) { ++calls, count = n; }, {2, 10});
  EXPECT_EQ(calls, 1u);
  EXPECT_EQ(count, 2u) << "kept within the series";
}

}  // namespace
