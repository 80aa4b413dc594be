#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/MARKETS/OVSameChars.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <cstdint>
#include <cstring>

namespace {

uint64_t load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint64_t load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Both halves multiplied into 128 bits and folded, so that every character reaches the low bits
// that pick the slot.
uint64_t mix(uint64_t a, uint64_t b) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a ^ 0xa0761d6478bd642full) * (b ^ 0xe7037ed1a0b428dbull);
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// Sixteen characters at a time, read as two words: every listener hashes every tick's code, and a
// code of a few characters then costs one multiply instead of one a character.
std::size_t hashOf(std::string_view code) {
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

}  // namespace

void OVMarketsSymbolIndex::rebuild(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols) {
  std::size_t size = 0;
  if (!symbols.empty()) {
    size = 8;
    while (size < symbols.size() * 2) size *= 2;
  }
  slots_.assign(size, Slot{});
  for (const auto& symbol : symbols) {
    if (!symbol) continue;
    const std::size_t hash = hashOf(symbol->symbolCode);
    Slot& slot = slots_[slotOf(symbol->symbolCode, hash)];
    if (slot.model) continue;  // the first model of a code wins
    slot = Slot{hash, symbol->symbolCode, symbol};
  }
}

std::size_t OVMarketsSymbolIndex::slotOf(std::string_view code, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].model && !(slots_[i].hash == hash && slots_[i].code.size() == code.size() &&
                                 ovmarkets::sameChars(slots_[i].code.data(), code.data(), code.size()))) i = (i + 1) & mask;
  return i;
}

const std::shared_ptr<OVMarketsSymbolModel>* OVMarketsSymbolIndex::find(std::string_view symbolCode) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[slotOf(symbolCode, hashOf(symbolCode))];
  return slot.model ? &slot.model : nullptr;
}

OVMarketsSymbolModel* OVMarketsSymbolIndex::syncLatestQuotation(const OVLatestMarketModel* quote) const {
  if (!quote) return nullptr;
  const auto* symbol = find(quote->s);
  if (!symbol) return nullptr;
  (*symbol)->syncAsk(*quote);
  return symbol->get();
}
