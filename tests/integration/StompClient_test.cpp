// The STOMP client against real sockets: the order in which an attempt's outcome and the socket's
// close are reported, the heart-beats it writes on its own, watched from the server's side, a
// burst of messages (or a feed written one message at a time) handed to the main thread in order
// and in shared wake-ups, a malformed frame or an ERROR ending the connection, and the WebSocket
// framing it reads itself (fragments, pings, the server's close, frames behind the upgrade answer).
#include "Network/StompClient.h"

#include "Foundation/RunLoop.h"
#include "support/BackendSim.h"
#include "support/ManualClock.h"
#include "support/OneShotStompServer.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;

// A server on a free local port that serves one client on a thread of its own, from start() until
// its serve returns. A server joins in its own destructor, before the members serve uses go.
class OneClientServer {
 public:
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/webSocket/market"; }
  // Once the server is done.
  void join() {
    if (thread_.joinable()) thread_.join();
  }

 protected:
  OneClientServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {}
  ~OneClientServer() { join(); }
  void start(std::function<void()> serve) { thread_ = std::thread(std::move(serve)); }
  // Answers CONNECT; the first SUBSCRIBE's id, or empty when the client went away first.
  static std::string awaitSubscription(websocket::stream<asio::ip::tcp::socket>& ws, boost::system::error_code& ec) {
    boost::beast::flat_buffer in;
    std::string subscription;
    while (!ec && subscription.empty()) {
      ws.read(in, ec);
      stomp::Decoder decoder;
      decoder.feed(boost::beast::buffers_to_string(in.data()));
      in.consume(in.size());
      while (decoder.next() == stomp::Decoder::Event::FrameReady) {
        const stomp::Frame f = decoder.take();
        if (f.command == "CONNECT") ws.write(asio::buffer(stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""})), ec);
        if (f.command == "SUBSCRIBE") subscription = f.headerOr("id", "");
      }
    }
    return subscription;
  }
  // Reads until the client goes away.
  static void drain(websocket::stream<asio::ip::tcp::socket>& ws, boost::system::error_code& ec) {
    boost::beast::flat_buffer in;
    while (!ec) {
      ws.read(in, ec);
      in.consume(in.size());
    }
  }
  // The client's connection once it came; `ec` says why none did.
  asio::ip::tcp::socket acceptClient(boost::system::error_code& ec) {
    asio::ip::tcp::socket socket(io_);
    acceptor_.accept(socket, ec);
    return socket;
  }

 private:
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  std::thread thread_;
};

// Answers CONNECT, then writes `count` MESSAGE frames for the first SUBSCRIBE in one write, as a
// server pushing a backlog does, and after them the frames `after` (each its own WebSocket
// message, `{}` standing for the subscription); then reads until the client goes away. With
// `apart`, it writes the messages one at a time instead, that long after each other, as a live
// feed arrives.
class BurstServer : public OneClientServer {
 public:
  explicit BurstServer(int count, std::vector<std::string> after = {}, std::chrono::microseconds apart = {})
      : count_(count), after_(std::move(after)), apart_(apart) {
    start([this] { serve(); });
  }
  ~BurstServer() { join(); }

 private:
  void serve() {
    boost::system::error_code ec;
    websocket::stream<asio::ip::tcp::socket> ws(acceptClient(ec));
    ws.accept(ec);
    const std::string subscription = awaitSubscription(ws, ec);
    std::string burst;
    // An unmasked final text frame; the payloads here stay under 126 bytes.
    auto append = [&burst](const std::string& payload) {
      burst.push_back(static_cast<char>(0x81));
      burst.push_back(static_cast<char>(payload.size()));
      burst += payload;
    };
    for (int i = 0; i < count_ && !ec; ++i) {
      stomp::Frame m{"MESSAGE", {}, R"({"s":"EURUSD","a":"1.08523"})"};
      m.add("destination", "/topic/q").add("subscription", subscription).add("message-id", std::to_string(i));
      append(stomp::encode(m));
      if (apart_.count() == 0) continue;
      asio::write(ws.next_layer(), asio::buffer(burst), ec);
      burst.clear();
      std::this_thread::sleep_for(apart_);
    }
    for (std::string frame : after_) {
      if (const auto at = frame.find("{}"); at != std::string::npos) frame.replace(at, 2, subscription);
      append(frame);
    }
    if (!ec && !burst.empty()) asio::write(ws.next_layer(), asio::buffer(burst), ec);
    drain(ws, ec);
  }

