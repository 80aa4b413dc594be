#include "USER/ME/VW/OVCustomerGridRows.h"

#include <algorithm>

OVCustomerGridRows ovCustomerGridRows(const std::vector<double>& heights, std::size_t perRow, double width,
                                      double firstTop, double rowGap) {
  OVCustomerGridRows rows;
  if (perRow == 0) return rows;
  double top = firstTop;
  for (std::size_t start = 0; start < heights.size(); start += perRow) {
    const std::size_t end = std::min(heights.size(), start + perRow);
    double tallest = 0;
    for (std::size_t i = start; i < end; ++i) {
      rows.origins.push_back({static_cast<double>(i - start) * width, top});
      tallest = std::max(tallest, heights[i]);
    }
    rows.bottom = top + tallest;
    top = rows.bottom + rowGap;
  }
  return rows;
}
