// One quote tick through the market push socket (body text -> record), a quote list page's symbol
// models (found through its row index, as the page finds them) and the trading-account manager (positions of the symbol recomputed, the capital's
// totals, 10 listeners told on the main queue and run). The aim: a tick costs what the ticked
// symbol's positions cost, not what all positions cost. Rows name the open positions in all and
// how many of them are in the ticked symbol; compare 200/20 with 20/20, and 200/200 with 200/10;
// 200/1 against 200/20 gives the fixed part and the part per ticked position. Each tick is timed
// (thread CPU time) in alternating slices with a plain Boost.JSON parse of its body.
// The "visible_row" rows are what a user meets: one of the ten listeners is the position list,
// whose row on screen (a position of the ticked symbol) sets its figures again on every change,
// as the list does, and lays its labels out as the next frame would; the other rows leave every
// listener's work out.

#include "Interleaved.h"
#include "TickPositions.h"

#include "Foundation/RunLoop.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "TRADE/VW/OVTradePositionListCell.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSymbols = 20;
constexpr int kListeners = 10;
const std::string kTicked = "SYM0";

std::string symbolCode(int i) { return "SYM" + std::to_string(i); }

// The ticked symbol's quotes, moving every tick so each one recomputes.
const std::vector<std::string>& bodies() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (int tick = 0; tick < 16; ++tick) {
      const int cents = 10000 + (tick * 7) % 23;
      out.push_back(R"({"s":")" + kTicked + R"(","t":1700000000000,"a":1.)" + std::to_string(cents + 2) +
                    R"(,"b":1.)" + std::to_string(cents) + "}");
    }
    return out;
  }();
  return list;
}

// A quote list page's models, found and merged as the page does, with no table of rows to redraw.
struct QuoteScreen : OVMarketsWebSocketDelegate {
  QuoteScreen() {
    for (int i = 0; i < kSymbols; ++i) {
      auto model = std::make_shared<OVMarketsSymbolModel>();
      model->symbolCode = symbolCode(i);
      model->tickSize = "0.00001";
      model->priceScale = 5;
      symbols.push_back(std::move(model));
    }
    rows.rebuild(symbols);
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    benchmark::DoNotOptimize(rows.tick(quote, symbols, nullptr, 0, false));
  }
  quotelist::Symbols symbols;
  quotelist::RowIndex rows;
};

// A screen that follows the positions and the capital.
struct AccountScreen : OVTradeAccountManagerProtocol {
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& c) override {
    benchmark::DoNotOptimize(c.get());
    ++events;
  }
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& p) override {
    benchmark::DoNotOptimize(p.get());
    ++events;
  }
  long events = 0;
};

// The position list with one row on screen: the row of `shown` takes every change of it.
struct PositionListScreen : OVTradeAccountManagerProtocol {
  explicit PositionListScreen(std::shared_ptr<OVTradePositionModel> position)
      : shown(std::move(position)),
        row(ui::ReusableView::create<OVTradePositionListCell>(ui::TableViewCellStyle::Default,
                                                              OVTradePositionListCell::cellID())) {
    row->setFrame({0, 0, 375, OVTradePositionListCell::rowHeight()});
    row->setPositionModel(shown);
  }
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>&) override {}
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& p) override {
    if (p != shown) return;
    row->setPositionModel(p);
    row->layoutIfNeeded();
    ++formatted;
  }
  std::shared_ptr<OVTradePositionModel> shown;
  std::shared_ptr<OVTradePositionListCell> row;
  long formatted = 0;
};


// range(0): open positions in all; range(1): how many of them are in the ticked symbol (the rest
// spread evenly over the other symbols).
void tickThroughManager(benchmark::State& state, bool visibleRow) {
  const int total = static_cast<int>(state.range(0));
  const int inTicked = static_cast<int>(state.range(1));
  auto& manager = OVTradeAccountManager::shardManager();
  manager.reset();
  OVTradePositionList positions;
  for (int i = 0; i < total; ++i) {
    const std::string symbol = i < inTicked ? kTicked : symbolCode(1 + (i - inTicked) % (kSymbols - 1));
    positions.push_back(bench::tickPosition(i + 1, symbol));
  }
  const auto firstTicked = positions.front();
  manager.setPositionArray(std::move(positions));
  auto capital = std::make_shared<OVTradeCapitalModel>();
  capital->balance = "10000";
  capital->creadit = "0";
  capital->margin = "2200";
  manager.capitalModel = capital;

  OVMarketsSocket socket;
  auto screen = std::make_shared<QuoteScreen>();
  socket.addDelegate(screen);
  socket.addDelegate(manager.shared_from_this());
  std::vector<std::shared_ptr<AccountScreen>> listeners;
  std::shared_ptr<PositionListScreen> list;
  for (int i = visibleRow ? 1 : 0; i < kListeners; ++i) {
    listeners.push_back(std::make_shared<AccountScreen>());
    manager.addDelegate(listeners.back());
  }
  if (visibleRow) {
    list = std::make_shared<PositionListScreen>(firstTicked);
    manager.addDelegate(list);
  }

  const auto& ticks = bodies();
  size_t next = 0, nextParsed = 0;
  bench::runInterleaved(
      state,
      [&] {
        socket.p_onReceivedQuotationBody(ticks[next++ % ticks.size()]);
        foundation::RunLoop::main().runPending();
      },
      [&] { benchmark::DoNotOptimize(boost::json::parse(ticks[nextParsed++ % ticks.size()])); },
      {"ns_per_tick", "parse_ns", "x_parse"}, 16);
  long events = 0;
  for (const auto& l : listeners) {
    events += l->events;
    manager.removeDelegate(l);
  }
  const double ticked = static_cast<double>(state.iterations()) * 16;
  if (list) {
    manager.removeDelegate(list);
    // The figure means nothing unless the row on screen took the ticks.
    if (list->formatted == 0) state.SkipWithError("the row on screen never took a tick");
  }
  state.counters["events_per_tick"] = static_cast<double>(events) / ticked;
  state.counters["ns_per_ticked_position"] = state.counters["ns_per_tick"] / inTicked;
  manager.reset();
}

void BM_TickThroughManager(benchmark::State& state) { tickThroughManager(state, false); }
void BM_TickThroughManager_visible_row(benchmark::State& state) { tickThroughManager(state, true); }

BENCHMARK(BM_TickThroughManager)
    ->ArgNames({"positions", "in_ticked"})
    ->Args({200, 10})   // spread: 10 per symbol over 20 symbols
    ->Args({20, 20})    // 20 positions, all in the ticked symbol
    ->Args({200, 20})   // 200 positions, 20 in the ticked symbol
    ->Args({200, 200})  // 200 positions, all in the ticked symbol
    ->Args({200, 1})    // 200 positions, one in the ticked symbol: nearly the fixed part
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickThroughManager_visible_row)
    ->ArgNames({"positions", "in_ticked"})
    ->Args({200, 20})
    ->Args({20, 20})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
