// libFuzzer target over the client's reading of a STOMP server: arbitrary bytes, cut into bursts
// where the input says, read the way the client reads them (the burst reader over the frame decoder,
// the client session sorting each frame: CONNECTED and its heart-beat, MESSAGE routing, ERROR,
// frames out of order). Each burst lends its bytes from a block of its own, freed once it is read,
// as the client hands a burst's storage back to the network thread: a byte of it read later is a
// use after free. Bursts keep coming after an ERROR, a protocol error or a malformed frame, and
// nothing of them may be handed on. Nothing may crash. Built by tools/fuzz-stomp-client.sh, not
// by the main build.

#include "Network/StompBurstReader.h"
#include "Network/StompClientSession.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 32;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  stomp::ClientSession session;
  session.connectFrame({}, "127.0.0.1");
  const std::string id = "sub-0";
  session.subscribeFrame("/topic/latest_quotation/FOREX.EURUSD", id, {{"userId", "1"}});
  stomp::BurstReader reader;  // the client's limits: the defaults
  bool stopped = false;
  for (std::size_t i = 0; i < bytes.size(); i += chunk) {
    const std::string_view piece = bytes.substr(i, chunk);
    auto burst = std::make_unique<char[]>(piece.size());
    std::memcpy(burst.get(), piece.data(), piece.size());
    const auto state = reader.read(std::string_view(burst.get(), piece.size()), [&](const stomp::Frame& frame) {
      if (stopped) __builtin_trap();
      const auto incoming = session.handle(frame);
      using Kind = stomp::ClientSession::Incoming::Kind;
      if (incoming.kind == Kind::Message && incoming.subscription != id) __builtin_trap();
      if (incoming.kind == Kind::Connected) {
        const auto hb = session.heartBeat();
        if (hb.sendEveryMs < 0 || hb.expectWithinMs < 0) __builtin_trap();
      }
      stopped = incoming.kind == Kind::Error || incoming.kind == Kind::ProtocolError;
      return !stopped;
    });
    if (stopped && state != stomp::BurstReader::State::Stopped) __builtin_trap();
  }
  return 0;
}
