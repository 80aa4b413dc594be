#pragma once
// What the quote list pages (category pages and the watch list) share: the row class and count
// of each display style, finding a ticking symbol's row by its code's number, redrawing only
// that row when it is on screen, the table look of a style, and carrying move colours and fold
// state over to a fresh list. Owned by its page; main thread only.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/MARKETS/OVMarketsSymbolCodes.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A list's rows by symbol code. Every page listening to the feed looks up every tick, and most
// find nothing: the socket numbers each tick's code once for all of them (OVMarketsSymbolCodes),
// and a page reads one entry of a dense array by that number. The page rebuilds it whenever its
// list (or a model's code) changes; the first model of a code wins, as in a scan of the list.
class RowIndex {
 public:
  void rebuild(const Symbols& list);
  // The list index of the symbol's first model, or none.
  std::optional<size_t> find(std::string_view code) const;
  // Merges the quote into its symbol (with its time) and redraws that symbol's on-screen row;
  // answers the model merged into, or null. Inline: every listener of every tick asks.
  OVMarketsSymbolModel* tick(const OVLatestMarketModel& quote, const Symbols& list, ui::TableView* table,
                             uint64_t style, bool redraw) const {
    const Row row = rowOf(quote);
    if (row.at == kNoRow || row.at >= list.size()) return nullptr;
    // The model is read from the index while the list's slot is checked, not after it; the check
    // is a branch, not a select, or the model would wait for the slot after all.
    OVMarketsSymbolModel* model = row.model;
    if (list[row.at].get() != model) [[unlikely]]
      model = modelNowAt(list, row.at);
    if (!model) return nullptr;
    model->syncAsk(quote);
    model->t = quote.t;
    if (redraw && table) redrawRow(list, row.at, table, style);
    return model;
  }

 private:
  // Rows as plain numbers, and a pointer out of tick: an optional handed back through memory and
  // read whole stalls every listener on every tick.
  static constexpr uint32_t kNoRow = UINT32_MAX;
  // A code's row, and the model the list held there at the rebuild: a tick reaches the model
  // straight from here while it checks the list still holds it, rather than through the list.
  struct Row {
    uint32_t at = kNoRow;  // kNoRow: no symbol of that code
    OVMarketsSymbolModel* model = nullptr;
  };
  Row rowOfNumber(uint32_t number) const {
    // kNone, and any number below the base, wraps past the array's end.
    const size_t at = uint32_t(number - base_);
    return at < rows_.size() ? rows_[at] : Row{};
  }
  // The row of the quote's symbol, by the number the socket gave its code where it did.
  Row rowOf(const OVLatestMarketModel& quote) const {
    if (!codes_) return {};
    if (quote.symbolCodes() != codes_) return rowByCode(quote);
    const uint32_t number = quote.symbolNumber();
    // A code first numbered after the socket looked it up (a list rebuilt while the tick is
    // handed out) lies past what the socket saw, and is looked up again.
    if (number == OVMarketsSymbolCodes::kNone && size_t{base_} + rows_.size() > quote.symbolCodesSeen())
      return rowByCode(quote);
    return rowOfNumber(number);
  }
  // Out of line, what few ticks need ---
  Row rowByCode(const OVLatestMarketModel& quote) const;
  // A list changed without a rebuild: whatever it holds at the row now.
  static OVMarketsSymbolModel* modelNowAt(const Symbols& list, size_t at);
  static void redrawRow(const Symbols& list, size_t at, ui::TableView* table, uint64_t style);

  // The table the list's codes are numbered in (this thread's), and their rows by number from
  // `base_`; none until the first rebuild.
  const OVMarketsSymbolCodes* codes_ = nullptr;
  uint32_t base_ = 0;
  std::vector<Row> rows_;
};

}  // namespace quotelist
