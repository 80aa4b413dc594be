#pragma once
// Bench support: the cost of one frame of scrolling a table down from its top to its end in even
// steps, each step laid out as a frame would be.

#include "UIKit/Lists/TableView.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

inline double tableScrollFrameSeconds(ui::TableView& table, double step = 7) {
  table.layoutIfNeeded();
  int64_t frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (double y = 0; y < table.maxContentOffset().y; y += step, ++frames) {
    table.setContentOffset({0, y});
    table.layoutIfNeeded();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
         double(std::max<int64_t>(frames, 1));
}
