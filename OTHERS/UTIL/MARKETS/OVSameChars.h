#pragma once
// Whether two runs of `n` characters are equal, word by word: every listener of a quote tick
// compares the tick's short texts (a symbol code, a price), and a call of the general compare
// costs more than the compare itself for texts this short. Reads only the `n` characters of each.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ovmarkets {

template <std::size_t kBytes>
inline bool sameWord(const char* a, const char* b, std::size_t at) {
  uint64_t x = 0, y = 0;
  std::memcpy(&x, a + at, kBytes);
  std::memcpy(&y, b + at, kBytes);
  return x == y;
}

// Always inlined: a call costs as much as the compare of a short code.
[[gnu::always_inline]] inline bool sameChars(const char* a, const char* b, std::size_t n) {
  // Two words from each end overlap when short, and together hold every character.
  if (n > 32) return std::memcmp(a, b, n) == 0;
  if (n >= 16)
    return sameWord<8>(a, b, 0) && sameWord<8>(a, b, 8) && sameWord<8>(a, b, n - 16) && sameWord<8>(a, b, n - 8);
  if (n >= 8) return sameWord<8>(a, b, 0) && sameWord<8>(a, b, n - 8);
  if (n >= 4) return sameWord<4>(a, b, 0) && sameWord<4>(a, b, n - 4);
  return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

}  // namespace ovmarkets
