#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "Foundation/ShortText.h"
#include "UTIL/MARKETS/OVSymbolCodeHash.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

inline std::size_t OVMarketsSymbolIndex::slotOf(std::string_view code, std::size_t hash) const {
  std::size_t i = hash & mask_;
  while (slots_[i].model && !(slots_[i].hash == hash && slots_[i].code.size() == code.size() &&
                                 foundation::sameChars(slots_[i].code.data(), code.data(), code.size()))) i = (i + 1) & mask_;
  return i;
}

void OVMarketsSymbolIndex::rebuild(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols) {
  std::size_t size = 0;
  if (!symbols.empty()) {
    size = 8;
    while (size < symbols.size() * 2) size *= 2;
  }
  slots_.assign(size, Slot{});
  mask_ = size ? size - 1 : 0;
  for (const auto& symbol : symbols) {
    if (!symbol) continue;
    const std::size_t hash = ovmarkets::symbolCodeHash(symbol->symbolCode);
    Slot& slot = slots_[slotOf(symbol->symbolCode, hash)];
    if (slot.model) continue;  // the first model of a code wins
    slot = Slot{hash, symbol->symbolCode, symbol};
  }
}

const std::shared_ptr<OVMarketsSymbolModel>* OVMarketsSymbolIndex::find(std::string_view symbolCode) const {
  return find(symbolCode, ovmarkets::symbolCodeHash(symbolCode));
}

const std::shared_ptr<OVMarketsSymbolModel>* OVMarketsSymbolIndex::find(std::string_view symbolCode,
                                                                        std::size_t hash) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[slotOf(symbolCode, hash)];
  return slot.model ? &slot.model : nullptr;
}

OVMarketsSymbolModel* OVMarketsSymbolIndex::syncLatestQuotation(const OVLatestMarketModel* quote) const {
  if (!quote) return nullptr;
  const auto* symbol = find(quote->s, quote->symbolHash());
  if (!symbol) return nullptr;
  OVMarketsSymbolModel* model = symbol->get();
  model->syncAsk(*quote);
  return model;
}
