// One quote tick of any symbol through the pending-orders page: 100 orders over 10 symbols, about
// four cards on screen; the page walks every order, moves those of the ticked symbol and redraws
// only their visible cards. Against the walk alone over the same orders (the comparison and the
// price merge, no cell lookup and no drawing), interleaved in one run, as a ratio: what the
// visible redraws add per tick.

#include "Interleaved.h"
#include "TickQuotes.h"

#include "Foundation/RunLoop.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "TRADE/VC/OVTradePendingController.h"
#include "UIKit/Lists/TableView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kOrders = 100;
constexpr int kSymbols = 10;

std::shared_ptr<OVTradePendingModel> pendingOrder(int i) {
  auto p = std::make_shared<OVTradePendingModel>();
  p->orderId = i + 1;
  p->symbol = bench::tickSymbol(i % kSymbols);
  p->direction = i % 2 ? "SELL" : "BUY";
  p->volume = "0.10";
  p->pendingPrice = "1.00000";
  p->currentPrice = "1.10000";
  p->sl = i % 3 ? "0.99000" : "";
  p->time = 1.7e12 + i;
  p->tradeOpen = true;
  return p;
}

// Every symbol in turn, each with prices that move from one round to the next.
std::vector<OVLatestMarketModel> quotes() { return bench::tickQuotes(4 * kSymbols, kSymbols); }

void BM_PendingListTickAgainstTheWalk(benchmark::State& state) {
  auto page = std::make_shared<OVTradePendingController>();
  page->view()->setFrame({{0, 0}, {375, 700}});
  std::vector<std::shared_ptr<OVTradePendingModel>> orders;
  for (int i = 0; i < kOrders; ++i) orders.push_back(pendingOrder(i));
  page->dataSourceArray.assign(orders.begin(), orders.end());
  page->tableView()->reloadData();
  page->view()->layoutIfNeeded();
  foundation::RunLoop::main().runPending();

  const auto list = quotes();
  size_t next = 0;
  bench::runInterleaved(
      state, [&] { page->socket_onReceivedLatestQuotation(list[next++ % list.size()]); },
      [&] {
        const auto& q = list[next++ % list.size()];
        for (const auto& order : orders)
          if (order->symbol == q.s) order->syncAsk(q.a, q.b);
      },
      {"page_ns_per_tick", "walk_ns_per_tick", "page_x_walk"}, 16);
  benchmark::DoNotOptimize(orders.front()->currentPrice);
}
BENCHMARK(BM_PendingListTickAgainstTheWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
