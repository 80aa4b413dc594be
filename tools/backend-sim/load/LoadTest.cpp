// Load run for the simulated back end, on loopback only: an in-process server, N HTTP clients on
// keep-alive connections (reads and encrypted log-ins) and M STOMP subscribers to every quote, for
// a fixed time. Prints requests, errors, latency, pushed versus received quotes and the process's
// resident memory as it goes. Run by hand for figures:
//   build/tools/backend-sim/backend-sim-load [http-clients 200] [ws-subscribers 50] [seconds 10]
//                                            [heart-beat ms]
// Subscribers offer heart-beats "5000,10000" (the last argument replaces the 5000, and the server
// then asks for beats that often too) and keep sending them at the negotiated interval.
// First: OpenSSL reads the switch that lets the client side use its legacy DES calls only at its
// first header, and the server's headers bring OpenSSL in too.
#include "testing/ClientRequest.h"

#include "BeastNames.h"
#include "Server.h"

#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

using namespace sim::net;

namespace {

using testing_sim::kGeneralParam;

long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct Totals {
  std::uint64_t requests = 0, httpErrors = 0, quotesReceived = 0, wsErrors = 0;
  std::vector<double> latenciesMs;
  bool stopping = false;
};

class HttpClient : public std::enable_shared_from_this<HttpClient> {
 public:
  HttpClient(asio::io_context& io, std::uint16_t port, Totals& t, int n) : stream_(io), port_(port), t_(t), n_(n) {}
  void start() {
    stream_.async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->fail();
      self->send();
    });
  }

 private:
  void send() {
    if (t_.stopping) return stream_.close();
    req_ = {};
    req_.version(11);
    req_.set(http::field::host, "127.0.0.1");
    req_.set("GeneralParam", kGeneralParam);
    if (++count_ % 4 == 0) {
      const std::string stamp = std::to_string(1700000000000LL + count_);
      req_.method(http::verb::put);
      req_.target("/user/auth/login");
      req_.set(http::field::content_type, "application/x-www-form-urlencoded");
      req_.body() = "data=" + testing_sim::urlEncode(testing_sim::independentEncrypt("mobile=81-13800000002&password=demo1234", stamp)) +
                    "&stamp=" + stamp;
    } else {
      req_.method(http::verb::get);
      req_.target(n_ % 2 ? "/market/symbol/price?symbolCodeList=EURUSD,XAUUSD,BTCUSD" : "/front/common/profitPost?pageNo=2&pageSize=20");
    }
    req_.prepare_payload();
    started_ = std::chrono::steady_clock::now();
    http::async_write(stream_, req_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->fail();
      self->res_ = {};
      http::async_read(self->stream_, self->buf_, self->res_, [self](beast::error_code ec2, std::size_t) {
        if (ec2) return self->fail();
        ++self->t_.requests;
        self->t_.latenciesMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - self->started_).count());
        if (self->res_.result() != http::status::ok || self->res_.body().find("\"code\":200") == std::string::npos) ++self->t_.httpErrors;
        self->send();
      });
    });
  }
  void fail() {
    if (!t_.stopping) ++t_.httpErrors;
  }

  beast::tcp_stream stream_;
  std::uint16_t port_;
  Totals& t_;
  int n_;
  int count_ = 0;
  beast::flat_buffer buf_;
  http::request<http::string_body> req_;
  http::response<http::string_body> res_;
  std::chrono::steady_clock::time_point started_;
};

// The interval at which a client that offered to send every `offeredMs` must send, given the
// server's CONNECTED "heart-beat" value (STOMP 1.2: the larger of both, none when either is 0).
int sendingIntervalMs(int offeredMs, const std::optional<std::string>& serverHeartBeat) {
  if (!serverHeartBeat) return 0;
  const auto comma = serverHeartBeat->find(',');
  if (comma == std::string::npos) return 0;
  const int wanted = std::atoi(serverHeartBeat->c_str() + comma + 1);
  return offeredMs == 0 || wanted <= 0 ? 0 : std::max(offeredMs, wanted);
}

