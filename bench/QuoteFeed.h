#pragma once
// The live quote feed as the benchmarks replay it: bodies as the server sends them (numbers for
// prices, every symbol in turn, prices moving), the same bodies as MESSAGE frames of the quotation
// subscription, and a client session connected and subscribed to read them.

#include "Network/StompClientSession.h"
#include "Network/StompFrame.h"

#include <string>
#include <vector>

namespace bench {

inline constexpr int kQuoteSymbols = 20;
inline const std::string kQuoteSubscription = "sub-0";

inline std::string quoteSymbolCode(int i) { return "SYM" + std::to_string(i); }

inline const std::vector<std::string>& quoteBodies() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (int tick = 0; tick < 8; ++tick) {
      for (int i = 0; i < kQuoteSymbols; ++i) {
        const int cents = 10000 + ((tick * 7 + i * 3) % 17);
        out.push_back(R"({"s":")" + quoteSymbolCode(i) + R"(","t":17000000)" + std::to_string(10000 + tick) +
                      R"(,"a":1.)" + std::to_string(cents + 2) + R"(,"b":1.)" + std::to_string(cents) + "}");
      }
    }
    return out;
  }();
  return list;
}

// quoteBodies()[i] is the body of quoteFrames()[i].
inline const std::vector<std::string>& quoteFrames() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    int id = 0;
    for (const auto& body : quoteBodies()) {
      out.push_back(stomp::encode(stomp::Frame{"MESSAGE",
                                               {{"destination", "/topic/latest_quotation/*.*"},
                                                {"content-type", "application/json"},
                                                {"subscription", kQuoteSubscription},
                                                {"message-id", "m-" + std::to_string(id++)}},
                                               body}));
    }
    return out;
  }();
  return list;
}

// The client's side of one connection without the socket: CONNECTED taken and the quotation
// subscription opened, so that the quote frames route to it.
struct QuoteFeedSession {
  QuoteFeedSession() {
    session.connectFrame({}, "127.0.0.1");
    decoder.feed(stomp::encode(stomp::Frame{"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""}));
    decoder.next();
    decoder.takeInto(frame);
    session.handle(frame);
    session.subscribeFrame("/topic/latest_quotation/*.*", kQuoteSubscription, {});
  }

  stomp::Decoder decoder;
  stomp::ClientSession session;
  stomp::Frame frame;  // the frame the decoder fills, kept for reuse
};

}  // namespace bench
