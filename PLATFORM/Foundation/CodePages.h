#pragma once
// Every page of program and library code a run has touched (the start's loading, relocating and
// first requests, then each screen visited), with the pages mapped around it, stays resident until
// the process ends. Those mappings can be let go at any time: pages still wanted come back from the
// page cache on their next use, so what stays is what the latest screens run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <link.h>

namespace foundation {

struct PageRange {
  uintptr_t start = 0, end = 0;
  bool operator==(const PageRange&) const = default;
};

// The whole pages of one loaded object that only ever hold the file's bytes: its loadable segments
// that are never writable, less the part relocated at load (RELRO) and any page a writable segment
// shares. Nothing for an object whose code is patched at load (text relocations).
std::vector<PageRange> pagesThatHoldOnlyTheFile(const ElfW(Phdr) * headers, size_t count, uintptr_t base,
                                                bool textRelocations, uintptr_t pageSize);

// Unmaps those pages of the program and every loaded library, unless a debugger is attached.
// Returns the bytes let go. Safe to call again and again.
size_t releaseCodePages();

}  // namespace foundation
