#pragma once
// The place of a row or item in a sectioned list: a section and a row (tables) or item
// (collections), both counted from 0. A plain value, ordered section first; any thread.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ui {

struct IndexPath {
  int64_t section = 0;
  int64_t row = 0;

  static IndexPath forRow(int64_t row, int64_t section) { return {section, row}; }
  static IndexPath forItem(int64_t item, int64_t section) { return {section, item}; }
  // Collections call the second index the item.
  int64_t item() const { return row; }

  friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::IndexPath> {
  size_t operator()(const ui::IndexPath& p) const noexcept {
    return std::hash<int64_t>()(p.section) * 1000003u ^ std::hash<int64_t>()(p.row);
  }
};
