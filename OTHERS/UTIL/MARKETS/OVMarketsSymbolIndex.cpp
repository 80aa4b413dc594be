#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <cstdint>

namespace {

// FNV-1a, a few instructions a character for codes of a few characters; the fold brings every
// character's high bits down to the low ones that pick the slot.
std::size_t hashOf(std::string_view code) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : code) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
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
  while (slots_[i].model && !(slots_[i].hash == hash && slots_[i].code == code)) i = (i + 1) & mask;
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
