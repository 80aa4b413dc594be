#pragma once
// The platform's uniform 32-bit random numbers (what arc4random gives on the device), behind a
// source that tests replace with a fixed sequence. Main thread only.

#include <cstdint>
#include <functional>

namespace ui {

std::uint32_t random32();
// Replaces the source; an empty function puts the platform's own back.
void setRandomSource(std::function<std::uint32_t()> source);

// Sets a source for its lifetime and restores the platform's own after it.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(std::function<std::uint32_t()> source) { setRandomSource(std::move(source)); }
  ~ScopedRandomSource() { setRandomSource(nullptr); }
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
};

}  // namespace ui
