#pragma once
// What the quote list pages (category pages and the watch list) share: the row class and count
// of each display style, finding a ticking symbol's row by its code in one lookup, redrawing only
// that row when it is on screen, the table look of a style, and carrying move colours and fold
// state over to a fresh list. Owned by its page; main thread only.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Lists/TableView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct OVLatestMarketModel;

namespace quotelist {

using Symbol = std::shared_ptr<OVMarketsSymbolModel>;
using Symbols = std::vector<Symbol>;

// The stored style, with anything outside 0-3 read as classic.
uint64_t currentStyle();
// Rows for n symbols: three a row in the grid style.
int64_t rowCount(size_t n, uint64_t style);
// The grid row's symbols 3r, 3r + 1 and 3r + 2, as many as exist.
Symbols gridSymbols(const Symbols& list, int64_t row);
// The base row class of a style, and its height.
std::string rowClass(uint64_t style);
double rowHeight(uint64_t style);
// Separators and background of a style; the grid has neither separators nor the white page.
void applyLook(ui::TableView& table, uint64_t style);
// The codes in list order, joined with ",".
std::vector<std::string> codesOf(const Symbols& list);
// Move colours and fold state of the old models, by symbol code.
void carryOver(const Symbols& old, const Symbols& fresh);
// Hands a symbol to any quote row (plain or with positions); false for another kind of cell.
bool setRowSymbol(ui::TableViewCell* cell, const Symbol& symbol);

class RowIndex {
 public:
  void rebuild(const Symbols& list);
  // The list index of the symbol's first model, or none.
  std::optional<size_t> find(std::string_view code) const;
  // Merges the quote into its symbol (with its time) and redraws that symbol's on-screen row;
  // answers the index merged into.
  std::optional<size_t> tick(const OVLatestMarketModel& quote, const Symbols& list, ui::TableView* table,
                             uint64_t style, bool redraw) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> rows_;
};

}  // namespace quotelist
