#pragma once
// A bid as a live feed moves it, for the chart tick benchmarks: from one quote to the next it
// steps a few points up or down (a fixed seed, so every run meets the same ticks), now and then
// past the newest bar's high or low or the indicators' band, which moves the chart's value range
// as a real feed does. Played forward and then back, so the replay loops without a jump.

#include <cstddef>
#include <random>
#include <vector>

namespace bench {

class WalkingClose {
 public:
  // Bids around `start`, kept within `reach` of it, in steps of up to `maxStep`.
  explicit WalkingClose(double start, double reach = 0.0008, double maxStep = 0.00004, std::size_t length = 4096) {
    std::mt19937 random(20240101);
    std::uniform_int_distribution<int> points(-4, 4);
    const double point = maxStep / 4;
    double bid = start;
    for (std::size_t i = 0; i < length; ++i) {
      bid += point * points(random);
      if (bid > start + reach) bid = 2 * (start + reach) - bid;
      if (bid < start - reach) bid = 2 * (start - reach) - bid;
      walk_.push_back(bid);
    }
  }

  // The next bid of the walk.
  double next() {
    const std::size_t n = walk_.size();
    const std::size_t at = step_ < n ? step_ : 2 * n - 1 - step_;
    step_ = (step_ + 1) % (2 * n);
    return walk_[at];
  }

 private:
  std::vector<double> walk_;
  std::size_t step_ = 0;
};

}  // namespace bench
