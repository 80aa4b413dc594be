#include "MARKETS/VC/OVMarketsQuoteList.h"

#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsSymbolListCell.h"
#include "MARKETS/VW/OVMarketsSymbolListPositionCells.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleChangeCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleLineCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/MARKETS/OVSymbolCodeHash.h"

#include <algorithm>

namespace quotelist {

uint64_t currentStyle() {
  const uint64_t style = OVMaketsSettingManager::shared().listStyle;
  return style <= 3 ? style : 0;
}

int64_t rowCount(size_t n, uint64_t style) {
  if (style != 2) return int64_t(n);
  return n == 0 ? 0 : int64_t((n - 1) / 3 + 1);
}

Symbols gridSymbols(const Symbols& list, int64_t row) {
  Symbols out;
  for (size_t i = size_t(row) * 3; i < list.size() && i < size_t(row) * 3 + 3; ++i) out.push_back(list[i]);
  return out;
}

std::string rowClass(uint64_t style) {
  switch (style) {
    case 1: return OVMarketsSymbolListStyleChangeCell::cellID();
    case 2: return OVMarketsSymbolListStyleGridCell::cellID();
    case 3: return OVMarketsSymbolListStyleLineCell::cellID();
    default: return OVMarketsSymbolListCell::cellID();
  }
}

double rowHeight(uint64_t style) {
  switch (style) {
    case 1: return OVMarketsSymbolListStyleChangeCell::rowHeight();
    case 2: return OVMarketsSymbolListStyleGridCell::rowHeight();
    case 3: return OVMarketsSymbolListStyleLineCell::rowHeight();
    default: return OVMarketsSymbolListCell::rowHeight();
  }
}

void applyLook(ui::TableView& table, uint64_t style) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (style == 2) {
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::None);
    table.setBackgroundColor(theme.backgroundColor_new);
    return;
  }
  table.setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  table.setSeparatorColor(ui::Color::black().withAlpha(0.1));
  table.setSeparatorInset({0, 0, 0, 0});
  table.setBackgroundColor(theme.backgroundColor);
}

std::vector<std::string> codesOf(const Symbols& list) {
  std::vector<std::string> codes;
  codes.reserve(list.size());
  for (const auto& s : list)
    if (s) codes.push_back(s->symbolCode);
  return codes;
}

void carryOver(const Symbols& old, const Symbols& fresh) {
  RowIndex index;
  index.rebuild(old);
  for (const auto& s : fresh) {
    if (!s) continue;
    auto at = index.find(s->symbolCode);
    if (!at) continue;
    const auto& before = old[*at];
    s->askRiseType = before->askRiseType;
    s->bidRiseType = before->bidRiseType;
    s->u_unFold = before->u_unFold;
  }
}

bool setRowSymbol(ui::TableViewCell* cell, const Symbol& symbol) {
  if (auto* c = dynamic_cast<OVMarketsSymbolListPositionCell*>(cell)) return c->setSymbolModel(symbol), true;
  if (auto* c = dynamic_cast<OVMarketsSymbolListStyleChangePositionCell*>(cell)) return c->setSymbolModel(symbol), true;
  if (auto* c = dynamic_cast<OVMarketsSymbolListStyleLinePositionCell*>(cell)) return c->setSymbolModel(symbol), true;
  if (auto* c = dynamic_cast<OVMarketsSymbolListCell*>(cell)) return c->setSymbolModel(symbol), true;
  if (auto* c = dynamic_cast<OVMarketsSymbolListStyleChangeCell*>(cell)) return c->setSymbolModel(symbol), true;
  if (auto* c = dynamic_cast<OVMarketsSymbolListStyleLineCell*>(cell)) return c->setSymbolModel(symbol), true;
  return false;
}

void RowIndex::rebuild(const Symbols& list) {
  OVMarketsSymbolCodes& codes = OVMarketsSymbolCodes::current();
  codes_ = &codes;
  std::vector<uint32_t> numbers(list.size(), OVMarketsSymbolCodes::kNone);
  uint32_t low = OVMarketsSymbolCodes::kNone, high = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    const std::string& code = list[i]->symbolCode;
    numbers[i] = codes.intern(code, ovmarkets::symbolCodeHash(code));
    low = std::min(low, numbers[i]);
    high = std::max(high, numbers[i]);
  }
  // A session numbers a few thousand codes at most, so even a list gathered from far apart
  // keeps a small array.
  base_ = low <= high ? low : 0;
  rows_.assign(low <= high ? size_t{high} - low + 1 : 0, Row{});
  for (size_t i = 0; i < list.size(); ++i) {
    if (numbers[i] == OVMarketsSymbolCodes::kNone) continue;
    Row& row = rows_[numbers[i] - base_];
    if (row.at == kNoRow) row = {uint32_t(i), list[i].get()};  // the first model of a code wins
  }
}

std::optional<size_t> RowIndex::find(std::string_view code) const {
  if (!codes_) return std::nullopt;
  const uint32_t row = rowOfNumber(codes_->find(code, ovmarkets::symbolCodeHash(code))).at;
  if (row == kNoRow) return std::nullopt;
  return row;
}

RowIndex::Row RowIndex::rowByCode(const OVLatestMarketModel& quote) const {
  return rowOfNumber(codes_->find(quote.s, quote.symbolHash()));
}

OVMarketsSymbolModel* RowIndex::modelNowAt(const Symbols& list, size_t at) { return list[at].get(); }

void RowIndex::redrawRow(const Symbols& list, size_t at, ui::TableView* table, uint64_t style) {
  const Symbol& model = list[at];
  if (style != 2) {
    auto cell = table->cellForRowAtIndexPath({0, int64_t(at)});
    setRowSymbol(cell.get(), model);
    return;
  }
  const int64_t row = int64_t(at / 3);
  if (auto* grid = dynamic_cast<OVMarketsSymbolListStyleGridCell*>(table->cellForRowAtIndexPath({0, row}).get()))
    grid->setSymbolArray(gridSymbols(list, row));
}

}  // namespace quotelist
