#pragma once
// The hash by which symbol codes are numbered (OVMarketsSymbolCodes): the socket works it out for
// every tick's code, so a code of a few characters costs one multiply instead of one a character.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ovmarkets {

namespace hash_detail {

inline uint64_t load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline uint64_t load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Both halves multiplied into 128 bits and folded, so that every character reaches the low bits
// that pick a slot.
inline uint64_t mix(uint64_t a, uint64_t b) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a ^ 0xa0761d6478bd642full) * (b ^ 0xe7037ed1a0b428dbull);
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

}  // namespace hash_detail

// Sixteen characters at a time, read as two words.
inline std::size_t symbolCodeHash(std::string_view code) {
  using namespace hash_detail;
  const char* p = code.data();
  std::size_t n = code.size();
  uint64_t hash = 0x8ebc6af09c88c6e3ull ^ n;
  for (; n > 16; p += 16, n -= 16) hash = mix(load64(p) ^ hash, load64(p + 8));
  // The last 1..16 characters as two words that together hold each of them (overlapping when short).
  uint64_t a = 0, b = 0;
  if (n >= 8) {
    a = load64(p);
    b = load64(p + n - 8);
  } else if (n >= 4) {
    a = load32(p);
    b = load32(p + n - 4);
  } else if (n > 0) {
    a = static_cast<uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
        static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 | static_cast<unsigned char>(p[n - 1]);
  }
  return static_cast<std::size_t>(mix(a ^ hash, b ^ n));
}

}  // namespace ovmarkets
