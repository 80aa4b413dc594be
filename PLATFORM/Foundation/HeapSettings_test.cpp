#include "Foundation/HeapSettings.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {

// The allocator's default raises its mapping limit to the size of a mapped block once that block is
// freed; the next picture of that size would then sit inside the heap.
TEST(HeapSettings, ALargeBlockFreedLeavesTheNextOneMappedApart) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "reads the C library allocator's counters; AddressSanitizer replaces that allocator";
#endif
  foundation::keepLargeBlocksOutOfTheHeap();
  constexpr std::size_t kPicture = 3 * 1024 * 1024;
  void* first = std::malloc(kPicture);
  ASSERT_NE(first, nullptr);
  std::memset(first, 1, kPicture);
  std::free(first);
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  void* second = std::malloc(kPicture);
  ASSERT_NE(second, nullptr);
  std::memset(second, 2, kPicture);
  EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kPicture);
  std::free(second);
}

}  // namespace
