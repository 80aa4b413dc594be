#include "UIKit/Drawing/Geometry.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace ui;

namespace {
void expectNear(Point a, Point b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}
}  // namespace

TEST(Geometry, RectSetOperations) {
  Rect a{0, 0, 10, 10}, b{5, 5, 10, 10}, far{20, 20, 1, 1};
  EXPECT_EQ(a.intersection(b), (Rect{5, 5, 5, 5}));
  EXPECT_TRUE(a.intersection(far).isEmpty());
  EXPECT_FALSE(a.intersects(Rect{10, 0, 5, 5}));  // touching edges do not overlap
  EXPECT_EQ(a.unionWith(b), (Rect{0, 0, 15, 15}));
  EXPECT_EQ(Rect{}.unionWith(b), b);
  EXPECT_EQ(a.inset({1, 2, 3, 4}), (Rect{2, 1, 4, 6}));
  EXPECT_EQ((Rect{0.5, 0.2, 1, 1}).integral(), (Rect{0, 0, 2, 2}));
  EXPECT_TRUE(a.contains({0, 0}));
  EXPECT_FALSE(a.contains({10, 5}));
}

TEST(Geometry, TransformsComposeInApplicationOrder) {
  // Scale first, then move: (1,1) -> (2,2) -> (12,2).
  auto t = AffineTransform::scale(2, 2).concat(AffineTransform::translation(10, 0));
  expectNear(t.apply(Point{1, 1}), {12, 2});
  // The builder form prepends, as the platform's translate-then-scale does.
  auto u = AffineTransform::translation(10, 0).scaled(2, 2);
  expectNear(u.apply(Point{1, 1}), {12, 2});
  expectNear(AffineTransform::rotation(std::numbers::pi / 2).apply(Point{1, 0}), {0, 1});
}

TEST(Geometry, InverseUndoesAndSingularStaysPut) {
  auto t = AffineTransform::rotation(0.3).concat(AffineTransform::scale(2, 3)).concat(AffineTransform::translation(4, 5));
  Point p{7, -2};
  expectNear(t.inverted().apply(t.apply(p)), p);
  auto singular = AffineTransform::scale(0, 1);
  EXPECT_FALSE(singular.invertible());
  EXPECT_EQ(singular.inverted(), singular);
}

TEST(Geometry, TransformedRectIsBoundingBox) {
  Rect r = AffineTransform::rotation(std::numbers::pi / 4).apply(Rect{-1, -1, 2, 2});
  EXPECT_NEAR(r.width(), 2 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r.midX(), 0, 1e-9);
}
