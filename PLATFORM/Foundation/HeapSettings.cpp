#include "Foundation/HeapSettings.h"

#include <malloc.h>

namespace foundation {

void keepLargeBlocksOutOfTheHeap() {
  constexpr int kLargeBlock = 128 * 1024;
  // Setting either limit by hand is what stops the allocator from moving them.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace foundation
