#pragma once
// Compares and copies of short texts (a symbol code, a price, a frame's header names and values, a
// quote body) in a few overlapping word moves: for texts this short a library call costs more than
// the work itself. Any thread; the texts of a copy must not overlap unless they are the same text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace foundation {

namespace short_text {

template <std::size_t kBytes>
struct Chunk {
  unsigned char bytes[kBytes];
};

template <class Word>
[[gnu::always_inline]] inline bool sameWord(const char* a, const char* b) {
  Word x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x == y;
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

}  // namespace short_text

// Whether two runs of `n` characters are equal; reads only the `n` characters of each.
[[gnu::always_inline]] inline bool sameChars(const char* a, const char* b, std::size_t n) {
  using short_text::sameWord;
  // Two words from each end overlap when short, and together hold every character.
  if (n > 32) return std::memcmp(a, b, n) == 0;
  if (n > 16)
    return sameWord<uint64_t>(a, b) && sameWord<uint64_t>(a + 8, b + 8) && sameWord<uint64_t>(a + n - 16, b + n - 16) &&
           sameWord<uint64_t>(a + n - 8, b + n - 8);
  if (n >= 8) return sameWord<uint64_t>(a, b) && sameWord<uint64_t>(a + n - 8, b + n - 8);
  if (n >= 4) return sameWord<uint32_t>(a, b) && sameWord<uint32_t>(a + n - 4, b + n - 4);
  return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

[[gnu::always_inline]] inline bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sameChars(a.data(), b.data(), a.size());
}

// Copies `from` over `to`, reusing its storage. A text at its previous length (a steady stream
// repeats most of its texts at theirs) is copied in place.
[[gnu::always_inline]] inline void copyText(std::string& to, std::string_view from) {
  using short_text::copyEnds;
  const std::size_t n = from.size();
  if (n != to.size()) {
    to.assign(from.data(), n);
    return;
  }
  char* out = to.data();
  const char* in = from.data();
  if (n > 128) {
    std::memmove(out, in, n);
  } else if (n > 16) {
    std::size_t at = 0;
    for (; at + 32 < n; at += 16) std::memmove(out + at, in + at, 16);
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

}  // namespace foundation
