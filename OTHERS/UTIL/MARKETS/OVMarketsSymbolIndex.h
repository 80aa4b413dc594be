#pragma once
// A quote screen's symbol models by symbol code, so that a quote push finds the model of its symbol
// with one hash lookup instead of comparing every code the screen shows. The screen rebuilds it
// whenever its list (or a model's code) changes; the first model of a code wins, as in a scan of
// the list. Owned by its screen; main thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct OVLatestMarketModel;
struct OVMarketsSymbolModel;

class OVMarketsSymbolIndex {
 public:
  OVMarketsSymbolIndex() = default;
  explicit OVMarketsSymbolIndex(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols) { rebuild(symbols); }

  void rebuild(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols);
  // The first model of `symbolCode`, or none.
  const std::shared_ptr<OVMarketsSymbolModel>* find(std::string_view symbolCode) const;
  // Hands the quote to the model of its symbol and answers that model (its row redraws); null
  // without a quote or a model of that symbol.
  OVMarketsSymbolModel* syncLatestQuotation(const OVLatestMarketModel* quote) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>{}(code); }
  };
  std::unordered_map<std::string, std::shared_ptr<OVMarketsSymbolModel>, Hash, std::equal_to<>> bySymbol_;
};
