// One quote tick through the copy-trading feed's cards: 20 live cards (three on the screen, the
// rest waiting for reuse, all listening), two of them of the ticked symbol, as a ratio to the same
// tick through 20 listeners that only compare the symbol, timed in alternating slices with thread
// CPU time. Each side has a feed of its own. The allocations a tick costs the cards beyond the
// baseline's are counted too: none for a quote of another symbol.

#include "Interleaved.h"
#include "OrderContract.h"

#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Application/Window.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long> gCardAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  gCardAllocations.fetch_add(1, std::memory_order_relaxed);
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

constexpr int kCards = 20;
const char* const kOtherSymbols[] = {"XAUUSD", "BTCUSD", "US30", "GBPUSD", "USDJPY", "JP225"};

std::shared_ptr<OVMasterFollowListModel> publishedOrder(int i) {
  auto o = std::make_shared<OVMasterFollowListModel>();
  o->followOrderId = "FO" + std::to_string(1000 + i);
  o->userId = std::to_string(20001 + i % 6);
  o->nickname = "Master " + std::to_string(i);
  o->master = true;
  o->profitPercent = "5.25";
  // Cards 0 and 7 follow the ticked symbol.
  o->symbol = i == 0 || i == 7 ? "EURUSD" : kOtherSymbols[i % 6];
  o->direction = i % 2 ? "SELL" : "BUY";
  o->openPrice = "1.08000";
  o->openTime = "1700000000000";
  o->openVolume = "0.10";
  o->surplusVolume = "0.10";
  o->profitCurrency = "USD";
  o->askExchangeRate = "1";
  o->bidExchangeRate = "1";
  o->contractSize = "100000";
  o->storage = "0";
  o->commission = "0";
  o->profit = "0";
  o->followPeopleCount = 3;
  return o;
}

// A listener that does only what every card does first: compare the symbol.
struct CompareOnly : OVMarketsWebSocketDelegate {
  explicit CompareOnly(std::string s) : symbol(std::move(s)) {}
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (quote.s == symbol) ++matches;
  }
  std::string symbol;
  long matches = 0;
};

void BM_TickThroughCopyCards(benchmark::State& state) {
  auto window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
  window->makeKeyAndVisible();
  OVMarketsSocket cardFeed, baselineFeed;
  std::vector<std::shared_ptr<OVMasterHomeFollowCell>> cards;
  std::vector<std::shared_ptr<CompareOnly>> baseline;
  for (int i = 0; i < kCards; ++i) {
    auto card = ui::ReusableView::create<OVMasterHomeFollowCell>(ui::TableViewCellStyle::Default,
                                                                 OVMasterHomeFollowCell::cellID());
    OVMarketsSocket::sharedInstance().removeDelegate(card);
    cardFeed.addDelegate(card);
    card->setFrame({{0, 274.0 * i}, {375, OVMasterHomeFollowCell::rowHeight()}});
    card->setModel(publishedOrder(i));
    if (i < 3) window->addSubview(card);  // on screen; the others wait for reuse
    cards.push_back(card);
    auto listener = std::make_shared<CompareOnly>(publishedOrder(i)->symbol);
    baselineFeed.addDelegate(listener);
    baseline.push_back(listener);
  }
  window->layoutIfNeeded();
  foundation::RunLoop::main().runPending();

  const std::string other = R"({"s":"NZDUSD","t":1700000000000,"a":"0.61002","b":"0.61000"})";
  auto allocationsOf = [](OVMarketsSocket& feed, const std::string& body) {
    const long before = gCardAllocations.load();
    feed.p_onReceivedQuotationBody(body);
    return gCardAllocations.load() - before;
  };
  state.counters["extra_allocations_other_symbol"] =
      double(allocationsOf(cardFeed, other) - allocationsOf(baselineFeed, other));
  const auto& list = bench::eurusdQuoteBodies();
  state.counters["extra_allocations_matching"] =
      double(allocationsOf(cardFeed, list[1]) - allocationsOf(baselineFeed, list[1]));

  size_t next = 0, nextBaseline = 0;
  bench::runInterleaved(
      state, [&] { cardFeed.p_onReceivedQuotationBody(list[next++ % list.size()]); },
      [&] { baselineFeed.p_onReceivedQuotationBody(list[nextBaseline++ % list.size()]); },
      {"cards_ns_per_tick", "compare_only_ns", "cards_x_compare_only"}, 16);
  benchmark::DoNotOptimize(cards.front()->profitL->text());
  for (const auto& card : cards) card->removeFromSuperview();
}

BENCHMARK(BM_TickThroughCopyCards)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
