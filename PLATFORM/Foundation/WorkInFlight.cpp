#include "Foundation/WorkInFlight.h"

#include <atomic>

namespace foundation {
namespace {
std::atomic<std::int64_t> outstanding{0};
}  // namespace

std::shared_ptr<void> beginWorkInFlight() {
  outstanding.fetch_add(1, std::memory_order_relaxed);
  return std::shared_ptr<void>(nullptr, [](void*) { outstanding.fetch_sub(1, std::memory_order_release); });
}

std::int64_t workInFlight() { return outstanding.load(std::memory_order_acquire); }

}  // namespace foundation
