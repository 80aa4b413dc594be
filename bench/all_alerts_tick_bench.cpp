// One quote tick with the all-alerts screen's 40 symbol sections listening: 6 headers on screen
// in a window and 34 waiting for reuse, every one a quote-feed listener. The tick is of an
// on-screen symbol and moves its prices, so that header redraws and the other 39 return at once.
// Against the feed's own dispatch of the same bodies to no listener, in alternating slices of one
// run; "changed_headers" counts the headers whose price text a tick changed (1 expected).

#include "Interleaved.h"

#include "MARKETS/VW/OVMarketsWarningAllSectionHeader.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Lists/ReusableView.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSections = 40;
constexpr int kOnScreen = 6;

struct AllAlertsHeaders {
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::vector<std::shared_ptr<OVMarketsWarningAllSectionHeader>> headers;
  AllAlertsHeaders() {
    window->makeKeyAndVisible();
    for (int i = 0; i < kSections; ++i) {
      auto header = ui::ReusableView::create<OVMarketsWarningAllSectionHeader>(OVMarketsWarningAllSectionHeader::viewID());
      auto model = std::make_shared<OVMarketsSymbolModel>();
      model->symbolCode = "SYM" + std::to_string(i);
      model->bid = "1.08520";
      model->ask = "1.08532";
      header->setModel(model);
      header->setFrame({0, 100.0 + i * 38, 375, OVMarketsWarningAllSectionHeader::viewHeight()});
      if (i < kOnScreen) window->addSubview(header);
      headers.push_back(header);
    }
    window->layoutIfNeeded();
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& h : headers) out.push_back(h->priceL->text());
    return out;
  }
};

std::string body(int tick) {
  const int cents = 10000 + tick % 17;
  return R"({"s":"SYM2","t":1700000010000,"a":1.)" + std::to_string(cents + 12) + R"(,"b":1.)" + std::to_string(cents) +
         "}";
}

void BM_AllAlertsHeadersOneTick(benchmark::State& state) {
  AllAlertsHeaders screen;
  OVMarketsSocket idle;  // the feed without listeners
  auto& feed = OVMarketsSocket::sharedInstance();
  std::vector<std::string> bodies;
  for (int i = 0; i < 16; ++i) bodies.push_back(body(i));

  const auto before = screen.texts();
  feed.p_onReceivedQuotationBody(bodies[1]);
  const auto after = screen.texts();
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  state.counters["changed_headers"] = changed;

  size_t n = 0, m = 0;
  bench::runInterleaved(
      state, [&] { feed.p_onReceivedQuotationBody(bodies[n++ % bodies.size()]); },
      [&] { idle.p_onReceivedQuotationBody(bodies[m++ % bodies.size()]); },
      {"sections_tick_ns", "feed_dispatch_ns", "x_feed_dispatch"}, 16);
}
BENCHMARK(BM_AllAlertsHeadersOneTick);

}  // namespace

BENCHMARK_MAIN();
