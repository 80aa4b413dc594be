// One quote's STOMP MESSAGE frame from its bytes to the subscription it belongs to (fed to the
// decoder, taken into the frame kept for reuse, routed by a connected session), against Boost.JSON
// parsing the frame's body alone, the two timed in alternating slices of one run. "x_parse" is the
// first over the second. The frames are the quote feed's: five headers, a body of about 70 bytes.

#include "Interleaved.h"

#include "Network/StompClientSession.h"
#include "Network/StompFrame.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <string>
#include <vector>

namespace {

const std::string kSubscription = "sub-0";

// The quote feed's frames, each symbol in turn and prices moving, and their bodies.
struct QuoteFrames {
  std::vector<std::string> bodies;
  std::vector<std::string> wire;
};

const QuoteFrames& quoteFrames() {
  static const QuoteFrames frames = [] {
    QuoteFrames out;
    int id = 0;
    for (int tick = 0; tick < 8; ++tick) {
      for (int symbol = 0; symbol < 20; ++symbol) {
        const int cents = 10000 + ((tick * 7 + symbol * 3) % 17);
        std::string body = R"({"s":"SYM)" + std::to_string(symbol) + R"(","t":17000000)" + std::to_string(10000 + tick) +
                           R"(,"a":1.)" + std::to_string(cents + 2) + R"(,"b":1.)" + std::to_string(cents) + "}";
        out.wire.push_back(stomp::encode(stomp::Frame{"MESSAGE",
                                                      {{"destination", "/topic/latest_quotation/*.*"},
                                                       {"content-type", "application/json"},
                                                       {"subscription", kSubscription},
                                                       {"message-id", "m-" + std::to_string(id++)}},
                                                      body}));
        out.bodies.push_back(std::move(body));
      }
    }
    return out;
  }();
  return frames;
}

void BM_StompMessageDecodeAndRoute(benchmark::State& state) {
  stomp::Decoder decoder;
  stomp::ClientSession session;
  stomp::Frame frame;
  session.connectFrame({}, "127.0.0.1");
  decoder.feed(stomp::encode(stomp::Frame{"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""}));
  decoder.next();
  decoder.takeInto(frame);
  session.handle(frame);
  session.subscribeFrame("/topic/latest_quotation/*.*", kSubscription, {});

  const auto& frames = quoteFrames();
  std::size_t nextFrame = 0, nextBody = 0;
  long routed = 0, sent = 0;
  std::string routedTo;
  bench::runInterleaved(
      state,
      [&] {
        decoder.feed(frames.wire[nextFrame]);
        if (++nextFrame == frames.wire.size()) nextFrame = 0;
        ++sent;
        while (decoder.next() == stomp::Decoder::Event::FrameReady) {
          decoder.takeInto(frame);
          const auto incoming = session.handle(frame);
          if (incoming.kind == stomp::ClientSession::Incoming::Kind::Message && routed++ == 0)
            routedTo = std::string(incoming.subscription);
          benchmark::DoNotOptimize(frame.body.data());
        }
      },
      [&] {
        benchmark::DoNotOptimize(boost::json::parse(frames.bodies[nextBody]));
        if (++nextBody == frames.bodies.size()) nextBody = 0;
      },
      {"ns_per_frame", "parse_ns", "x_parse"});
  // The figure means nothing unless every frame reached its subscription whole.
  if (routed != sent || routedTo != kSubscription || frame.body != frames.bodies[(nextFrame + frames.wire.size() - 1) % frames.wire.size()])
    state.SkipWithError("the frames did not reach their subscription");
}

BENCHMARK(BM_StompMessageDecodeAndRoute);

}  // namespace

BENCHMARK_MAIN();
