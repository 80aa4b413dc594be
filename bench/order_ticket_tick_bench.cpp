// One quote tick of the ticket's symbol through an open order ticket: the feed hands the push to
// the ticket, which merges it and rewrites the price line, badge and submit title, the margin and
// free-margin lines and the lots, stop and pending rows in place. The baseline is the same tick
// through the feed into one symbol model alone (what any quote screen pays), timed in alternating
// slices with thread CPU time. Rows: market and pending tickets, with both stops switched on.

#include "Interleaved.h"
#include "OrderContract.h"

#include "Foundation/RunLoop.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {


// The baseline's listener: one symbol model, as a quote row keeps it.
struct OneModel : OVMarketsWebSocketDelegate {
  std::shared_ptr<OVMarketsSymbolModel> model = std::make_shared<OVMarketsSymbolModel>();
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (quote.s == "EURUSD") model->syncAsk(quote.a, quote.b);
  }
};


void BM_TickThroughTicket(benchmark::State& state) {
  const bool pending = state.range(0) != 0;
  auto window = std::make_shared<ui::Window>();
  auto screen = std::make_shared<ui::ViewController>();
  window->setRootViewController(screen);
  window->makeKeyAndVisible();
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = "EURUSD";
  auto ticket = OVHomeQuickTranscationView::viewWithSymbol(symbol, 0, "0.01", std::string("1.2"), std::string("1.0"),
                                                            pending, "new");
  // No back end here: let the loading requests fail before the contract is put in.
  foundation::RunLoop::main().runFor(1);
  ticket->symbolInfo = bench::eurusdContract();
  ticket->onSymbolInfoChanged();
  screen->view()->addSubview(ticket);
  window->layoutIfNeeded();

  OVMarketsSocket& feed = OVMarketsSocket::sharedInstance();
  OVMarketsSocket alone;
  auto baseline = std::make_shared<OneModel>();
  alone.addDelegate(baseline);
  const auto& list = bench::eurusdQuoteBodies();
  size_t next = 0, nextBaseline = 0;
  bench::runInterleaved(
      state, [&] { feed.p_onReceivedQuotationBody(list[next++ % list.size()]); },
      [&] { alone.p_onReceivedQuotationBody(list[nextBaseline++ % list.size()]); },
      {"ns_per_tick", "model_ns", "x_model"}, 16);
  benchmark::DoNotOptimize(ticket->actionB->currentTitle());
  ticket->removeFromSuperview();
}

BENCHMARK(BM_TickThroughTicket)->ArgNames({"pending"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
