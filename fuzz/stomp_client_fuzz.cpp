// libFuzzer target over the client's reading of a STOMP server: arbitrary bytes, cut into WebSocket
// messages where the input says, through the frame decoder and the client session (CONNECTED and its
// heart-beat, MESSAGE routing, ERROR, frames out of order). Nothing may crash, and a session that
// failed must stay failed. Built by tools/fuzz-stomp-client.sh, not by the main build.

#include "Network/StompClientSession.h"
#include "Network/StompFrame.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 32;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  stomp::ClientSession session;
  session.connectFrame({}, "127.0.0.1");
  const std::string id = "sub-0";
  session.subscribeFrame("/topic/latest_quotation/FOREX.EURUSD", id, {{"userId", "1"}});
  stomp::Decoder decoder;  // the client's limits: the defaults
  bool failed = false;
  for (std::size_t i = 0; i < bytes.size() && !decoder.failed(); i += chunk) {
    decoder.feed(bytes.substr(i, chunk));
    for (auto ev = decoder.next(); ev != stomp::Decoder::Event::NeedMore && ev != stomp::Decoder::Event::Error;
         ev = decoder.next()) {
      if (ev != stomp::Decoder::Event::FrameReady) continue;
      const stomp::Frame frame = decoder.take();
      const auto incoming = session.handle(frame);
      using Kind = stomp::ClientSession::Incoming::Kind;
      if (failed && incoming.kind != Kind::Nothing) __builtin_trap();
      if (incoming.kind == Kind::Message && incoming.subscription != id) __builtin_trap();
      if (incoming.kind == Kind::Connected) {
        const auto hb = session.heartBeat();
        if (hb.sendEveryMs < 0 || hb.expectWithinMs < 0) __builtin_trap();
      }
      failed = failed || incoming.kind == Kind::Error || incoming.kind == Kind::ProtocolError;
    }
  }
  return 0;
}
