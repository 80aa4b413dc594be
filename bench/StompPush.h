#pragma once
// Quote pushes from a loopback WebSocket server, read two ways over the same bytes: by the STOMP
// client (frames cut and routed to a subscriber's closure on the main thread) and by a raw Beast
// read loop with no STOMP work at all. The server answers CONNECT, waits for one SUBSCRIBE, encodes
// every message before the first leaves, then writes them either as one prepared buffer or one
// message at a time on a fixed schedule. Each reader's span runs from its first message to its
// last (for the client: the last delivered on the main thread); its processor time is the whole
// process's over the span (every thread of the client) minus the server thread's, which writes the
// same bytes for both.

#include "Foundation/RunLoop.h"
#include "Network/StompClient.h"
#include "Network/StompFrame.h"

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

namespace bench {

namespace stomp_push {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

inline constexpr const char* kDestination = "/topic/latest_quotation/FOREX.EURUSD";

// How the server writes: `messages` in all, in one buffer when `apart` is zero, else one message
// each `apart` after the one before (by a fixed schedule, so a late write does not push the rest).
struct Pacing {
  int messages = 0;
  std::chrono::microseconds apart{0};
};

// One unmasked final text frame, as a server sends it.
inline void appendWebSocketText(std::string& out, const std::string& payload) {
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

// Each MESSAGE frame for `subscription` in its own WebSocket message, one string a message.
inline std::vector<std::string> preparedMessages(const std::string& subscription, int messages) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(messages));
  for (int i = 0; i < messages; ++i) {
    stomp::Frame m{"MESSAGE", {}, R"({"s":"EURUSD","t":1700000000000,"a":"1.08523","b":"1.08512"})"};
    m.add("destination", kDestination).add("subscription", subscription);
    m.add("message-id", std::to_string(i)).add("content-type", "application/json;charset=UTF-8");
    appendWebSocketText(out.emplace_back(), stomp::encode(m));
  }
  return out;
}

// `clients` connections, accepted in the order they come, all on one thread: it answers each
// one's CONNECT, waits for its SUBSCRIBE, then writes the messages to a connection once per cue()
// for it, waiting between turns. Readers sharing a server are woken by the same thread, wherever
// the system runs it.
class PushServer {
 public:
  explicit PushServer(Pacing pacing, int clients = 1)
      : pacing_(pacing), clients_(clients), acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { serve(); });
  }
  PushServer(const PushServer&) = delete;
  PushServer& operator=(const PushServer&) = delete;
  ~PushServer() {
    finish();
    thread_.join();
  }
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(port()) + "/webSocket/market"; }
  // Processor seconds the process has spent outside this server's thread.
  double readerCpuSeconds() {
    clockid_t serverClock{};
    if (::pthread_getcpuclockid(thread_.native_handle(), &serverClock) != 0) return 0;
    return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuSeconds(serverClock);
  }
  // One more turn of messages for the `client`-th connection, after the turns cued before.
  void cue(int client) {
    std::lock_guard lock(mutex_);
    cues_.push_back(client);
    cued_.notify_one();
  }
  // No more turns: the server closes every connection once the cued turns are out.
  void finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    cued_.notify_one();
  }

 private:
  struct Connection {
    websocket::stream<tcp::socket> ws;
    std::vector<std::string> messages;
  };

  static double cpuSeconds(clockid_t clock) {
    timespec t{};
    ::clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

  void serve() {
    std::vector<std::unique_ptr<Connection>> connections;
    while (static_cast<int>(connections.size()) < clients_) connections.push_back(accept());
    for (int client = 0; nextCue(client);) writeTurn(*connections[static_cast<std::size_t>(client)]);
    beast::error_code ec;
    for (auto& c : connections) c->ws.next_layer().shutdown(tcp::socket::shutdown_both, ec);
  }

  // The next connection, once it has subscribed.
  std::unique_ptr<Connection> accept() {
    tcp::socket socket(io_);
    acceptor_.accept(socket);
    socket.set_option(tcp::no_delay(true));
    auto c = std::make_unique<Connection>(Connection{websocket::stream<tcp::socket>(std::move(socket)), {}});
    c->ws.accept();
    beast::flat_buffer in;
    std::string subscription;
    while (subscription.empty()) {
      c->ws.read(in);
      stomp::Decoder d;
      d.feed(beast::buffers_to_string(in.data()));
      in.consume(in.size());
      while (d.next() == stomp::Decoder::Event::FrameReady) {
        const stomp::Frame f = d.take();
        if (f.command == "CONNECT") c->ws.write(asio::buffer(stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""})));
        if (f.command == "SUBSCRIBE") subscription = f.headerOr("id", "");
      }
    }
    c->messages = preparedMessages(subscription, pacing_.messages);
    return c;
  }

  // Waits for a cue; false once finished and none is left.
  bool nextCue(int& client) {
    std::unique_lock lock(mutex_);
    cued_.wait(lock, [this] { return !cues_.empty() || finished_; });
    if (cues_.empty()) return false;
    client = cues_.front();
    cues_.pop_front();
    return true;
  }

  void writeTurn(Connection& c) {
    auto& socket = c.ws.next_layer();
    if (pacing_.apart.count() == 0) {
      std::string stream;
      for (const auto& m : c.messages) stream += m;
      asio::write(socket, asio::buffer(stream));
      return;
    }
    const auto start = Clock::now();
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      std::this_thread::sleep_until(start + pacing_.apart * static_cast<long>(i));
      asio::write(socket, asio::buffer(c.messages[i]));
    }
  }

  Pacing pacing_;
  int clients_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::mutex mutex_;
  std::condition_variable cued_;
  std::deque<int> cues_;   // guarded by mutex_
  bool finished_ = false;  // guarded by mutex_
  std::thread thread_;
};

