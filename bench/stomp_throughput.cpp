// Quote pushes from the socket to a subscriber's closure on the main thread, through the STOMP
// client (frames cut on the network thread, routed on the main queue), against raw Beast reads of
// the same WebSocket messages with no STOMP work at all. Reported as messages per second and the
// ratio of the two, measured in the same run against one in-process loopback server.

#include "Foundation/RunLoop.h"
#include "Network/StompClient.h"
#include "Network/StompFrame.h"

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <string>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kMessages = 20000;

// Answers CONNECT, waits for one SUBSCRIBE, then writes kMessages MESSAGE frames as fast as it can.
// One connection per run, on its own thread.
class PushServer {
 public:
  PushServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { serve(); });
  }
  ~PushServer() { thread_.join(); }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/webSocket/market"; }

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
    for (int i = 0; i < kMessages; ++i) {
      stomp::Frame m{"MESSAGE", {}, R"({"s":"EURUSD","t":1700000000000,"a":"1.08523","b":"1.08512"})"};
      m.add("destination", "/topic/latest_quotation/FOREX.EURUSD").add("subscription", subscription);
      m.add("message-id", std::to_string(i)).add("content-type", "application/json;charset=UTF-8");
      ws.write(asio::buffer(stomp::encode(m)));
    }
    beast::error_code ec;
    ws.read(in, ec);  // until the client goes away
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::thread thread_;
};

// Seconds for kMessages raw reads: connect, CONNECT, SUBSCRIBE, then count messages.
double rawBeastRun() {
  PushServer server;
  asio::io_context io;
  tcp::socket socket(io);
  const std::string url = server.url();
  const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
  socket.connect({asio::ip::make_address("127.0.0.1"), port});
  websocket::stream<tcp::socket> ws(std::move(socket));
  ws.handshake("127.0.0.1", "/webSocket/market");
  ws.write(asio::buffer(stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "0,0"}}, ""})));
  beast::flat_buffer in;
  ws.read(in);
  in.consume(in.size());
  const auto start = Clock::now();
  ws.write(asio::buffer(stomp::encode({"SUBSCRIBE", {{"destination", "/topic/latest_quotation/FOREX.EURUSD"}, {"id", "sub-0"}}, ""})));
  std::size_t bytes = 0;
  for (int i = 0; i < kMessages; ++i) {
    ws.read(in);
    bytes += in.size();
    in.consume(in.size());
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  benchmark::DoNotOptimize(bytes);
  ws.close(websocket::close_code::normal);
  return seconds;
}

// Seconds for kMessages through the STOMP client to a closure on the main thread.
double stompClientRun() {
  PushServer server;
  auto client = stomp::Client::create(server.url(), {}, false);
  bool connected = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError* error) { connected = frame && !error; });
  foundation::RunLoop::main().runUntil([&] { return connected; }, 10);
  int received = 0;
  std::size_t bytes = 0;
  const auto start = Clock::now();
  auto subscription = client->subscribe("/topic/latest_quotation/FOREX.EURUSD", {}, [&](const stomp::MessageHeaders&, const std::string& body) {
    ++received;
    bytes += body.size();
  });
  foundation::RunLoop::main().runUntil([&] { return received == kMessages; }, 60);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  benchmark::DoNotOptimize(bytes);
  client->disconnect();
  foundation::RunLoop::main().runFor(0.05);
  return seconds;
}

void BM_StompMessagesToListenerAgainstRawBeastReads(benchmark::State& state) {
  double raw = 0, stomp = 0;
  int runs = 0;
  for (auto _ : state) {
    raw += rawBeastRun();
    stomp += stompClientRun();
    ++runs;
  }
  state.counters["stomp_msgs_per_s"] = kMessages * runs / stomp;
  state.counters["raw_beast_msgs_per_s"] = kMessages * runs / raw;
  state.counters["stomp_to_raw"] = (kMessages * runs / stomp) / (kMessages * runs / raw);
}
BENCHMARK(BM_StompMessagesToListenerAgainstRawBeastReads)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
