#pragma once
// The extents (heights or widths) of a list's elements in order, with the offset of any element
// and the element at any offset in logarithmic time, so that a list of thousands of rows finds
// its visible rows and refines one row's height without walking the others. Plain value;
// main thread only like the lists that own it.

#include <cstddef>
#include <vector>

namespace ui {

class ExtentIndex {
 public:
  void assign(std::vector<double> extents);
  size_t size() const { return extents_.size(); }
  double at(size_t i) const { return extents_[i]; }
  void set(size_t i, double extent);

  // The sum of the extents before element i (i may be size()).
  double offsetOf(size_t i) const;
  double total() const { return total_; }
  // The element that covers `offset`: the last one starting at or before it, so empty elements
  // are passed over. 0 before the start, size() at or past the end.
  size_t indexAt(double offset) const;

 private:
  std::vector<double> extents_;
  std::vector<double> tree_;  // Fenwick tree, 1-based
  double total_ = 0;
  size_t topBit_ = 0;
};

}  // namespace ui
