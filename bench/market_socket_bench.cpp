// Quote messages from their STOMP frame bytes to ten listeners' symbol models (frame decoded, routed
// to its subscription, body read into the quote record, every listener told, the ticked symbol's
// models found through each listener's row index, as the watch list and category pages find
// them, and brought up to date), against Boost.JSON parsing the same bodies alone, the two timed in
// alternating slices of one run. "x_parse" is the first over the second (the aim with all ten
// listeners holding the symbol: at most 1.6).
// Rows: every listener holds the ticked symbol, or only one does and nine return at once. The
// third row is what a user meets: the screens were opened at different times, so each read its
// own day high and low, and no two models of a symbol hold the same quote block; every listener
// then merges each tick itself (the second row lets one shared merge serve all ten). The
// listeners merge ticks and draw nothing, so a model's styled price texts, built when a row first
// reads them, are not part of the first three rows. The last adds them: the first screen shows the
// ticked symbol in a visible row, which reads both of its styled prices after every tick, as a
// watch list's row does when it draws the tick.

#include "Interleaved.h"
#include "QuoteFeed.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "Network/StompMessageHeaders.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kListeners = 10;

// A quote screen: its own models of the symbols it shows, found and merged tick by tick as a quote
// list page does (its row index), with no table of rows to redraw.
struct QuoteScreen : OVMarketsWebSocketDelegate {
  // `ownRange`: the day's high and low this screen read when it opened, outside the feed's prices.
  QuoteScreen(const std::vector<std::string>& codes, int ownRange) {
    for (const auto& code : codes) {
      auto model = std::make_shared<OVMarketsSymbolModel>();
      model->symbolCode = code;
      model->tickSize = "0.00001";
      model->priceScale = 5;
      if (ownRange >= 0) {
        model->u_max = "1.2" + std::to_string(ownRange);
        model->u_min = "1.0" + std::to_string(ownRange);
      }
      symbols.push_back(std::move(model));
    }
    rows.rebuild(symbols);
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (rows.tick(quote, symbols, nullptr, 0, false)) ++updates;
  }
  quotelist::Symbols symbols;
  quotelist::RowIndex rows;
  long updates = 0;
};

// The session that routes each MESSAGE to its subscription, and the quote feed behind it.
struct Feed : bench::QuoteFeedSession {
  // `holding`: how many of the listeners show every ticked symbol; the others show none of them.
  // `ownRanges`: each listener's models start with a day range of their own.
  Feed(int holding, bool ownRanges) {
    std::vector<std::string> all, others;
    for (int i = 0; i < bench::kQuoteSymbols; ++i) {
      all.push_back(bench::quoteSymbolCode(i));
      others.push_back("OTHER" + std::to_string(i));
    }
    for (int i = 0; i < kListeners; ++i) {
      screens.push_back(std::make_shared<QuoteScreen>(i < holding ? all : others, ownRanges ? i : -1));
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

  // The first screen's visible row of symbol `i` reads its styled prices, as it does to draw them.
  void drawRow(int i) const {
    const auto& model = *screens.front()->symbols[static_cast<std::size_t>(i)];
    if (model.askAttr) benchmark::DoNotOptimize(&model.askAttr.value());
    if (model.bidAttr) benchmark::DoNotOptimize(&model.bidAttr.value());
  }

  OVMarketsSocket socket;
  std::vector<std::shared_ptr<QuoteScreen>> screens;
};

// The figure means nothing unless the ticks really reached the models, each ending as the first
// screen's. Out of line, so that the timed code is laid
// out as it would be without it.
[[gnu::noinline]] const char* deliveryFault(const Feed& feed, int holding, bool ownRanges) {
  const auto& first = *feed.screens.front();
  if ((holding > 0) != (first.updates > 0) || (holding && first.symbols.front()->bid.empty()) ||
      feed.screens.back()->updates != (holding == kListeners ? first.updates : 0))
    return "the quotes did not reach the symbol models";
  for (int s = 1; s < holding; ++s) {
    for (std::size_t i = 0; i < first.symbols.size(); ++i) {
      const auto& mine = *feed.screens[s]->symbols[i];
      const auto& theirs = *first.symbols[i];
      if (mine.ask.text() != theirs.ask.text() || mine.bid.text() != theirs.bid.text() ||
          mine.askRiseType != theirs.askRiseType || mine.bidRiseType != theirs.bidRiseType)
        return "a listener's symbol model differs from the first listener's";
      const bool rangeAsFirst = mine.u_max.text() == theirs.u_max.text() && mine.u_min.text() == theirs.u_min.text();
      if (ownRanges ? mine.u_max.text() != "1.2" + std::to_string(s) || mine.u_min.text() != "1.0" + std::to_string(s)
                    : !rangeAsFirst)
        return "a listener's day range is not its own";
    }
  }
  return nullptr;
}

void throughSocket(benchmark::State& state, int holding, bool ownRanges = false, bool visibleRow = false) {
  Feed feed(holding, ownRanges);
  const auto& bytes = bench::quoteFrames();
  const auto& texts = bench::quoteBodies();
  std::size_t nextFrame = 0, nextBody = 0;
  bench::runInterleaved(
      state,
      [&] {
        feed.receive(bytes[nextFrame]);
        // The bodies tick every symbol in turn.
        if (visibleRow) feed.drawRow(static_cast<int>(nextFrame % bench::kQuoteSymbols));
        if (++nextFrame == bytes.size()) nextFrame = 0;
      },
      [&] {
        benchmark::DoNotOptimize(boost::json::parse(texts[nextBody]));
        if (++nextBody == texts.size()) nextBody = 0;
      },
      {"ns_per_tick", "parse_ns", "x_parse"});
  if (const char* fault = deliveryFault(feed, holding, ownRanges)) state.SkipWithError(fault);
}

void BM_FrameToModel_OneOfTenListenersHolds(benchmark::State& state) { throughSocket(state, 1); }
void BM_FrameToModel_AllTenListenersHold(benchmark::State& state) { throughSocket(state, kListeners); }
void BM_FrameToModel_AllTenListenersHoldEachWithItsOwnDayRange(benchmark::State& state) {
  throughSocket(state, kListeners, true);
}
void BM_FrameToModel_AllTenListenersHoldEachWithItsOwnDayRange_VisibleRowDrawn(benchmark::State& state) {
  throughSocket(state, kListeners, true, true);
}

BENCHMARK(BM_FrameToModel_OneOfTenListenersHolds);
BENCHMARK(BM_FrameToModel_AllTenListenersHold);
BENCHMARK(BM_FrameToModel_AllTenListenersHoldEachWithItsOwnDayRange);
BENCHMARK(BM_FrameToModel_AllTenListenersHoldEachWithItsOwnDayRange_VisibleRowDrawn);

}  // namespace

BENCHMARK_MAIN();
