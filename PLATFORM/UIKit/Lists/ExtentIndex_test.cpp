#include "UIKit/Lists/ExtentIndex.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ExtentIndex, OffsetsAndLookupsMatchAPlainWalk) {
  // Empty elements stand for headers and footers a section does not have.
  ExtentIndex index;
  index.assign({0, 44, 44, 0, 28, 60, 0});
  struct Case {
    double offset;
    size_t element;
  };
  for (auto [offset, element] : std::initializer_list<Case>{
           {-5, 0}, {0, 1}, {43.9, 1}, {44, 2}, {87, 2}, {88, 4}, {115.5, 4}, {116, 5}, {175.9, 5}, {176, 7}, {500, 7}})
    EXPECT_EQ(index.indexAt(offset), element) << "at " << offset;
  EXPECT_EQ(index.offsetOf(0), 0);
  EXPECT_EQ(index.offsetOf(4), 88);
  EXPECT_EQ(index.offsetOf(7), 176);
  EXPECT_EQ(index.total(), 176);
}

TEST(ExtentIndex, OneChangedExtentMovesEverythingAfterIt) {
  ExtentIndex index;
  std::vector<double> extents(1000, 44);
  index.assign(extents);
  index.set(10, 100);
  extents[10] = 100;
  index.set(999, 0);
  extents[999] = 0;
  double walk = 0;
  for (size_t i = 0; i < extents.size(); ++i) {
    ASSERT_EQ(index.offsetOf(i), walk) << i;
    if (extents[i] > 0) {
      ASSERT_EQ(index.indexAt(walk), i);
    }
    walk += extents[i];
  }
  EXPECT_EQ(index.total(), walk);
  EXPECT_EQ(index.indexAt(walk), 1000u);
}

TEST(ExtentIndex, LongRunsMatchAPlainWalkAfterChanges) {
  // A header, 1,000 rows at one estimate, a footer, an empty header and 300 more rows.
  ExtentIndex index;
  index.assignRuns({{1, 28}, {1000, 44}, {1, 0}, {1, 0}, {300, 60}});
  std::vector<double> extents{28};
  extents.insert(extents.end(), 1000, 44);
  extents.insert(extents.end(), {0, 0});
  extents.insert(extents.end(), 300, 60);
  for (auto [i, e] : std::initializer_list<std::pair<size_t, double>>{{5, 100}, {64, 0}, {700, 13}, {1302, 1}}) {
    index.set(i, e);
    extents[i] = e;
  }
  ASSERT_EQ(index.size(), extents.size());
  double walk = 0;
  for (size_t i = 0; i < extents.size(); ++i) {
    ASSERT_EQ(index.at(i), extents[i]) << i;
    ASSERT_EQ(index.offsetOf(i), walk) << i;
    if (extents[i] > 0) {
      ASSERT_EQ(index.indexAt(walk), i) << i;
      ASSERT_EQ(index.indexAt(walk + extents[i] / 2), i) << i;
    }
    walk += extents[i];
  }
  EXPECT_EQ(index.total(), walk);
  EXPECT_EQ(index.indexAt(walk), extents.size());
}

TEST(ExtentIndex, EmptyIndexFindsNothing) {
  ExtentIndex index;
  index.assign({});
  EXPECT_EQ(index.indexAt(0), 0u);
  EXPECT_EQ(index.total(), 0);
}

}  // namespace
}  // namespace ui