  int count_;
  std::vector<std::string> after_;
  std::chrono::microseconds apart_;
};

// Answers CONNECT, then, once given them, writes `pieces` to the socket one at a time, a pause
// after each so that the client mostly reads one piece at a time; then reads until the client
// goes away.
class PiecewiseServer : public OneClientServer {
 public:
  PiecewiseServer() { start([this] { serve(); }); }
  ~PiecewiseServer() {
    write({});
    join();
  }
  // The first call counts.
  void write(std::vector<std::string> pieces) {
    {
      std::lock_guard lock(mutex_);
      if (given_) return;
      given_ = true;
      pieces_ = std::move(pieces);
    }
    wake_.notify_one();
  }

 private:
  void serve() {
    boost::system::error_code ec;
    websocket::stream<asio::ip::tcp::socket> ws(acceptClient(ec));
    ws.accept(ec);
    awaitSubscription(ws, ec);
    std::vector<std::string> pieces;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return given_; });
      pieces = std::move(pieces_);
    }
    for (const std::string& piece : pieces) {
      if (ec) break;
      asio::write(ws.next_layer(), asio::buffer(piece), ec);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    drain(ws, ec);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool given_ = false;                // guarded by mutex_
  std::vector<std::string> pieces_;  // guarded by mutex_
};

// Answers CONNECT with CONNECTED in two fragments with a ping between them, reads one message, then
// closes the connection itself; keeps the pongs it got and whether its close was answered.
class ControlFrameServer : public OneClientServer {
 public:
  ControlFrameServer() { start([this] { serve(); }); }
  ~ControlFrameServer() { join(); }
  // Once join() returned, pongs and closeError can be read.
  std::vector<std::string> pongs;
  boost::system::error_code closeError = asio::error::would_block;

 private:
  void serve() {
    boost::system::error_code ec;
    websocket::stream<asio::ip::tcp::socket> ws(acceptClient(ec));
    ws.control_callback([this](websocket::frame_type kind, boost::beast::string_view payload) {
      if (kind == websocket::frame_type::pong) pongs.emplace_back(payload);
    });
    ws.accept(ec);
    boost::beast::flat_buffer in;
    ws.read(in, ec);
    const std::string connected = stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""});
    ws.write_some(false, asio::buffer(connected.substr(0, 9)), ec);
    ws.ping("p1", ec);
    ws.write_some(true, asio::buffer(connected.substr(9)), ec);
    ws.read(in, ec);  // the client's SEND, its pong before it
    // Until the client's answering close frame.
    ws.close(websocket::close_code::going_away, ec);
    closeError = ec;
  }
};

// Writes its upgrade answer and a CONNECTED frame in one write, before the client has said anything.
class EagerServer : public OneClientServer {
 public:
  EagerServer() { start([this] { serve(); }); }
  ~EagerServer() { join(); }

 private:
  void serve() {
    namespace http = boost::beast::http;
    boost::system::error_code ec;
    asio::ip::tcp::socket socket = acceptClient(ec);
    boost::beast::flat_buffer in;
    http::request<http::empty_body> request;
    http::read(socket, in, request, ec);
    websocket::detail::sec_ws_accept_type accept;
    websocket::detail::make_sec_ws_accept(accept, request[http::field::sec_websocket_key]);
    std::string bytes = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                        std::string(accept.data(), accept.size()) + "\r\n\r\n";
    const std::string connected = stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""});
    bytes += {static_cast<char>(0x81), static_cast<char>(connected.size())};
    bytes += connected;
    asio::write(socket, asio::buffer(bytes), ec);
    char sink[256];
    socket.read_some(asio::buffer(sink), ec);  // the client's CONNECT
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  }
};

