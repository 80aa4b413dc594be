// Quote pushes from the socket to a subscriber's closure on the main thread, through the STOMP
// client (frames cut on the network thread, routed on the main queue), against a raw Beast read
// loop over the same bytes with no STOMP work at all. The server encodes every message before the
// first leaves and writes them as one prepared buffer, so the reading side is the limit. Each
// reader's rate runs from its first message to its last (for the client: the last delivered on the
// main thread), in wall time: the client's work is spread over two threads, which thread CPU time
// would miss. The two alternate, the order swapping every iteration, so both meet the same load.
// Beside the wall rate, what each reader costs in processor time per message: the whole process
// over the same span (every thread of the client: its network thread and the main thread) minus
// the test server's own thread, which writes the same bytes for both. "cpu_raw_to_stomp" is the
// raw loop's over the client's (the aim: at least 0.8) and "wall_stomp_over_raw" the client's
// span over the raw loop's (at most 2 on a loaded machine, where the client's two threads each
// wait for a processor and the single raw loop waits once).

#include "Foundation/RunLoop.h"
#include "Network/StompClient.h"
#include "Network/StompFrame.h"

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include <pthread.h>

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
  // Processor seconds the process has spent outside this server's thread.
  double readerCpuSeconds() {
    clockid_t serverClock{};
    if (::pthread_getcpuclockid(thread_.native_handle(), &serverClock) != 0) return 0;
    return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuSeconds(serverClock);
  }

 private:
  static double cpuSeconds(clockid_t clock) {
    timespec t{};
    ::clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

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

// Wall and processor seconds of one reader, from its first message to its last.
struct Span {
  double seconds = 0, cpuSeconds = 0;
  Span& operator+=(const Span& other) {
    seconds += other.seconds;
    cpuSeconds += other.cpuSeconds;
    return *this;
  }
};

// From the first raw read of a message to the last: connect, CONNECT, SUBSCRIBE, then count.
Span rawBeastRun() {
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
  const double cpuAtStart = server.readerCpuSeconds();
  bytes += in.size();
  in.consume(in.size());
  for (int i = 1; i < kMessages; ++i) {
    ws.read(in);
    bytes += in.size();
    in.consume(in.size());
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpu = server.readerCpuSeconds() - cpuAtStart;
  benchmark::DoNotOptimize(bytes);
  ws.close(websocket::close_code::normal);
  return {seconds, cpu};
}

// From the first message handed to the subscriber's closure on the main thread to the last; adds
// the main-thread tasks posted meanwhile (its wake-ups) to `posts`.
Span stompClientRun(benchmark::State& state, double& posts) {
  PreparedPushServer server;
  auto client = stomp::Client::create(server.url(), {}, false);
  bool connected = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError* error) { connected = frame && !error; });
  if (!foundation::RunLoop::main().runUntil([&] { return connected; }, 10)) state.SkipWithError("no STOMP connection");
  int received = 0;
  std::size_t bytes = 0;
  Clock::time_point start, end;
  double cpuAtStart = 0, cpuAtEnd = 0;
  std::uint64_t postsAtStart = 0, postsAtEnd = 0;
  auto& loop = foundation::RunLoop::main();
  auto subscription = client->subscribe(kDestination, {}, [&](const stomp::MessageHeaders&, const std::string& body) {
    if (received == 0) {
      start = Clock::now();
      cpuAtStart = server.readerCpuSeconds();
      postsAtStart = loop.postCount();
    }
    bytes += body.size();
    if (++received == kMessages) {
      end = Clock::now();
      cpuAtEnd = server.readerCpuSeconds();
      postsAtEnd = loop.postCount();
    }
  });
  if (!foundation::RunLoop::main().runUntil([&] { return received == kMessages; }, 60)) state.SkipWithError("messages lost");
  benchmark::DoNotOptimize(bytes);
  client->disconnect();
  foundation::RunLoop::main().runFor(0.05);
  posts += static_cast<double>(postsAtEnd - postsAtStart);
  return {std::chrono::duration<double>(end - start).count(), cpuAtEnd - cpuAtStart};
}

void BM_StompMessagesToListenerAgainstRawBeastReads(benchmark::State& state) {
  Span raw, stomp;
  double posts = 0;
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
  state.counters["stomp_msgs_per_s"] = messages / stomp.seconds;
  state.counters["raw_beast_msgs_per_s"] = messages / raw.seconds;
  state.counters["stomp_to_raw"] = raw.seconds / stomp.seconds;
  state.counters["main_posts_per_msg"] = posts / messages;
  state.counters["stomp_cpu_us_per_msg"] = stomp.cpuSeconds * 1e6 / messages;
  state.counters["raw_cpu_us_per_msg"] = raw.cpuSeconds * 1e6 / messages;
  state.counters["cpu_raw_to_stomp"] = raw.cpuSeconds / stomp.cpuSeconds;
  state.counters["wall_stomp_over_raw"] = stomp.seconds / raw.seconds;
}
BENCHMARK(BM_StompMessagesToListenerAgainstRawBeastReads)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