class Subscriber : public std::enable_shared_from_this<Subscriber> {
 public:
  Subscriber(asio::io_context& io, std::uint16_t port, Totals& t, int offeredSendMs)
      : ws_(io), heartBeat_(io), port_(port), t_(t), offeredSendMs_(offeredSendMs) {}
  std::uint64_t received = 0;
  bool subscribed = false;

  void start() {
    beast::get_lowest_layer(ws_).async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->fail();
      self->ws_.async_handshake("127.0.0.1", "/webSocket/market", [self](beast::error_code ec2) {
        if (ec2) return self->fail();
        const std::string frames =
            stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", std::to_string(self->offeredSendMs_) + ",10000"}}, ""}) +
            stomp::encode({"SUBSCRIBE", {{"destination", "/topic/latest_quotation/*.*"}, {"id", "sub-0"}, {"receipt", "ready"}}, ""});
        self->out_ = frames;
        self->writing_ = true;
        self->ws_.async_write(asio::buffer(self->out_), [self](beast::error_code ec3, std::size_t) {
          self->writing_ = false;
          if (ec3) return self->fail();
          self->read();
        });
      });
    });
  }
  void close() {
    heartBeat_.cancel();
    beast::get_lowest_layer(ws_).close();
  }

 private:
  void read() {
    ws_.async_read(buf_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->fail();
      self->decoder_.feed(beast::buffers_to_string(self->buf_.data()));
      self->buf_.consume(self->buf_.size());
      for (;;) {
        auto ev = self->decoder_.next();
        if (ev == stomp::Decoder::Event::FrameReady) {
          auto f = self->decoder_.take();
          if (f.command == "RECEIPT") self->subscribed = true;
          if (f.command == "CONNECTED") self->startHeartBeats(sendingIntervalMs(self->offeredSendMs_, f.header("heart-beat")));
          if (f.command == "MESSAGE") {
            ++self->received;
            ++self->t_.quotesReceived;
          }
          if (f.command == "ERROR") ++self->t_.wsErrors;
          continue;
        }
        if (ev == stomp::Decoder::Event::Error) ++self->t_.wsErrors;
        if (ev != stomp::Decoder::Event::HeartBeat) break;
      }
      self->read();
    });
  }
  void fail() {
    if (!t_.stopping) ++t_.wsErrors;
  }

  // Keeps the heart-beats the CONNECT offered: a line feed every interval, or the server closes us.
  void startHeartBeats(int intervalMs) {
    if (intervalMs <= 0) return;
    heartBeat_.expires_after(std::chrono::milliseconds(intervalMs));
    heartBeat_.async_wait([self = shared_from_this(), intervalMs](beast::error_code ec) {
      if (ec) return;
      // One write at a time; the first frames are the only other write, so a beat just waits a turn.
      if (!self->writing_) {
        self->writing_ = true;
        self->ws_.async_write(asio::buffer(kHeartBeatLine), [self](beast::error_code ec2, std::size_t) {
          self->writing_ = false;
          if (ec2) self->fail();
        });
      }
      self->startHeartBeats(intervalMs);
    });
  }

  static constexpr std::string_view kHeartBeatLine = "\n";
  websocket::stream<beast::tcp_stream> ws_;
  asio::steady_timer heartBeat_;
  bool writing_ = false;
  std::uint16_t port_;
  Totals& t_;
  int offeredSendMs_;
  beast::flat_buffer buf_;
  stomp::Decoder decoder_;
  std::string out_;
};

}  // namespace