// Answers CONNECT, then reads nothing until `release()`, so the client's writes fill the socket's
// buffers and wait for room; then reads every SEND, keeping their bodies in order, until the
// client goes away.
class LateReaderServer : public OneClientServer {
 public:
  LateReaderServer() { start([this] { serve(); }); }
  ~LateReaderServer() {
    release();
    join();
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    wake_.notify_one();
  }
  // Once join() returned; `received` counts them as they come.
  std::vector<std::string> bodies;
  std::atomic<std::size_t> received{0};

 private:
  void serve() {
    boost::system::error_code ec;
    websocket::stream<asio::ip::tcp::socket> ws(acceptClient(ec));
    ws.accept(ec);
    ws.read_message_max(8 * 1024 * 1024);
    boost::beast::flat_buffer in;
    ws.read(in, ec);
    in.consume(in.size());
    ws.write(asio::buffer(stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""})), ec);
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return released_; });
    }
    stomp::Decoder decoder;
    while (!ec) {
      ws.read(in, ec);
      decoder.feed(boost::beast::buffers_to_string(in.data()));
      in.consume(in.size());
      while (decoder.next() == stomp::Decoder::Event::FrameReady) {
        const stomp::Frame f = decoder.take();
        if (f.command == "SEND") bodies.push_back(f.body);
        received = bodies.size();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool released_ = false;
};

class StompClientTest : public testsupport::ManualClockTest {
 protected:
  // For conditions that another thread makes true: the main loop wakes only for its own work.
  static bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) foundation::RunLoop::main().runFor(0.01);
    return done();
  }
};

// Records what the client reports, in order.
struct Recorder : stomp::ClientListener {
  std::vector<std::string> events;
  void stompClientDidCloseSocket(stomp::Client& client, const net::NetworkError* error) override {
    events.push_back(std::string("closed:") + (error ? error->message : "-") + (client.connected() ? ":up" : ":down"));
  }
};

TEST_F(StompClientTest, AnAttemptsOutcomeComesFirstAndTheSocketsCloseAfterIt) {
  auto sim = testsupport::BackendSim::start({"--tick-ms", "0"});
  struct Case {
    std::string url;
    bool disconnectAfter;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // The chat feed answers a CONNECT without a session with ERROR, then closes.
      {sim->wsBase() + "/webSocket/front", false, {"done:ERROR:unauthorized", "closed:unauthorized:down"}},
      {"ws://127.0.0.1:1/webSocket/market", false, {"done:-:Connect", "closed:cannot connect"}},
      {sim->wsBase() + "/webSocket/market", true, {"done:CONNECTED:-", "closed:-:down"}},
  };
  for (const auto& c : cases) {
    auto recorder = std::make_shared<Recorder>();
    auto client = stomp::Client::create(c.url, {}, true);
    client->setListener(recorder);
    client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError* error) {
      std::string kind = "-";
      if (error) kind = error->kind == net::NetworkError::Kind::Server ? error->message : "Connect";
      recorder->events.push_back("done:" + (frame ? frame->command : std::string("-")) + ":" + kind);
      if (c.disconnectAfter && client->connected()) client->disconnect();
    });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return recorder->events.size() == 2; }, 10.0)) << c.url;
    EXPECT_EQ(recorder->events[0], c.expected[0]) << c.url;
    EXPECT_EQ(recorder->events[1].substr(0, c.expected[1].size()), c.expected[1]) << c.url;
    EXPECT_FALSE(client->connected());
  }
}

