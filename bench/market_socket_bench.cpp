// Quote messages through the market push socket (body text -> record -> 10 listeners -> the ticked
// symbol's model updated), against Boost.JSON parsing the same bodies alone. The "x_parse" counter
// is the row's time over the plain parse's, both measured in this run (the aim: at most 3).
// Rows: every listener holds the ticked symbol, or only one does and nine return at once. The
// listeners merge ticks and draw nothing, so a model's styled price texts, built when a row first
// reads them, are not part of either row.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSymbols = 20;
constexpr int kListeners = 10;

std::string symbolCode(int i) { return "SYM" + std::to_string(i); }

// Bodies as the server sends them: numbers for prices, every symbol in turn, prices moving.
const std::vector<std::string>& bodies() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (int tick = 0; tick < 8; ++tick) {
      for (int i = 0; i < kSymbols; ++i) {
        const int cents = 10000 + ((tick * 7 + i * 3) % 17);
        out.push_back(R"({"s":")" + symbolCode(i) + R"(","t":17000000)" + std::to_string(10000 + tick) +
                      R"(,"a":1.)" + std::to_string(cents + 2) + R"(,"b":1.)" + std::to_string(cents) + "}");
      }
    }
    return out;
  }();
  return list;
}

// A quote screen: its own models of the symbols it shows, merged tick by tick.
struct QuoteScreen : OVMarketsWebSocketDelegate {
  explicit QuoteScreen(const std::vector<std::string>& codes) {
    for (const auto& code : codes) {
      auto model = std::make_shared<OVMarketsSymbolModel>();
      model->symbolCode = code;
      model->tickSize = "0.00001";
      model->priceScale = 5;
      symbols.push_back(std::move(model));
    }
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (OVMarketsUtil::syncLatestQuotation(&quote, symbols)) ++updates;
  }
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> symbols;
  long updates = 0;
};

struct Feed {
  // `holding`: how many of the listeners show every ticked symbol; the others show none of them.
  explicit Feed(int holding) {
    std::vector<std::string> all, others;
    for (int i = 0; i < kSymbols; ++i) {
      all.push_back(symbolCode(i));
      others.push_back("OTHER" + std::to_string(i));
    }
    for (int i = 0; i < kListeners; ++i) {
      screens.push_back(std::make_shared<QuoteScreen>(i < holding ? all : others));
      socket.addDelegate(screens.back());
    }
  }
  OVMarketsSocket socket;
  std::vector<std::shared_ptr<QuoteScreen>> screens;
};

double parseAloneNs(benchmark::IterationCount n) {
  const auto& list = bodies();
  const auto start = std::chrono::steady_clock::now();
  for (benchmark::IterationCount i = 0; i < n; ++i) benchmark::DoNotOptimize(boost::json::parse(list[i % list.size()]));
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(n);
}

void throughSocket(benchmark::State& state, int holding) {
  Feed feed(holding);
  const auto& list = bodies();
  std::size_t next = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    feed.socket.p_onReceivedQuotationBody(list[next]);
    if (++next == list.size()) next = 0;
  }
  const double mine = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  // The figure means nothing unless the ticks really reached the models.
  if (feed.screens.front()->updates != (holding ? static_cast<long>(state.iterations()) : 0) ||
      (holding && feed.screens.front()->symbols.front()->bid.empty())) {
    state.SkipWithError("the quotes did not reach the symbol models");
    return;
  }
  const double baseline = parseAloneNs(state.iterations());
  state.counters["parse_ns"] = baseline;
  state.counters["x_parse"] = mine / baseline;
  state.SetItemsProcessed(state.iterations());
}

void BM_BoostJsonParseAlone(benchmark::State& state) {
  const auto& list = bodies();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(boost::json::parse(list[next]));
    if (++next == list.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_SocketToModel_OneOfTenListenersHolds(benchmark::State& state) { throughSocket(state, 1); }
void BM_SocketToModel_AllTenListenersHold(benchmark::State& state) { throughSocket(state, kListeners); }

BENCHMARK(BM_BoostJsonParseAlone);
BENCHMARK(BM_SocketToModel_OneOfTenListenersHolds);
BENCHMARK(BM_SocketToModel_AllTenListenersHold);

}  // namespace

BENCHMARK_MAIN();