int main(int argc, char** argv) {
  const int httpClients = argc > 1 ? std::atoi(argv[1]) : 200;
  const int subscribers = argc > 2 ? std::atoi(argv[2]) : 50;
  const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;

  sim::ServerOptions options;
  const int heartBeatMs = argc > 4 ? std::atoi(argv[4]) : 5000;
  if (heartBeatMs <= 0) {
    std::cerr << "the heart-beat must be a positive number of milliseconds\n";
    return 2;
  }
  if (argc > 4) options.heartBeat.wantRecvMs = heartBeatMs;
  options.keyTable = testing_sim::kTable;
  options.tickMs = 0;  // the run ticks by itself, so it knows exactly what was pushed
  sim::Server server(options);
  const auto port = server.startInBackground();
  std::cout << "server on 127.0.0.1:" << port << ", rss " << residentKb() << " kB\n";

  asio::io_context io;
  Totals totals;
  std::vector<std::shared_ptr<Subscriber>> subs;
  for (int i = 0; i < subscribers; ++i) subs.push_back(std::make_shared<Subscriber>(io, port, totals, heartBeatMs));
  for (auto& s : subs) s->start();
  std::vector<std::shared_ptr<HttpClient>> clients;
  for (int i = 0; i < httpClients; ++i) clients.push_back(std::make_shared<HttpClient>(io, port, totals, i));

  std::thread clientThread;
  auto work = asio::make_work_guard(io);
  clientThread = std::thread([&] { io.run(); });
  // Wait until every subscriber holds its subscription, then start the clients and the ticks.
  for (int i = 0; i < 500; ++i) {
    bool all = asio::post(io, asio::use_future([&] { return std::all_of(subs.begin(), subs.end(), [](auto& s) { return s->subscribed; }); })).get();
    if (all) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  asio::post(io, [&] { for (auto& c : clients) c->start(); });

  std::uint64_t published = 0;
  const auto begin = std::chrono::steady_clock::now();
  int lastReport = 0;
  while (std::chrono::steady_clock::now() - begin < std::chrono::seconds(seconds)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    published += server.call([&] {
      const auto before = server.stats().quotesPublished;
      server.tickQuotes();
      return server.stats().quotesPublished - before;
    });
    const int elapsed = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - begin).count());
    if (elapsed != lastReport) {
      lastReport = elapsed;
      auto req = asio::post(io, asio::use_future([&] { return totals.requests; })).get();
      std::cout << "t=" << elapsed << "s requests " << req << " rss " << residentKb() << " kB\n";
    }
  }
  // Stop the HTTP load, then give the subscribers time to read what is still queued for them.
  asio::post(io, asio::use_future([&] { totals.stopping = true; })).get();
  const auto drainStart = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - drainStart < std::chrono::seconds(10)) {
    const bool done = asio::post(io, asio::use_future([&] {
      return std::all_of(subs.begin(), subs.end(), [&](auto& s) { return s->received >= published; });
    })).get();
    if (done) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const double drainMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drainStart).count();
  asio::post(io, asio::use_future([&] { for (auto& s : subs) s->close(); })).get();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  work.reset();
  io.stop();
  clientThread.join();

  std::sort(totals.latenciesMs.begin(), totals.latenciesMs.end());
  auto pct = [&](double p) { return totals.latenciesMs.empty() ? 0.0 : totals.latenciesMs[static_cast<std::size_t>(p * (totals.latenciesMs.size() - 1))]; };
  std::uint64_t fewest = UINT64_MAX;
  for (auto& s : subs) fewest = std::min(fewest, s->received);
  const auto stats = server.call([&] { return server.stats(); });
  std::cout << "http clients " << httpClients << ", ws subscribers " << subscribers << ", " << seconds << " s\n"
            << "http requests " << totals.requests << " (" << totals.requests / std::max(1, seconds) << "/s), errors " << totals.httpErrors
            << ", latency p50 " << pct(0.5) << " ms p99 " << pct(0.99) << " ms max " << pct(1.0) << " ms\n"
            << "quotes published " << published << ", expected per subscriber " << published << ", fewest received " << fewest
            << ", total received " << totals.quotesReceived << ", ws errors " << totals.wsErrors
            << ", slow readers dropped " << stats.slowReadersDropped << "\n"
            << "drain after the run " << drainMs << " ms, rss at end " << residentKb() << " kB\n";
  const bool ok = totals.httpErrors == 0 && totals.wsErrors == 0 && fewest == published;
  std::cout << (ok ? "OK" : "FAILED") << "\n";
  return ok ? 0 : 1;
}