// Wall and processor seconds of one reader, from its first message to its last; for the client,
// also the main thread's share of the processor time.
struct Span {
  double seconds = 0, cpuSeconds = 0, mainCpuSeconds = 0;
  Span& operator+=(const Span& other) {
    seconds += other.seconds;
    cpuSeconds += other.cpuSeconds;
    mainCpuSeconds += other.mainCpuSeconds;
    return *this;
  }
};

inline double threadCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The raw loop on one connection, the `client`-th of `server`: connect, CONNECT and SUBSCRIBE
// once, then each turn() cues one turn of the server's and reads its messages.
class RawFeed {
 public:
  RawFeed(PushServer& server, int client, Pacing pacing) : server_(server), client_(client), pacing_(pacing), ws_(tcp::socket(io_)) {
    ws_.next_layer().connect({asio::ip::make_address("127.0.0.1"), server_.port()});
    ws_.handshake("127.0.0.1", "/webSocket/market");
    ws_.write(asio::buffer(stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "0,0"}}, ""})));
    ws_.read(in_);
    in_.consume(in_.size());
    ws_.write(asio::buffer(stomp::encode({"SUBSCRIBE", {{"destination", kDestination}, {"id", "sub-0"}}, ""})));
  }
  RawFeed(const RawFeed&) = delete;
  RawFeed& operator=(const RawFeed&) = delete;
  ~RawFeed() {
    server_.finish();
    beast::error_code ec;
    ws_.close(websocket::close_code::normal, ec);
  }

  // From the first raw read of a message to the last.
  Span turn() {
    server_.cue(client_);
    std::size_t bytes = 0;
    ws_.read(in_);
    const auto start = Clock::now();
    const double cpuAtStart = server_.readerCpuSeconds();
    bytes += in_.size();
    in_.consume(in_.size());
    for (int i = 1; i < pacing_.messages; ++i) {
      ws_.read(in_);
      bytes += in_.size();
      in_.consume(in_.size());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = server_.readerCpuSeconds() - cpuAtStart;
    benchmark::DoNotOptimize(bytes);
    return {seconds, cpu};
  }

 private:
  PushServer& server_;
  int client_;
  Pacing pacing_;
  asio::io_context io_;
  websocket::stream<tcp::socket> ws_;
  beast::flat_buffer in_;
};

