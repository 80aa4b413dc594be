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
  // One: a second heap let the media threads (fetching, demuxing, decoding) keep up to 2 MB of
  // free pages resident of their own while a stream plays, and waiting for the one heap's lock
  // costs the main thread nothing measurable (the socket, request and frame benchmarks).
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace foundation
