#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

void OVMarketsSymbolIndex::rebuild(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols) {
  bySymbol_.clear();
  for (const auto& symbol : symbols)
    if (symbol) bySymbol_.try_emplace(symbol->symbolCode, symbol);
}

const std::shared_ptr<OVMarketsSymbolModel>* OVMarketsSymbolIndex::find(std::string_view symbolCode) const {
  const auto found = bySymbol_.find(symbolCode);
  return found == bySymbol_.end() ? nullptr : &found->second;
}

OVMarketsSymbolModel* OVMarketsSymbolIndex::syncLatestQuotation(const OVLatestMarketModel* quote) const {
  if (!quote) return nullptr;
  const auto* symbol = find(quote->s);
  if (!symbol) return nullptr;
  (*symbol)->syncAsk(*quote);
  return symbol->get();
}