TEST_F(StompClientTest, TheClientWritesALineFeedEveryNegotiatedInterval) {
  // The server can send every 0 ms and wants ours every 2 s: we send every max(5000, 2000) ms.
  testsupport::OneShotStompServer server(stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,2000"}}, ""}));
  auto client = stomp::Client::create(server.url(), {}, true);
  bool connected = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));
  EXPECT_EQ(client->heartBeat(), (stomp::HeartBeat{5000, 0}));

  auto beats = [&] { return server.received().size() - 1; };  // after the CONNECT frame
  advance(4.75);
  foundation::RunLoop::main().runFor(0.1);
  EXPECT_EQ(beats(), 0u);
  advance(0.25);
  ASSERT_TRUE(eventually([&] { return beats() == 1; }));
  advance(5);
  ASSERT_TRUE(eventually([&] { return beats() == 2; }));
  EXPECT_EQ(server.received().back(), "\n");
  // The server promised nothing, so its silence never ends the connection.
  advance(120);
  EXPECT_TRUE(client->connected());
  client->disconnect();
}

TEST_F(StompClientTest, ABurstOrAFeedOfSingleMessagesArrivesInOrderInFewerMainThreadWakeUpsThanMessages) {
  // In one write, as a backlog comes; then one message a millisecond, as a live feed comes, the
  // last one held back for the others and still handed over when nothing follows it.
  for (const auto apart : {std::chrono::microseconds(0), std::chrono::microseconds(1000)}) {
    SCOPED_TRACE(apart.count());
    const std::size_t count = apart.count() == 0 ? 2000 : 200;
    BurstServer server(static_cast<int>(count), {}, apart);
    auto client = stomp::Client::create(server.url(), {}, false);
    bool connected = false;
    client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));

    std::vector<int> ids;
    const auto postsBefore = foundation::RunLoop::main().postCount();
    auto subscription = client->subscribe("/topic/q", {}, [&](const stomp::MessageHeaders& headers, const std::string&) {
      ids.push_back(std::stoi(headers.at("message-id")));
    });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return ids.size() == count; }, 30.0)) << ids.size();
    const auto posts = foundation::RunLoop::main().postCount() - postsBefore;
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(ids[i], static_cast<int>(i));
    // One wake-up per message would be as many posts as messages.
    EXPECT_LT(posts, count / 2);
    client->disconnect();
    EXPECT_TRUE(eventually([&] { return !client->connected(); }));
  }
}

