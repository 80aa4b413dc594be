// Quote messages from their STOMP frame bytes to ten listeners' symbol models (frame decoded, routed
// to its subscription, body read into the quote record, every listener told, the ticked symbol's
// models brought up to date), against Boost.JSON parsing the same bodies alone, the two timed in
// alternating slices of one run. "x_parse" is the first over the second (the aim with all ten
// listeners holding the symbol: at most 1.6).
// Rows: every listener holds the ticked symbol, or only one does and nine return at once. The
// listeners merge ticks and draw nothing, so a model's styled price texts, built when a row first
// reads them, are not part of either row.

#include "Interleaved.h"
#include "QuoteFeed.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "Network/StompMessageHeaders.h"
#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kListeners = 10;

// A quote screen: its own models of the symbols it shows, found by code and merged tick by tick.
struct QuoteScreen : OVMarketsWebSocketDelegate {
  explicit QuoteScreen(const std::vector<std::string>& codes) {
    for (const auto& code : codes) {
      auto model = std::make_shared<OVMarketsSymbolModel>();
      model->symbolCode = code;
      model->tickSize = "0.00001";
      model->priceScale = 5;
      symbols.push_back(std::move(model));
    }
    index.rebuild(symbols);
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (index.syncLatestQuotation(&quote)) ++updates;
  }
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> symbols;
  OVMarketsSymbolIndex index;
  long updates = 0;
};

// The session that routes each MESSAGE to its subscription, and the quote feed behind it.
struct Feed : bench::QuoteFeedSession {
  // `holding`: how many of the listeners show every ticked symbol; the others show none of them.
  explicit Feed(int holding) {
    std::vector<std::string> all, others;
    for (int i = 0; i < bench::kQuoteSymbols; ++i) {
      all.push_back(bench::quoteSymbolCode(i));
      others.push_back("OTHER" + std::to_string(i));
    }
    for (int i = 0; i < kListeners; ++i) {
      screens.push_back(std::make_shared<QuoteScreen>(i < holding ? all : others));
      socket.addDelegate(screens.back());
    }
  }

  void receive(const std::string& bytes) {
    // Read where the bytes lie, as the client reads the socket's.
    decoder.feedBorrowed(bytes);
    while (decoder.next() == stomp::Decoder::Event::FrameReady) {
      decoder.takeInto(frame);
      const auto incoming = session.handle(frame);
      if (incoming.kind != stomp::ClientSession::Incoming::Kind::Message || incoming.subscription != bench::kQuoteSubscription)
        continue;
      const stomp::MessageHeaders headers(frame);
      benchmark::DoNotOptimize(&headers);
      socket.p_onReceivedQuotationBody(frame.body);
    }
  }

  OVMarketsSocket socket;
  std::vector<std::shared_ptr<QuoteScreen>> screens;
};

// The figure means nothing unless the ticks really reached the models, each ending as the first
// screen's. Out of line, so that the timed code is laid
// out as it would be without it.
[[gnu::noinline]] const char* deliveryFault(const Feed& feed, int holding) {
  const auto& first = *feed.screens.front();
  if ((holding > 0) != (first.updates > 0) || (holding && first.symbols.front()->bid.empty()) ||
      feed.screens.back()->updates != (holding == kListeners ? first.updates : 0))
    return "the quotes did not reach the symbol models";
  for (int s = 1; s < holding; ++s) {
    for (std::size_t i = 0; i < first.symbols.size(); ++i) {
      const auto& mine = *feed.screens[s]->symbols[i];
      const auto& theirs = *first.symbols[i];
      if (mine.ask.text() != theirs.ask.text() || mine.bid.text() != theirs.bid.text() ||
          mine.u_max.text() != theirs.u_max.text() || mine.u_min.text() != theirs.u_min.text() ||
          mine.askRiseType != theirs.askRiseType || mine.bidRiseType != theirs.bidRiseType)
        return "a listener's symbol model differs from the first listener's";
    }
  }
  return nullptr;
}

void throughSocket(benchmark::State& state, int holding) {
  Feed feed(holding);
  const auto& bytes = bench::quoteFrames();
  const auto& texts = bench::quoteBodies();
  std::size_t nextFrame = 0, nextBody = 0;
  bench::runInterleaved(
      state,
      [&] {
        feed.receive(bytes[nextFrame]);
        if (++nextFrame == bytes.size()) nextFrame = 0;
      },
      [&] {
        benchmark::DoNotOptimize(boost::json::parse(texts[nextBody]));
        if (++nextBody == texts.size()) nextBody = 0;
      },
      {"ns_per_tick", "parse_ns", "x_parse"});
  if (const char* fault = deliveryFault(feed, holding)) state.SkipWithError(fault);
}

void BM_FrameToModel_OneOfTenListenersHolds(benchmark::State& state) { throughSocket(state, 1); }
void BM_FrameToModel_AllTenListenersHold(benchmark::State& state) { throughSocket(state, kListeners); }

BENCHMARK(BM_FrameToModel_OneOfTenListenersHolds);
BENCHMARK(BM_FrameToModel_AllTenListenersHold);

}  // namespace

BENCHMARK_MAIN();
