// One quote's STOMP MESSAGE frame from its bytes to the subscription it belongs to (fed to the
// decoder, taken into the frame kept for reuse, routed by a connected session), against Boost.JSON
// parsing the frame's body alone, the two timed in alternating slices of one run. "x_parse" is the
// first over the second. The frames are the quote feed's: five headers, a body of about 70 bytes.

#include "Interleaved.h"
#include "QuoteFeed.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <string>
#include <vector>

namespace {

void BM_StompMessageDecodeAndRoute(benchmark::State& state) {
  bench::QuoteFeedSession feed;
  stomp::Decoder& decoder = feed.decoder;
  stomp::ClientSession& session = feed.session;
  const stomp::Frame& frame = feed.frame;
  const auto& frames = bench::quoteFrames();
  const auto& bodies = bench::quoteBodies();
  std::size_t nextFrame = 0, nextBody = 0;
  long routed = 0, sent = 0;
  std::string routedTo;
  bench::runInterleaved(
      state,
      [&] {
        decoder.feed(frames[nextFrame]);
        if (++nextFrame == frames.size()) nextFrame = 0;
        ++sent;
        while (decoder.next() == stomp::Decoder::Event::FrameReady) {
          decoder.takeInto(feed.frame);
          const auto incoming = session.handle(frame);
          if (incoming.kind == stomp::ClientSession::Incoming::Kind::Message && routed++ == 0)
            routedTo = std::string(incoming.subscription);
          benchmark::DoNotOptimize(frame.body.data());
        }
      },
      [&] {
        benchmark::DoNotOptimize(boost::json::parse(bodies[nextBody]));
        if (++nextBody == bodies.size()) nextBody = 0;
      },
      {"ns_per_frame", "parse_ns", "x_parse"});
  // The figure means nothing unless every frame reached its subscription whole.
  if (routed != sent || routedTo != bench::kQuoteSubscription || frame.body != bodies[(nextFrame + frames.size() - 1) % frames.size()])
    state.SkipWithError("the frames did not reach their subscription");
}

BENCHMARK(BM_StompMessageDecodeAndRoute);

}  // namespace

BENCHMARK_MAIN();
