#pragma once
// A picture's pixels in address space reserved whole but committed a page at a time as rows are
// written, and given back once they are done with: a full-size surface over them draws and reads
// as a whole picture would, yet only the rows being worked on hold memory. Untouched or given
// back pages read as zeros. Any thread; one user at a time.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>

namespace ui {

class LazyPixels {
 public:
  explicit LazyPixels(std::size_t bytes) : size_(roundUp(bytes)) {
    void* at = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    data_ = at == MAP_FAILED ? nullptr : static_cast<unsigned char*>(at);
  }
  ~LazyPixels() {
    if (data_) munmap(data_, size_);
  }
  LazyPixels(const LazyPixels&) = delete;
  LazyPixels& operator=(const LazyPixels&) = delete;

  unsigned char* data() const { return data_; }
  // Drops the pages lying wholly before byte `end`.
  void releaseBefore(std::size_t end) {
    const std::size_t until = std::min(size_, end / page() * page());
    if (data_ && until > released_) madvise(data_ + released_, until - released_, MADV_DONTNEED);
    released_ = std::max(released_, until);
  }
  // Every page back to zeros, for drawing the picture again.
  void releaseAll() {
    if (data_) madvise(data_, size_, MADV_DONTNEED);
    released_ = 0;
  }

 private:
  static std::size_t page() { return std::size_t(sysconf(_SC_PAGESIZE)); }
  static std::size_t roundUp(std::size_t bytes) { return (bytes + page() - 1) / page() * page(); }
  std::size_t size_;
  std::size_t released_ = 0;
  unsigned char* data_ = nullptr;
};

}  // namespace ui
