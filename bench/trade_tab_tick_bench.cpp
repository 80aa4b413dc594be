// One quote tick on the Trade tab: the trading-account manager recomputes the ticked symbol's
// positions and the capital, then the open-positions page (50 positions over 10 symbols, about
// five rows on screen) redraws only its visible rows of that symbol and the capital card redraws
// its five figures. Against the manager's own recompute of the same tick with no screen listening,
// interleaved in one run, as a ratio: what the screen adds per tick.

#include "Interleaved.h"
#include "TickPositions.h"
#include "TickQuotes.h"

#include "Foundation/RunLoop.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TRADE/VC/OVTradePositionController.h"
#include "TRADE/VW/OVTradeCapitalCard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPositions = 50;
constexpr int kSymbols = 10;

// The ticked symbol's quotes, moving every tick so each one recomputes.
std::vector<OVLatestMarketModel> quotes() { return bench::tickQuotes(16, 1); }

void BM_TradeTabTickAgainstManagerRecompute(benchmark::State& state) {
  auto& manager = OVTradeAccountManager::shardManager();
  manager.reset();
  OVTradeAccountModel account;
  account.accountId = "L1";
  account.accountType = "LIVE";
  manager.setCurrentAccountStandIn(account);
  OVTradePositionList positions;
  // Symbols in turn, so the ticked one has one row among the five on screen.
  for (int i = 0; i < kPositions; ++i) positions.push_back(bench::tickPosition(i + 1, bench::tickSymbol(i % kSymbols)));
  manager.setPositionArray(positions);
  auto capital = std::make_shared<OVTradeCapitalModel>();
  capital->balance = "10000";
  capital->creadit = "0";
  capital->margin = "2200";
  manager.capitalModel = capital;

  auto page = std::make_shared<OVTradePositionController>();
  page->view()->setFrame({{0, 0}, {375, 700}});
  page->onMTAccountManagerPositionListChanged(positions);
  page->view()->layoutIfNeeded();
  auto card = OVTradeCapitalCard::create();
  card->layoutIfNeeded();
  foundation::RunLoop::main().runPending();
  auto pageListener = std::static_pointer_cast<OVTradeAccountManagerProtocol>(page);
  auto cardListener = std::static_pointer_cast<OVTradeAccountManagerProtocol>(card);
  manager.removeDelegate(pageListener);
  manager.removeDelegate(cardListener);

  const auto list = quotes();
  size_t next = 0;
  bench::runInterleaved(
      state,
      [&] {
        manager.addDelegate(pageListener);
        manager.addDelegate(cardListener);
        manager.socket_onReceivedLatestQuotation(list[next++ % list.size()]);
        foundation::RunLoop::main().runPending();
        manager.removeDelegate(pageListener);
        manager.removeDelegate(cardListener);
      },
      [&] {
        manager.socket_onReceivedLatestQuotation(list[next++ % list.size()]);
        foundation::RunLoop::main().runPending();
      },
      {"tab_ns_per_tick", "manager_ns_per_tick", "tab_x_manager"}, 16);
  benchmark::DoNotOptimize(card->equityLabel->text());
  manager.reset();
}
BENCHMARK(BM_TradeTabTickAgainstManagerRecompute)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