// However the socket's bytes fall into reads, the same messages reach the handler in order: a
// frame over many reads, many frames in one read, reads that end exactly where a frame does or in
// the middle of one, heart-beats and a receipt between messages, and a STOMP frame cut across two
// WebSocket messages.
TEST_F(StompClientTest, TheSameMessagesArriveWhereverTheReadsSplitTheStream) {
  auto message = [](const std::string& subscription, int id, const std::string& body) {
    stomp::Frame m{"MESSAGE", {}, body};
    m.add("destination", "/topic/q").add("subscription", subscription).add("message-id", std::to_string(id));
    return stomp::encode(m);
  };
  const std::string receipt = std::string("RECEIPT\nreceipt-id:7\n\n") + '\0';
  const struct {
    const char* label;
    std::function<std::vector<std::string>(const std::string& subscription)> payloads;  // WebSocket messages
  } streams[] = {
      {"a STOMP frame a WebSocket message",
       [&](const std::string& sub) { return std::vector{message(sub, 0, "{\"a\":0}"), message(sub, 1, "{\"a\":1}"), message(sub, 2, "{\"a\":2}")}; }},
      {"heart-beats and a receipt between messages",
       [&](const std::string& sub) { return std::vector{message(sub, 0, "{\"a\":0}") + "\n", std::string("\n"), "\r\n" + message(sub, 1, "{\"a\":1}") + receipt + "\n", message(sub, 2, "{\"a\":2}")}; }},
      {"a STOMP frame cut across two WebSocket messages",
       [&](const std::string& sub) {
         const std::string cut = message(sub, 1, "{\"a\":1}");
         return std::vector{message(sub, 0, "{\"a\":0}") + cut.substr(0, 30), cut.substr(30), message(sub, 2, "{\"a\":2}")};
       }},
  };
  using Frames = std::vector<std::string>;
  const struct {
    const char* label;
    std::function<std::vector<std::string>(const Frames& frames)> pieces;
  } splits[] = {
      {"all in one read", [](const Frames& frames) { return Frames{std::accumulate(frames.begin(), frames.end(), std::string())}; }},
      {"reads ending where WebSocket frames end", [](const Frames& frames) { return frames; }},
      {"reads ending in the middle of frames",
       [](const Frames& frames) {
         Frames pieces{""};
         for (const std::string& f : frames) {
           pieces.back() += f.substr(0, f.size() / 2);
           pieces.push_back(f.substr(f.size() / 2));
         }
         return pieces;
       }},
      {"seven bytes a read",
       [](const Frames& frames) {
         const std::string all = std::accumulate(frames.begin(), frames.end(), std::string());
         Frames pieces;
         for (std::size_t at = 0; at < all.size(); at += 7) pieces.push_back(all.substr(at, 7));
         return pieces;
       }},
  };
  // An unmasked final text frame, as a server sends it.
  auto webSocketText = [](const std::string& payload) {
    std::string frame{static_cast<char>(0x81)};
    if (payload.size() < 126) {
      frame.push_back(static_cast<char>(payload.size()));
    } else {
      frame += {static_cast<char>(126), static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xff)};
    }
    return frame + payload;
  };
  const std::vector<std::string> expected{"0:{\"a\":0}", "1:{\"a\":1}", "2:{\"a\":2}"};
  for (const auto& stream : streams) {
    for (const auto& split : splits) {
      SCOPED_TRACE(std::string(stream.label) + ", " + split.label);
      PiecewiseServer server;
      auto client = stomp::Client::create(server.url(), {}, false);
      bool connected = false;
      client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
      ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));
      std::vector<std::string> got;
      auto subscription = client->subscribe("/topic/q", {}, [&](const stomp::MessageHeaders& headers, const std::string& body) {
        got.push_back(headers.at("message-id") + ":" + body);
      });
      Frames frames;
      for (const std::string& payload : stream.payloads(subscription->identifier())) frames.push_back(webSocketText(payload));
      server.write(split.pieces(frames));
      ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return got.size() == expected.size(); }, 10.0)) << got.size();
      EXPECT_EQ(got, expected);
      EXPECT_TRUE(client->connected());
      client->disconnect();
      EXPECT_TRUE(eventually([&] { return !client->connected(); }));
    }
  }
}

// A handler that lets go of the client or of its subscription in the middle of a burst: the
// messages up to it arrived, and the rest of the burst is read without the handler or the client
// being used after they went.
TEST_F(StompClientTest, AHandlerMayDropTheClientOrItsSubscriptionInTheMiddleOfABurst) {
  for (const bool dropClient : {true, false}) {
    SCOPED_TRACE(dropClient ? "drops the client" : "unsubscribes");
    BurstServer server(4);
    auto client = stomp::Client::create(server.url(), {}, false);
    bool connected = false;
    client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));
    std::vector<std::string> ids;
    std::shared_ptr<stomp::Subscription> subscription;
    subscription = client->subscribe("/topic/q", {}, [&](const stomp::MessageHeaders& headers, const std::string&) {
      ids.push_back(std::string(headers.at("message-id")));
      if (ids.size() != 2) return;
      if (dropClient) client.reset();
      else subscription->unsubscribe();
    });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return ids.size() >= 2; }, 10.0));
    foundation::RunLoop::main().runFor(0.05);
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], "0");
    EXPECT_EQ(ids[1], "1");
    if (!dropClient) {
      EXPECT_EQ(ids.size(), 2u);
      client->disconnect();
      EXPECT_TRUE(eventually([&] { return !client->connected(); }));
    }
  }
}