// The STOMP client on one connection, the `client`-th of `server`, connected and subscribed once;
// each turn() reads one turn of the server's (as RawFeed's) through the subscriber's closure on
// the main thread.
class StompFeed {
 public:
  StompFeed(benchmark::State& state, PushServer& server, int client, Pacing pacing)
      : state_(state), server_(server), index_(client), pacing_(pacing), client_(stomp::Client::create(server_.url(), {}, false)) {
    bool connected = false;
    client_->connect({}, [&](const stomp::Frame* frame, const net::NetworkError* error) { connected = frame && !error; });
    if (!loop_.runUntil([&] { return connected; }, 10)) state_.SkipWithError("no STOMP connection");
    subscription_ = client_->subscribe(kDestination, {}, [this](const stomp::MessageHeaders&, const std::string& body) { received(body); });
  }
  StompFeed(const StompFeed&) = delete;
  StompFeed& operator=(const StompFeed&) = delete;
  ~StompFeed() {
    server_.finish();
    client_->disconnect();
    loop_.runFor(0.05);
  }

  // From the first message handed to the subscriber's closure on the main thread to the last;
  // adds the main-thread tasks posted meanwhile (its wake-ups) to `posts`.
  Span turn(double& posts) {
    marks_ = {};
    server_.cue(index_);
    if (!loop_.runUntil([this] { return marks_.received == pacing_.messages; }, 120)) state_.SkipWithError("messages lost");
    benchmark::DoNotOptimize(marks_.bytes);
    posts += static_cast<double>(marks_.postsAtEnd - marks_.postsAtStart);
    return {std::chrono::duration<double>(marks_.end - marks_.start).count(), marks_.cpuAtEnd - marks_.cpuAtStart,
            marks_.mainAtEnd - marks_.mainAtStart};
  }

 private:
  struct Marks {
    int received = 0;
    std::size_t bytes = 0;
    Clock::time_point start, end;
    double cpuAtStart = 0, cpuAtEnd = 0, mainAtStart = 0, mainAtEnd = 0;
    std::uint64_t postsAtStart = 0, postsAtEnd = 0;
  };

  void received(const std::string& body) {
    if (marks_.received == 0) {
      marks_.start = Clock::now();
      marks_.cpuAtStart = server_.readerCpuSeconds();
      marks_.mainAtStart = threadCpuSeconds();
      marks_.postsAtStart = loop_.postCount();
    }
    marks_.bytes += body.size();
    if (++marks_.received == pacing_.messages) {
      marks_.end = Clock::now();
      marks_.cpuAtEnd = server_.readerCpuSeconds();
      marks_.mainAtEnd = threadCpuSeconds();
      marks_.postsAtEnd = loop_.postCount();
    }
  }

  benchmark::State& state_;
  PushServer& server_;
  int index_;
  Pacing pacing_;
  foundation::RunLoop& loop_ = foundation::RunLoop::main();
  std::shared_ptr<stomp::Client> client_;
  std::shared_ptr<stomp::Subscription> subscription_;
  Marks marks_;
};

// One run of `pacing` on a fresh connection to a server of its own.
inline Span rawBeastRun(Pacing pacing) {
  PushServer server(pacing);
  return RawFeed(server, 0, pacing).turn();
}
inline Span stompClientRun(benchmark::State& state, Pacing pacing, double& posts) {
  PushServer server(pacing);
  return StompFeed(state, server, 0, pacing).turn(posts);
}

