#pragma once
// Finds the first of a few marker bytes (a line's end, a header's colon, an escape) many bytes at a
// time: a frame's head is a run of short lines, and a search call per line and per colon costs more
// than the searching. Sixteen bytes a step where the processor has SSE2, eight elsewhere. Any thread.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stomp {

namespace bytesearch {
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
inline constexpr std::uint64_t kLowBits = 0x7f7f7f7f7f7f7f7full;

// The top bit of each byte of `word` that equals `c`, and no other bit (no carry crosses bytes).
inline std::uint64_t bytesEqualTo(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
  return ~(((x & kLowBits) + kLowBits) | x | kLowBits);
}

inline std::size_t firstMarkedByte(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
  else
    return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
}
}  // namespace bytesearch

// The first of the bytes `Markers` in [from, last); `last` when none is there. Eight bytes a step on
// any processor.
template <char... Markers>
const char* findFirstOfWordwise(const char* from, const char* last) {
  const char* at = from;
  for (; last - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    const std::uint64_t marks = (bytesearch::bytesEqualTo(word, Markers) | ...);
    if (marks != 0) return at + bytesearch::firstMarkedByte(marks);
  }
  for (; at != last; ++at)
    if (((*at == Markers) || ...)) return at;
  return last;
}

// The same, as fast as the processor allows.
template <char... Markers>
[[gnu::always_inline]] inline const char* findFirstOf(const char* from, const char* last) {
#if defined(__SSE2__)
  const char* at = from;
  for (; last - at >= 16; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Markers)))), ...);
    const unsigned marks = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (marks != 0) return at + std::countr_zero(marks);
  }
  return findFirstOfWordwise<Markers...>(at, last);
#else
  return findFirstOfWordwise<Markers...>(from, last);
#endif
}

}  // namespace stomp