// A malformed frame or an ERROR in the middle of a burst: the messages before it reach their
// handler in order, the connection then ends with that error, and nothing after it is read (after
// the ERROR: heart-beats, a message and a RECEIPT, each its own WebSocket message).
TEST_F(StompClientTest, AMalformedFrameOrAnErrorEndsTheConnectionAfterTheMessagesBeforeIt) {
  const std::string later =
      std::string("MESSAGE\ndestination:/topic/q\nsubscription:{}\nmessage-id:99\n\nlate") + '\0';
  const struct {
    const char* label;
    std::vector<std::string> after;
    std::string closed;
  } cases[] = {
      {"a header line without a colon", {std::string("MESSAGE\nsubscription:{}\nno colon here\n\nx") + '\0', later},
       "closed:malformed frame from the server"},
      {"an undefined escape", {std::string("MESSAGE\nsubscription:{}\nmessage-id:a\\qb\n\nx") + '\0', later},
       "closed:malformed frame from the server"},
      {"an ERROR",
       {std::string("ERROR\nmessage:session ended\n\n") + '\0', "\n", "\n", later, std::string("RECEIPT\n\n") + '\0'},
       "closed:session ended"},
  };
  for (const auto& c : cases) {
    BurstServer server(3, c.after);
    auto recorder = std::make_shared<Recorder>();
    auto client = stomp::Client::create(server.url(), {}, false);
    client->setListener(recorder);
    bool connected = false;
    client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0)) << c.label;
    std::vector<std::string> ids;
    auto subscription = client->subscribe("/topic/q", {}, [&](const stomp::MessageHeaders& headers, const std::string&) {
      ids.push_back(std::string(headers.at("message-id")));
    });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return !recorder->events.empty(); }, 10.0)) << c.label;
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "2"})) << c.label;
    EXPECT_EQ(recorder->events.front().substr(0, c.closed.size()), c.closed) << c.label << ": " << recorder->events.front();
    EXPECT_FALSE(client->connected()) << c.label;
  }
}

TEST_F(StompClientTest, TheClientAnswersPingsJoinsFragmentsAndAnswersTheServersClose) {
  auto recorder = std::make_shared<Recorder>();
  ControlFrameServer server;
  auto client = stomp::Client::create(server.url(), {}, false);
  client->setListener(recorder);
  std::string version;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) {
    if (frame) version = frame->headerOr("version", "");
    client->send("/app/ping", {}, "after the pong");
  });
  ASSERT_TRUE(eventually([&] { return recorder->events.size() == 1; }));
  EXPECT_EQ(version, "1.2");
  EXPECT_EQ(recorder->events[0], "closed:the server closed the connection:down");
  server.join();
  EXPECT_EQ(server.pongs, std::vector<std::string>{"p1"});
  EXPECT_FALSE(server.closeError) << server.closeError.message();  // its close was answered
}

// More than the socket's buffers hold, written while the server reads nothing: every frame still
// arrives whole and in order once it reads.
TEST_F(StompClientTest, WritesThatFillTheSocketWaitForRoomAndArriveWholeInOrder) {
  LateReaderServer server;
  auto client = stomp::Client::create(server.url(), {}, false);
  bool connected = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));
  constexpr int kSends = 400;  // 400 × 64 KiB: 25 MiB, past any loopback buffer
  std::vector<std::string> sent;
  for (int i = 0; i < kSends; ++i) {
    std::string body(64 * 1024, static_cast<char>('a' + i % 26));
    body.replace(0, std::to_string(i).size(), std::to_string(i));
    sent.push_back(body);
    client->send("/app/bulk", {}, std::move(body));
  }
  server.release();
  // A close waits for the queue only so long, so the test waits for the server first.
  for (int i = 0; i < 6000 && server.received != sent.size(); ++i) foundation::RunLoop::main().runFor(0.01);
  EXPECT_EQ(server.received, sent.size());
  client->disconnect();
  EXPECT_TRUE(eventually([&] { return !client->connected(); }));
  server.join();
  ASSERT_EQ(server.bodies.size(), sent.size());
  for (int i = 0; i < kSends; ++i) ASSERT_EQ(server.bodies[i], sent[i]) << i;
}

TEST_F(StompClientTest, FramesThatArriveWithTheUpgradeAnswerAreRead) {
  EagerServer server;
  auto client = stomp::Client::create(server.url(), {}, false);
  bool connected = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));
  // The server then ends the connection.
  EXPECT_TRUE(eventually([&] { return !client->connected(); }));
}

}  // namespace
