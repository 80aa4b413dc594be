#pragma once
// A frame's command, header names and values and a quote's body are short, and for texts that short
// a library call to compare or copy them costs more than the work itself: these do it in a few
// overlapping word moves instead. Any thread; the texts must not overlap.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace stomp {

namespace shorttext {
template <std::size_t kBytes>
struct Chunk {
  unsigned char bytes[kBytes];
};

template <std::size_t kBytes>
[[gnu::always_inline]] inline bool sameChunk(const char* a, const char* b) {
  if constexpr (kBytes == 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return x == y;
  } else {
    std::uint32_t x, y;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    return x == y;
  }
}

// Loads before it stores, so the chunks at both ends of a short text may overlap.
template <std::size_t kBytes>
[[gnu::always_inline]] inline void copyEnds(char* to, const char* from, std::size_t n) {
  Chunk<kBytes> head, tail;
  std::memcpy(&head, from, kBytes);
  std::memcpy(&tail, from + n - kBytes, kBytes);
  std::memcpy(to, &head, kBytes);
  std::memcpy(to + n - kBytes, &tail, kBytes);
}
}  // namespace shorttext

[[gnu::always_inline]] inline bool sameText(std::string_view a, std::string_view b) {
  using shorttext::sameChunk;
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  // Two chunks from each end overlap when short, and together hold every byte.
  if (n > 16) return std::memcmp(x, y, n) == 0;
  if (n >= 8) return sameChunk<8>(x, y) && sameChunk<8>(x + n - 8, y + n - 8);
  if (n >= 4) return sameChunk<4>(x, y) && sameChunk<4>(x + n - 4, y + n - 4);
  return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
}

// Copies `from` over `to`, reusing its storage. A text at its previous length (a steady stream
// repeats most header values at theirs, and bodies nearly) is copied in place.
[[gnu::always_inline]] inline void copyText(std::string& to, std::string_view from) {
  using shorttext::copyEnds;
  const std::size_t n = from.size();
  if (n != to.size()) {
    to.assign(from.data(), n);
    return;
  }
  char* out = to.data();
  const char* in = from.data();
  if (n > 128) {
    std::memcpy(out, in, n);
  } else if (n > 16) {
    std::size_t at = 0;
    for (; at + 32 < n; at += 16) std::memcpy(out + at, in + at, 16);
    copyEnds<16>(out + at, in + at, n - at);
  } else if (n >= 8) {
    copyEnds<8>(out, in, n);
  } else if (n >= 4) {
    copyEnds<4>(out, in, n);
  } else if (n > 0) {
    out[0] = in[0];
    out[n / 2] = in[n / 2];
    out[n - 1] = in[n - 1];
  }
}

}  // namespace stomp
