// One quote through the 50 rows of a movers ranking, each row comparing the quote's symbol with its
// own: a quote of no row's symbol, and one of the first row's symbol (which rewrites that row's
// quote text), each against comparing the symbol with the 50 codes alone. Interleaved in one run,
// as a ratio; the allocations per quote of a non-matching quote are counted too (none expected).

#include "Interleaved.h"

#include "MARKETS/ML/OVMarketsTrackingListModel.h"
#include "MARKETS/VW/OVMarketsTrackingUpDownListCell.h"
#include "UIKit/Lists/ReusableView.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long> gRankingAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  gRankingAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The counting new above takes its memory from malloc, which the compiler cannot see where it
// pairs a delete it inlined with this free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct RankingRows {
  std::vector<std::shared_ptr<OVMarketsTrackingUpDownListCell>> rows;
  std::vector<std::string> codes;
  RankingRows() {
    for (int i = 0; i < 50; ++i) {
      auto model = std::make_shared<OVMarketsTrackingListModel>();
      model->symbol = "SYM" + std::to_string(100 + i);
      model->setDirection(i % 2 ? "UP" : "DOWN");
      model->bidPrice = "1.0852";
      model->askPrice = "1.0853";
      model->volatilityPercent = "0.0123";
      auto row = ui::ReusableView::create<OVMarketsTrackingUpDownListCell>(ui::TableViewCellStyle::Default,
                                                                          OVMarketsTrackingUpDownListCell::cellID());
      row->setFrame({0, 0, 375, OVMarketsTrackingUpDownListCell::rowHeight()});
      row->setModel(model);
      row->layoutIfNeeded();
      rows.push_back(row);
      codes.push_back(model->symbol);
    }
  }
  void deliver(const OVLatestMarketModel& quote) {
    for (auto& row : rows) row->socket_onReceivedLatestQuotation(quote);
  }
  int compareOnly(const OVLatestMarketModel& quote) const {
    int hits = 0;
    for (const auto& code : codes) hits += quote.s == code;
    return hits;
  }
};

OVLatestMarketModel rankingQuote(const char* symbol) {
  OVLatestMarketModel q;
  q.s = symbol;
  q.a = "1.08540";
  q.b = "1.08528";
  return q;
}

void BM_RankingQuoteOfNoRowsSymbol(benchmark::State& state) {
  RankingRows list;
  const OVLatestMarketModel quote = rankingQuote("XAUUSD");
  const long before = gRankingAllocations.load();
  list.deliver(quote);
  state.counters["allocations_per_quote"] = double(gRankingAllocations.load() - before);
  bench::runInterleaved(
      state, [&] { list.deliver(quote); }, [&] { benchmark::DoNotOptimize(list.compareOnly(quote)); },
      {"rows_ns", "compare_only_ns", "rows_x_compare_only"});
}
BENCHMARK(BM_RankingQuoteOfNoRowsSymbol);

void BM_RankingQuoteOfOneRowsSymbol(benchmark::State& state) {
  RankingRows list;
  const OVLatestMarketModel quotes[] = {rankingQuote("SYM100"), rankingQuote("SYM100")};
  OVLatestMarketModel moved = quotes[1];
  moved.b = "1.08518";
  int n = 0;
  bench::runInterleaved(
      state, [&] { list.deliver((n++ & 1) ? moved : quotes[0]); },
      [&] { benchmark::DoNotOptimize(list.compareOnly(quotes[0])); },
      {"rows_ns", "compare_only_ns", "rows_x_compare_only"}, 16);
}
BENCHMARK(BM_RankingQuoteOfOneRowsSymbol);

}  // namespace

BENCHMARK_MAIN();
