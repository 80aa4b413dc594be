#include "Foundation/HeapSettings.h"

#include <malloc.h>

namespace foundation {

void keepLargeBlocksOutOfTheHeap() {
  constexpr int kLargeBlock = 128 * 1024;
  // Setting either limit by hand is what stops the allocator from moving them.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

void shareHeapsAmongThreads() {
  // Two, not one: a background thread that allocates while the main thread does can take the
  // other heap instead of waiting for its lock.
  mallopt(M_ARENA_MAX, 2);
}

}  // namespace foundation
