#include "UIKit/Lists/ExtentIndex.h"

#include <algorithm>

namespace ui {

void ExtentIndex::assign(std::vector<double> extents) {
  blocked_ = false;
  blocks_.clear();
  extents_ = std::move(extents);
  size_ = extents_.size();
  build(size_);
}

void ExtentIndex::assignRuns(const std::vector<std::pair<size_t, double>>& runs) {
  size_ = 0;
  for (auto& r : runs) size_ += r.first;
  if (runs.size() * 8 > size_) {
    // Mostly one extent per element: the element tree.
    std::vector<double> extents;
    extents.reserve(size_);
    for (auto [count, extent] : runs) {
      if (count == 1) extents.push_back(extent);
      else extents.insert(extents.end(), count, extent);
    }
    return assign(std::move(extents));
  }
  blocked_ = true;
  extents_.clear();
  blocks_.assign((size_ + kBlock - 1) / kBlock, Block{});
  size_t at = 0;
  for (auto [count, extent] : runs) {
    while (count > 0) {
      const size_t b = at / kBlock, offset = at % kBlock, length = blockLength(b);
      Block& block = blocks_[b];
      const size_t take = std::min(count, length - offset);
      if (offset == 0 && take == length) {
        block.uniform = extent;  // the whole block in one run
      } else {
        if (block.values.empty()) block.values.assign(length, block.uniform);
        for (size_t k = 0; k < take; ++k) block.values[offset + k] = extent;
      }
      at += take;
      count -= take;
    }
  }
  build(blocks_.size());
}

double ExtentIndex::blockSum(size_t b) const {
  const Block& block = blocks_[b];
  if (block.values.empty()) return block.uniform * double(blockLength(b));
  double sum = 0;
  for (double v : block.values) sum += v;
  return sum;
}

void ExtentIndex::build(size_t n) {
  tree_.assign(n + 1, 0);
  // The sum in locals: kept in the members, each step would wait on the last one's store.
  double* tree = tree_.data();
  double total = 0;
  auto fold = [&](size_t i, double leaf) {
    tree[i] += leaf;
    total += leaf;
    if (size_t parent = i + (i & -i); parent <= n) tree[parent] += tree[i];
  };
  if (blocked_)
    for (size_t i = 1; i <= n; ++i) fold(i, blockSum(i - 1));
  else
    for (size_t i = 1; i <= n; ++i) fold(i, extents_[i - 1]);
  total_ = total;
  topBit_ = 1;
  while (topBit_ * 2 <= n) topBit_ *= 2;
  if (n == 0) topBit_ = 0;
}

double ExtentIndex::at(size_t i) const {
  if (!blocked_) return extents_[i];
  const Block& block = blocks_[i / kBlock];
  return block.values.empty() ? block.uniform : block.values[i % kBlock];
}

void ExtentIndex::set(size_t i, double extent) {
  const double delta = extent - at(i);
  if (delta == 0) return;
  if (!blocked_) {
    extents_[i] = extent;
    total_ += delta;
    for (size_t k = i + 1; k < tree_.size(); k += k & -k) tree_[k] += delta;
    return;
  }
  const size_t b = i / kBlock;
  Block& block = blocks_[b];
  if (block.values.empty()) block.values.assign(blockLength(b), block.uniform);
  block.values[i % kBlock] = extent;
  total_ += delta;
  for (size_t k = b + 1; k < tree_.size(); k += k & -k) tree_[k] += delta;
}

double ExtentIndex::offsetOf(size_t i) const {
  if (!blocked_) {
    double sum = 0;
    for (size_t k = i; k > 0; k -= k & -k) sum += tree_[k];
    return sum;
  }
  const size_t b = i / kBlock, r = i % kBlock;
  double sum = 0;
  for (size_t k = b; k > 0; k -= k & -k) sum += tree_[k];
  if (r == 0 || b >= blocks_.size()) return sum;
  const Block& block = blocks_[b];
  if (block.values.empty()) return sum + block.uniform * double(r);
  for (size_t k = 0; k < r; ++k) sum += block.values[k];
  return sum;
}

size_t ExtentIndex::indexAt(double offset) const {
  if (offset < 0) return 0;
  if (offset >= total_) return size();
  double rest = offset;
  const size_t b = indexInTree(offset, &rest);
  if (!blocked_) return b < size() ? b : size();
  if (b >= blocks_.size()) return size();
  // Then the elements of the next block the same way.
  const Block& block = blocks_[b];
  const size_t length = blockLength(b);
  size_t j = 0;
  if (block.values.empty()) {
    if (block.uniform <= 0) j = length;
    else {
      j = std::min(length, size_t(rest / block.uniform));
      while (j < length && double(j + 1) * block.uniform <= rest) ++j;
      while (j > 0 && double(j) * block.uniform > rest) --j;
    }
  } else {
    double acc = 0;
    while (j < length && acc + block.values[j] <= rest) acc += block.values[j++];
  }
  const size_t pos = b * kBlock + j;
  return pos < size() ? pos : size();
}

// The most leading tree leaves (elements or blocks) whose sum stays at or below the offset.
size_t ExtentIndex::indexInTree(double offset, double* rest) const {
  size_t pos = 0;
  *rest = offset;
  for (size_t step = topBit_; step > 0; step /= 2) {
    if (pos + step < tree_.size() && tree_[pos + step] <= *rest) {
      pos += step;
      *rest -= tree_[pos];
    }
  }
  return pos;
}

}  // namespace ui
