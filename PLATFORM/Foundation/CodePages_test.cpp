#include "Foundation/CodePages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace foundation {
void PrintTo(const PageRange& r, std::ostream* out) { *out << std::hex << "[" << r.start << ", " << r.end << ")"; }
}  // namespace foundation

namespace {

using foundation::PageRange;

constexpr uintptr_t kPage = 4096;
constexpr uintptr_t kBase = 0x7f0000000000;

ElfW(Phdr) segment(uint32_t type, uint32_t flags, uintptr_t vaddr, uintptr_t size) {
  ElfW(Phdr) h{};
  h.p_type = type;
  h.p_flags = flags;
  h.p_vaddr = vaddr;
  h.p_memsz = size;
  h.p_filesz = size;
  return h;
}

PageRange at(uintptr_t start, uintptr_t end) { return {kBase + start, kBase + end}; }

TEST(CodePages, OnlyPagesNoWriteEverReachesAreLetGo) {
  struct Case {
    const char* name;
    std::vector<ElfW(Phdr)> headers;
    bool textRelocations;
    std::vector<PageRange> expected;
  };
  const Case cases[] = {
      {"headers, code and constants whole; data kept",
       {segment(PT_LOAD, PF_R, 0, 0x2000), segment(PT_LOAD, PF_R | PF_X, 0x2000, 0x5000),
        segment(PT_LOAD, PF_R, 0x7000, 0x1800), segment(PT_LOAD, PF_R | PF_W, 0x9000, 0x3000)},
       false,
       {at(0, 0x2000), at(0x2000, 0x7000), at(0x7000, 0x9000)}},
      {"a page the data segment starts in stays",
       {segment(PT_LOAD, PF_R | PF_X, 0, 0x3800), segment(PT_LOAD, PF_R | PF_W, 0x3c00, 0x1000)},
       false,
       {at(0, 0x3000)}},
      {"the relocated part stays even outside the writable segment",
       {segment(PT_LOAD, PF_R, 0, 0x6000), segment(PT_GNU_RELRO, PF_R, 0x4000, 0x1000)},
       false,
       {at(0, 0x4000), at(0x5000, 0x6000)}},
      {"code patched at load stays whole",
       {segment(PT_LOAD, PF_R | PF_X, 0, 0x4000)},
       true,
       {}},
      {"headers that load nothing give nothing",
       {segment(PT_DYNAMIC, PF_R, 0, 0x200), segment(PT_NOTE, PF_R, 0x200, 0x40)},
       false,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(foundation::pagesThatHoldOnlyTheFile(c.headers.data(), c.headers.size(), kBase, c.textRelocations, kPage),
              c.expected);
  }
}

struct Shape {
  virtual ~Shape() = default;
  virtual std::string name() const = 0;
};
struct Square : Shape {
  std::string name() const override { return "square"; }
};

// Relocated at load: a bad release would read them back from the file as zeros.
const char* const kWords[] = {"first", "second"};
int (*const kTwice)(int) = [](int v) { return 2 * v; };
int changedAtRunTime = 0;

size_t residentFileKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  size_t value = 0;
  while (status >> key) {
    if (key == "RssFile:" && status >> value) return value;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// Each release lets go of what ran since the one before, and the program runs on after each.
TEST(CodePages, ThePagesGoEachTimeAndTheProgramRunsOnAsBefore) {
  changedAtRunTime = 40;
  std::unique_ptr<Shape> shape = std::make_unique<Square>();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const size_t before = residentFileKiB();

    EXPECT_GT(foundation::releaseCodePages(), 0u);
    EXPECT_LT(residentFileKiB(), before);

    EXPECT_STREQ(kWords[1], "second");
    EXPECT_EQ(kTwice(21), 42);
    EXPECT_EQ(++changedAtRunTime, 40 + round);
    EXPECT_EQ(shape->name(), "square");
    std::ostringstream out;
    out << 3.5 << ' ' << std::hex << 255;
    EXPECT_EQ(out.str(), "3.5 ff");
  }
}

}  // namespace
