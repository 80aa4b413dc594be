#pragma once
// Finds the first of a few marker bytes (a line's end, a header's colon, an escape) many bytes at a
// time: a frame's head is a run of short lines, and a search call per line and per colon costs more
// than the searching. Sixteen bytes a step where the processor has SSE2, eight elsewhere. Any thread.

#include <array>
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

// The markers of one run of bytes (a frame's head), 64 bytes at a time: every "next colon or line
// end from here" within a block is answered from the block's bit masks, so a head's lines cost one
// pass over its bytes rather than a search per line and per colon. `kinds` picks markers by their
// place in `Markers` (bit 0 the first). Reads only the bytes of the run; a local of one search.
template <char... Markers>
class MarkerBlocks {
  static_assert(((Markers != '\0') && ...), "a zero byte pads a short run");

 public:
  static constexpr std::size_t kBlock = 64;

  MarkerBlocks(const char* first, const char* last) : first_(first), last_(last) {}

  // The first byte of a kind in `kinds` in [from, last); last when none is there.
  template <unsigned kKinds>
  const char* next(const char* from) {
    while (from < last_) {
      // Compared as addresses: before any block, and before the block, both read as outside it.
      std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(from) - reinterpret_cast<std::uintptr_t>(base_);
      if (offset >= kBlock) {
        load(from);
        offset = static_cast<std::uintptr_t>(from - base_);
      }
      const std::uint64_t marks = picked<kKinds>() & (~std::uint64_t{0} << offset);
      if (marks != 0) return base_ + std::countr_zero(marks);
      if (static_cast<std::size_t>(last_ - base_) <= kBlock) break;
      from = base_ + kBlock;
    }
    return last_;
  }

 private:
  template <unsigned kKinds>
  std::uint64_t picked() const {
    std::uint64_t out = 0;
    for (std::size_t i = 0; i < sizeof...(Markers); ++i)
      if (kKinds & (1u << i)) out |= masks_[i];
    return out;
  }

  // The block that holds `from`: from it onward, or the run's last 64 bytes near its end; a run
  // shorter than a block is copied out with zeros after it.
  void load(const char* from) {
    if (static_cast<std::size_t>(last_ - from) >= kBlock) {
      base_ = from;
      mark(from);
    } else if (static_cast<std::size_t>(last_ - first_) >= kBlock) {
      base_ = last_ - kBlock;
      mark(base_);
    } else {
      char padded[kBlock] = {};
      std::memcpy(padded, first_, static_cast<std::size_t>(last_ - first_));
      base_ = first_;
      mark(padded);
    }
  }

  void mark(const char* bytes) {
#if defined(__SSE2__)
    masks_ = {};
    for (std::size_t part = 0; part < kBlock; part += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part));
      std::size_t i = 0;
      ((masks_[i++] |= static_cast<std::uint64_t>(static_cast<unsigned>(
                           _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(Markers)))))
                       << part),
       ...);
    }
#else
    masks_ = {};
    for (std::size_t at = 0; at < kBlock; ++at) {
      std::size_t i = 0;
      ((masks_[i++] |= std::uint64_t{bytes[at] == Markers} << at), ...);
    }
#endif
  }

  const char* first_;
  const char* last_;
  const char* base_ = nullptr;  // no block yet: every `from` lies outside it
  std::array<std::uint64_t, sizeof...(Markers)> masks_{};
};

}  // namespace stomp
