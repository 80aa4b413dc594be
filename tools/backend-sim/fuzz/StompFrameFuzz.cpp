// libFuzzer target: arbitrary bytes through the STOMP frame decoder (in chunks chosen by the input)
// and through a market-feed session, which must answer ERROR rather than crash.
#include "Network/StompFrame.h"
#include "StompSession.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 16;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  stomp::Decoder decoder(stomp::Limits{512, 16, 4096});
  for (std::size_t i = 0; i < bytes.size(); i += chunk) {
    decoder.feed(bytes.substr(i, chunk));
    for (;;) {
      auto ev = decoder.next();
      if (ev == stomp::Decoder::Event::FrameReady) {
        // A decoded frame must survive a round trip through the encoder.
        stomp::Frame f = decoder.take();
        stomp::Decoder again;
        again.feed(stomp::encode(f));
        if (again.next() != stomp::Decoder::Event::FrameReady) __builtin_trap();
        continue;
      }
      if (ev != stomp::Decoder::Event::HeartBeat) break;
    }
    if (decoder.failed()) break;
  }

  static sim::DemoWorld world(1, [] { return std::int64_t{1700000000000}; }, 1000);
  sim::StompBroker broker;
  sim::StompSession::Transport t{[](std::string) {}, [] {}, [](int, int) {}};
  auto session = std::make_shared<sim::StompSession>(data[0] & 1 ? sim::Endpoint::Market : sim::Endpoint::Front, broker,
                                                     world, sim::StompSession::HeartBeatOffer{}, std::nullopt, t, "f");
  for (std::size_t i = 0; i < bytes.size() && !session->closed(); i += chunk * 8) session->onMessage(bytes.substr(i, chunk * 8));
  broker.publish("/topic/latest_quotation/FOREX.EURUSD", "{}");
  return 0;
}
