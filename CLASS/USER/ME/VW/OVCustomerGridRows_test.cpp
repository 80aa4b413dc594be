// Rows of the Me tab's grids: entries four to a row, each row below the tallest entry of the one
// above, for the menu grid's 20-point gaps and the bonus cell's 8-point gaps.
#include "USER/ME/VW/OVCustomerGridRows.h"

#include <gtest/gtest.h>

namespace {

TEST(OVCustomerGridRows, EachRowStartsBelowTheTallestEntryAbove) {
  const struct {
    const char* name;
    std::vector<double> heights;
    double gap;
    std::vector<ui::Point> origins;
    double bottom;
  } cases[] = {
      {"none", {}, 20, {}, 0},
      {"four make one row", {46, 46, 46, 46}, 20, {{0, 20}, {80, 20}, {160, 20}, {240, 20}}, 66},
      {"five with a two-line title", {46, 60, 46, 46, 46}, 20,
       {{0, 20}, {80, 20}, {160, 20}, {240, 20}, {0, 100}}, 146},
      {"six service entries", {64, 80, 64, 64, 64, 64}, 8,
       {{0, 20}, {80, 20}, {160, 20}, {240, 20}, {0, 108}, {80, 108}}, 172},
      {"nine in three rows", {64, 64, 64, 64, 64, 64, 64, 96, 64}, 8,
       {{0, 20}, {80, 20}, {160, 20}, {240, 20}, {0, 92}, {80, 92}, {160, 92}, {240, 92}, {0, 196}}, 260},
  };
  for (const auto& c : cases) {
    const auto rows = ovCustomerGridRows(c.heights, 4, 80, 20, c.gap);
    ASSERT_EQ(rows.origins.size(), c.origins.size()) << c.name;
    for (std::size_t i = 0; i < c.origins.size(); ++i) {
      EXPECT_EQ(rows.origins[i].x, c.origins[i].x) << c.name << " entry " << i;
      EXPECT_EQ(rows.origins[i].y, c.origins[i].y) << c.name << " entry " << i;
    }
    EXPECT_EQ(rows.bottom, c.bottom) << c.name;
  }
}

}  // namespace
