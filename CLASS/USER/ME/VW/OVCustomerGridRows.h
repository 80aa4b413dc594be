#pragma once
// Where the entries of a Me-tab grid go: rows of a fixed number of equal-width entries, the first
// row a distance below the top, each later row a gap below the tallest entry of the row above.
// Shared by the menu grid and the bonus cell; plain arithmetic, any thread.

#include "UIKit/Drawing/Geometry.h"

#include <cstddef>
#include <vector>

struct OVCustomerGridRows {
  std::vector<ui::Point> origins;  // one per entry, in order
  double bottom = 0;               // the tallest entry's bottom in the last row; 0 without entries
};

OVCustomerGridRows ovCustomerGridRows(const std::vector<double>& heights, std::size_t perRow, double width,
                                      double firstTop, double rowGap);
