#include "UIKit/Lists/ExtentIndex.h"

namespace ui {

void ExtentIndex::assign(std::vector<double> extents) {
  extents_ = std::move(extents);
  const size_t n = extents_.size();
  tree_.assign(n + 1, 0);
  total_ = 0;
  for (size_t i = 1; i <= n; ++i) {
    tree_[i] += extents_[i - 1];
    total_ += extents_[i - 1];
    if (size_t parent = i + (i & -i); parent <= n) tree_[parent] += tree_[i];
  }
  topBit_ = 1;
  while (topBit_ * 2 <= n) topBit_ *= 2;
  if (n == 0) topBit_ = 0;
}

void ExtentIndex::set(size_t i, double extent) {
  const double delta = extent - extents_[i];
  if (delta == 0) return;
  extents_[i] = extent;
  total_ += delta;
  for (size_t k = i + 1; k < tree_.size(); k += k & -k) tree_[k] += delta;
}

double ExtentIndex::offsetOf(size_t i) const {
  double sum = 0;
  for (size_t k = i; k > 0; k -= k & -k) sum += tree_[k];
  return sum;
}

size_t ExtentIndex::indexAt(double offset) const {
  if (offset < 0) return 0;
  if (offset >= total_) return size();
  // The largest count of leading elements whose sum stays at or below the offset.
  size_t pos = 0;
  double rest = offset;
  for (size_t step = topBit_; step > 0; step /= 2) {
    if (pos + step < tree_.size() && tree_[pos + step] <= rest) {
      pos += step;
      rest -= tree_[pos];
    }
  }
  return pos < size() ? pos : size();
}

}  // namespace ui
