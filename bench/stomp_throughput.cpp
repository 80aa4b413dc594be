// Quote pushes from the socket to a subscriber's closure on the main thread, through the STOMP
// client (frames cut on the network thread, routed on the main queue), against a raw Beast read
// loop over the same bytes with no STOMP work at all. The server encodes every message before the
// first leaves and writes them as one prepared buffer, so the reading side is the limit. Each
// reader's rate runs from its first message to its last (for the client: the last delivered on the
// main thread), in wall time: the client's work is spread over two threads, which thread CPU time
// would miss. The two alternate, the order swapping every iteration, so both meet the same load.

#include "Foundation/RunLoop.h"
#include "Network/StompClient.h"
#include "Network/StompFrame.h"

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kMessages = 50000;
constexpr const char* kDestination = "/topic/latest_quotation/FOREX.EURUSD";

// One unmasked final text frame, as a server sends it.
void appendWebSocketText(std::string& out, const std::string& payload) {
  out.push_back(static_cast<char>(0x81));
  const std::uint64_t size = payload.size();
  if (size < 126) {
    out.push_back(static_cast<char>(size));
  } else if (size < 65536) {
    out.push_back(static_cast<char>(126));
    out.push_back(static_cast<char>(size >> 8));
    out.push_back(static_cast<char>(size & 0xff));
  } else {
    out.push_back(static_cast<char>(127));
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((size >> shift) & 0xff));
  }
  out += payload;
}

// kMessages MESSAGE frames for `subscription`, each in its own WebSocket message, end to end.
std::string preparedStream(const std::string& subscription) {
  std::string out;
  out.reserve(static_cast<std::size_t>(kMessages) * 300);
  for (int i = 0; i < kMessages; ++i) {
    stomp::Frame m{"MESSAGE", {}, R"({"s":"EURUSD","t":1700000000000,"a":"1.08523","b":"1.08512"})"};
    m.add("destination", kDestination).add("subscription", subscription);
    m.add("message-id", std::to_string(i)).add("content-type", "application/json;charset=UTF-8");
    appendWebSocketText(out, stomp::encode(m));
  }
  return out;
}

// Answers CONNECT, waits for one SUBSCRIBE, encodes the whole stream, then writes it in one go
// under the WebSocket layer. One connection, on its own thread.
class PreparedPushServer {
 public:
  PreparedPushServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { serve(); });
  }
  ~PreparedPushServer() { thread_.join(); }
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(port()) + "/webSocket/market"; }

 private:
  void serve() {
    tcp::socket socket(io_);
    acceptor_.accept(socket);
    websocket::stream<tcp::socket> ws(std::move(socket));
    ws.accept();
    beast::flat_buffer in;
    std::string subscription;
    while (subscription.empty()) {
      ws.read(in);
      stomp::Decoder d;
      d.feed(beast::buffers_to_string(in.data()));
      in.consume(in.size());
      while (d.next() == stomp::Decoder::Event::FrameReady) {
        const stomp::Frame f = d.take();
        if (f.command == "CONNECT") ws.write(asio::buffer(stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""})));
        if (f.command == "SUBSCRIBE") subscription = f.headerOr("id", "");
      }
    }
    const std::string stream = preparedStream(subscription);
    asio::write(ws.next_layer(), asio::buffer(stream));
    // Until the client goes away (its DISCONNECT, then the close handshake).
    beast::error_code ec;
    while (!ec) {
      ws.read(in, ec);
      in.consume(in.size());
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::thread thread_;
};

// Seconds from the first raw read of a message to the last: connect, CONNECT, SUBSCRIBE, then count.
double rawBeastRun() {
  PreparedPushServer server;
  asio::io_context io;
  tcp::socket socket(io);
  socket.connect({asio::ip::make_address("127.0.0.1"), server.port()});
  websocket::stream<tcp::socket> ws(std::move(socket));
  ws.handshake("127.0.0.1", "/webSocket/market");
  ws.write(asio::buffer(stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "0,0"}}, ""})));
  beast::flat_buffer in;
  ws.read(in);
  in.consume(in.size());
  ws.write(asio::buffer(stomp::encode({"SUBSCRIBE", {{"destination", kDestination}, {"id", "sub-0"}}, ""})));
  std::size_t bytes = 0;
  ws.read(in);
  const auto start = Clock::now();
  bytes += in.size();
  in.consume(in.size());
  for (int i = 1; i < kMessages; ++i) {
    ws.read(in);
    bytes += in.size();
    in.consume(in.size());
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  benchmark::DoNotOptimize(bytes);
  ws.close(websocket::close_code::normal);
  return seconds;
}

// Seconds from the first message handed to the subscriber's closure on the main thread to the last;
// adds the main-thread tasks posted meanwhile (its wake-ups) to `posts`.
double stompClientRun(benchmark::State& state, double& posts) {
  PreparedPushServer server;
  auto client = stomp::Client::create(server.url(), {}, false);
  bool connected = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError* error) { connected = frame && !error; });
  if (!foundation::RunLoop::main().runUntil([&] { return connected; }, 10)) state.SkipWithError("no STOMP connection");
  int received = 0;
  std::size_t bytes = 0;
  Clock::time_point start, end;
  std::uint64_t postsAtStart = 0, postsAtEnd = 0;
  auto& loop = foundation::RunLoop::main();
  auto subscription = client->subscribe(kDestination, {}, [&](const stomp::MessageHeaders&, const std::string& body) {
    if (received == 0) {
      start = Clock::now();
      postsAtStart = loop.postCount();
    }
    bytes += body.size();
    if (++received == kMessages) {
      end = Clock::now();
      postsAtEnd = loop.postCount();
    }
  });
  if (!foundation::RunLoop::main().runUntil([&] { return received == kMessages; }, 60)) state.SkipWithError("messages lost");
  benchmark::DoNotOptimize(bytes);
  client->disconnect();
  foundation::RunLoop::main().runFor(0.05);
  posts += static_cast<double>(postsAtEnd - postsAtStart);
  return std::chrono::duration<double>(end - start).count();
}

void BM_StompMessagesToListenerAgainstRawBeastReads(benchmark::State& state) {
  double raw = 0, stomp = 0, posts = 0;
  bool rawFirst = true;
  for (auto _ : state) {
    if (rawFirst) {
      raw += rawBeastRun();
      stomp += stompClientRun(state, posts);
    } else {
      stomp += stompClientRun(state, posts);
      raw += rawBeastRun();
    }
    rawFirst = !rawFirst;
  }
  const double messages = static_cast<double>(kMessages - 1) * static_cast<double>(state.iterations());
  state.counters["stomp_msgs_per_s"] = messages / stomp;
  state.counters["raw_beast_msgs_per_s"] = messages / raw;
  state.counters["stomp_to_raw"] = raw / stomp;
  state.counters["main_posts_per_msg"] = posts / messages;
}
BENCHMARK(BM_StompMessagesToListenerAgainstRawBeastReads)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