// The two readers alternate, the order swapping every iteration, so both meet the same load.
// Reports each one's processor time per message, their ratio ("cpu_raw_to_stomp", the raw loop's
// over the client's), the main thread's wake-ups per message and its part of the client's time.
inline void clientAgainstRawLoop(benchmark::State& state, Pacing pacing) {
  Span raw, stomp;
  double posts = 0;
  bool rawFirst = true;
  for (auto _ : state) {
    if (rawFirst) {
      raw += rawBeastRun(pacing);
      stomp += stompClientRun(state, pacing, posts);
    } else {
      stomp += stompClientRun(state, pacing, posts);
      raw += rawBeastRun(pacing);
    }
    rawFirst = !rawFirst;
  }
  const double messages = static_cast<double>(pacing.messages - 1) * static_cast<double>(state.iterations());
  state.counters["stomp_msgs_per_s"] = messages / stomp.seconds;
  state.counters["raw_beast_msgs_per_s"] = messages / raw.seconds;
  state.counters["stomp_to_raw"] = raw.seconds / stomp.seconds;
  state.counters["main_posts_per_msg"] = posts / messages;
  state.counters["stomp_cpu_us_per_msg"] = stomp.cpuSeconds * 1e6 / messages;
  state.counters["stomp_main_cpu_us_per_msg"] = stomp.mainCpuSeconds * 1e6 / messages;
  state.counters["raw_cpu_us_per_msg"] = raw.cpuSeconds * 1e6 / messages;
  state.counters["cpu_raw_to_stomp"] = raw.cpuSeconds / stomp.cpuSeconds;
  state.counters["wall_stomp_over_raw"] = stomp.seconds / raw.seconds;
}

// The two readers in many short turns on one connection each, one turn each per iteration, the
// order swapping every iteration: the connections are opened (and one turn each read, unmeasured)
// before the first, and one server thread writes both, waiting between turns, so every turn is
// `pacing.messages` of a feed that has run for a while, from the same waker, measured as above. A shared machine's state (other work,
// clock speed, which cores sleep) drifts over seconds and the processor time of a wake-up moves
// with it; turns a fraction of a second long put both readers in every stretch of it.
// "cpu_raw_to_stomp" is the median over iterations of the raw turn's processor time over the
// client's, so a turn caught by a burst of other work weighs no more than any other
// ("cpu_sums_raw_to_stomp" is the ratio of the sums, to check it against); the per-message
// figures are sums over all turns.
inline void clientAgainstRawLoopInTurns(benchmark::State& state, Pacing pacing) {
  // The raw loop connects first: it is the server's first client.
  PushServer server(pacing, 2);
  RawFeed rawFeed(server, 0, pacing);
  StompFeed stompFeed(state, server, 1, pacing);
  double posts = 0;
  rawFeed.turn();
  stompFeed.turn(posts);
  posts = 0;
  Span raw, stomp;
  std::vector<double> ratios;
  bool rawFirst = true;
  for (auto _ : state) {
    Span r, s;
    if (rawFirst) {
      r = rawFeed.turn();
      s = stompFeed.turn(posts);
    } else {
      s = stompFeed.turn(posts);
      r = rawFeed.turn();
    }
    rawFirst = !rawFirst;
    raw += r;
    stomp += s;
    if (s.cpuSeconds > 0) ratios.push_back(r.cpuSeconds / s.cpuSeconds);
  }
  const double messages = static_cast<double>(pacing.messages - 1) * static_cast<double>(state.iterations());
  std::sort(ratios.begin(), ratios.end());
  const std::size_t n = ratios.size();
  const double median = n == 0 ? 0 : (n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2);
  state.counters["main_posts_per_msg"] = posts / messages;
  state.counters["stomp_cpu_us_per_msg"] = stomp.cpuSeconds * 1e6 / messages;
  state.counters["stomp_main_cpu_us_per_msg"] = stomp.mainCpuSeconds * 1e6 / messages;
  state.counters["raw_cpu_us_per_msg"] = raw.cpuSeconds * 1e6 / messages;
  state.counters["cpu_raw_to_stomp"] = median;
  state.counters["cpu_sums_raw_to_stomp"] = raw.cpuSeconds / stomp.cpuSeconds;
  state.counters["wall_stomp_over_raw"] = stomp.seconds / raw.seconds;
}

}  // namespace stomp_push

}  // namespace bench
