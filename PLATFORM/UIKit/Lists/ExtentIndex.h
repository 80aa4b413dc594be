#pragma once
// The extents (heights or widths) of a list's elements in order, with the offset of any element
// and the element at any offset in logarithmic time, so that a list of thousands of rows finds
// its visible rows and refines one row's height without walking the others. Extents given one by
// one sit in a tree over the elements; long runs of one extent (rows at their estimate) sit in
// blocks that store only that extent, so a list of 100,000 estimated rows is built in the time
// of its blocks. Plain value; main thread only like the lists that own it.

#include <cstddef>
#include <utility>
#include <vector>

namespace ui {

class ExtentIndex {
 public:
  void assign(std::vector<double> extents);
  // Runs of (count, extent), in order.
  void assignRuns(const std::vector<std::pair<size_t, double>>& runs);
  size_t size() const { return size_; }
  double at(size_t i) const;
  void set(size_t i, double extent);

  // The sum of the extents before element i (i may be size()).
  double offsetOf(size_t i) const;
  double total() const { return total_; }
  // The element that covers `offset`: the last one starting at or before it, so empty elements
  // are passed over. 0 before the start, size() at or past the end.
  size_t indexAt(double offset) const;

 private:
  static constexpr size_t kBlock = 64;
  struct Block {
    double uniform = 0;
    std::vector<double> values;  // empty while every element has `uniform`
  };
  size_t blockLength(size_t b) const { return b + 1 < blocks_.size() ? kBlock : size_ - b * kBlock; }
  double blockSum(size_t b) const;
  void build(size_t leaves);
  size_t indexInTree(double offset, double* rest) const;

  bool blocked_ = false;       // else one element per tree leaf, in extents_
  std::vector<double> extents_;
  std::vector<Block> blocks_;
  std::vector<double> tree_;  // Fenwick tree over elements or block sums, 1-based
  size_t size_ = 0;
  double total_ = 0;
  size_t topBit_ = 0;
};

}  // namespace ui
