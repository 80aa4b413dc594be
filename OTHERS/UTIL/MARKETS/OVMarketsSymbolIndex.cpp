#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "Foundation/ShortText.h"
#include "UTIL/MARKETS/OVMarketsSymbolCodes.h"
#include "UTIL/MARKETS/OVSymbolCodeHash.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <algorithm>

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
  numberSlots();
}

void OVMarketsSymbolIndex::numberSlots() {
  codes_ = nullptr;
  byNumber_.clear();
  OVMarketsSymbolCodes& codes = OVMarketsSymbolCodes::current();
  std::vector<uint32_t> numbers(slots_.size(), OVMarketsSymbolCodes::kNone);
  uint32_t low = OVMarketsSymbolCodes::kNone, high = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].model) continue;
    numbers[i] = codes.intern(slots_[i].code, slots_[i].hash);
    low = std::min(low, numbers[i]);
    high = std::max(high, numbers[i]);
    ++count;
  }
  // Codes numbered together lie together; a list gathered from far apart keeps to its slots.
  const std::size_t span = count ? std::size_t{high} - low + 1 : 0;
  if (span > 4 * count + 64) return;
  base_ = count ? low : 0;
  byNumber_.assign(span, nullptr);
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].model) byNumber_[numbers[i] - base_] = slots_[i].model.get();
  codes_ = &codes;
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
  OVMarketsSymbolModel* model = nullptr;
  if (codes_ && quote->symbolCodes() == codes_) {
    // kNone, and any number below the base, wraps past the array's end.
    const std::size_t at = static_cast<uint32_t>(quote->symbolNumber() - base_);
    if (at >= byNumber_.size()) return nullptr;
    model = byNumber_[at];
  } else {
    const auto* symbol = find(quote->s, quote->symbolHash());
    if (symbol) model = symbol->get();
  }
  if (!model) return nullptr;
  model->syncAsk(*quote);
  return model;
}
