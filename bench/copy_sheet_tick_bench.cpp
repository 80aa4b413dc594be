// One quote tick of the sheet's symbol through an open copy sheet (header, both stop rows, the lot
// row's margin), as a ratio to the same tick through the trading core's order ticket, a market
// ticket with both stops on, timed in alternating slices with thread CPU time. Each sheet listens
// to its own feed, so a tick reaches one of them only.

#include "Interleaved.h"
#include "OrderContract.h"

#include "FOLLOW/VW/OVMasterFollowView.h"
#include "Foundation/RunLoop.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {



// A sheet on the screen with its contract, moved from the shared feed to `feed`.
template <class Sheet>
void prepare(const std::shared_ptr<Sheet>& sheet, ui::ViewController& screen, OVMarketsSocket& feed) {
  sheet->symbolInfo = bench::eurusdContract();
  sheet->onSymbolInfoChanged();
  screen.view()->addSubview(sheet);
  OVMarketsSocket::sharedInstance().removeDelegate(sheet);
  feed.addDelegate(sheet);
}

void BM_TickThroughCopySheet(benchmark::State& state) {
  auto window = std::make_shared<ui::Window>();
  auto screen = std::make_shared<ui::ViewController>();
  window->setRootViewController(screen);
  window->makeKeyAndVisible();
  auto symbol = [] {
    auto s = std::make_shared<OVMarketsSymbolModel>();
    s->symbolCode = "EURUSD";
    return s;
  };
  auto sheet = OVMasterFollowView::viewWithSymbol(symbol(), 0, "0.01", std::string("1.2"), std::string("1.0"), "FO1");
  auto ticket = OVHomeQuickTranscationView::viewWithSymbol(symbol(), 0, "0.01", std::string("1.2"), std::string("1.0"),
                                                            false, "new");
  // No back end here: let the loading requests fail before the contracts are put in.
  foundation::RunLoop::main().runFor(1);
  OVMarketsSocket copyFeed, ticketFeed;
  prepare(sheet, *screen, copyFeed);
  prepare(ticket, *screen, ticketFeed);
  window->layoutIfNeeded();

  const auto& list = bench::eurusdQuoteBodies();
  size_t next = 0, nextBaseline = 0;
  bench::runInterleaved(
      state, [&] { copyFeed.p_onReceivedQuotationBody(list[next++ % list.size()]); },
      [&] { ticketFeed.p_onReceivedQuotationBody(list[nextBaseline++ % list.size()]); },
      {"ns_per_tick", "ticket_ns", "x_ticket"}, 16);
  benchmark::DoNotOptimize(sheet->actionB->currentTitle());
  sheet->removeFromSuperview();
  ticket->removeFromSuperview();
}

BENCHMARK(BM_TickThroughCopySheet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
