#include "Foundation/HeapSettings.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Controllers/ViewController.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Private dirty kilobytes of the main heap, as the kernel counts them.
long heapDirtyKb() {
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  bool inHeap = false;
  long dirty = 0;
  while (std::getline(maps, line)) {
    if (line.find('-') != std::string::npos && line.find(':') != std::string::npos &&
        line.find("kB") == std::string::npos)
      inHeap = line.ends_with("[heap]");
    else if (inHeap && line.starts_with("Private_Dirty:"))
      dirty += std::stol(line.substr(14));
  }
  return dirty;
}

class ScreenHeapTrim : public testsupport::ManualClockTest {
 protected:
  void TearDown() override { foundation::giveFreePagesBackAfterScreensClose(false); }
};

// The pages a closed screen freed between blocks still in use stop counting a moment later.
TEST_F(ScreenHeapTrim, AClosedScreenGivesBackTheFreePagesInsideTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "reads the C library allocator's heap, which the address sanitizer replaces";
#endif
  constexpr int kBlocks = 3000;
  constexpr std::size_t kBlock = 8 * 1024;
  std::vector<void*> freed, kept;
  for (int i = 0; i < kBlocks; ++i) {
    auto* block = static_cast<char*>(std::malloc(kBlock));
    for (std::size_t b = 0; b < kBlock; b += 512) block[b] = char(i);
    freed.push_back(block);
    kept.push_back(std::malloc(32));  // holds the heap's top above the freed blocks
  }
  for (void* block : freed) std::free(block);
  const long before = heapDirtyKb();

  foundation::giveFreePagesBackAfterScreensClose();
  for (int i = 0; i < 3; ++i) std::make_shared<ui::ViewController>().reset();
  advance(0.1);
  EXPECT_GT(heapDirtyKb(), before - 4 * 1024) << "not at once: the rest of the screen goes first";
  advance(0.5);
  // Each freed block holds at least one whole page: 3000 pages of 4 kB at the least.
  EXPECT_LT(heapDirtyKb(), before - 10 * 1024);
  for (void* block : kept) std::free(block);
}

TEST_F(ScreenHeapTrim, NothingIsScheduledUnlessTheApplicationAskedForIt) {
  foundation::RunLoop::main().runPending();
  const auto due = foundation::RunLoop::main().nextDueTime();
  std::make_shared<ui::ViewController>().reset();
  EXPECT_EQ(foundation::RunLoop::main().nextDueTime(), due);
}

}  // namespace
