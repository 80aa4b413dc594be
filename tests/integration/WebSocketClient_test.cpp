// A WebSocket attempt against a server that accepts the connection and then says nothing: the
// attempt ends on its own time-out, reported once as the failure of the step it stalled in.
#include "Network/WebSocketClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

namespace asio = boost::asio;
using Kind = net::NetworkError::Kind;

// Accepts one connection and holds it, silent, until destroyed.
class SilentServer {
 public:
  SilentServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}), socket_(io_) {
    thread_ = std::thread([this] {
      boost::system::error_code ec;
      acceptor_.accept(socket_, ec);
    });
  }
  ~SilentServer() {
    thread_.join();
    boost::system::error_code ec;
    socket_.close(ec);
  }
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::socket socket_;
  std::thread thread_;
};

// How one attempt ended, as its handlers reported it on the network thread.
struct Ending {
  std::mutex mutex;
  std::condition_variable changed;
  int closedCalls = 0;
  bool opened = false;
  std::optional<net::NetworkError> error;

  bool waitForClose(std::chrono::milliseconds within) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, within, [this] { return closedCalls > 0; });
  }
};

TEST(WebSocketClientTest, AnAttemptThatStallsEndsOnItsTimeOutAsAFailureOfTheStalledStep) {
  struct Case {
    const char* scheme;
    Kind kind;  // the step that waits for the silent server
  };
  for (const Case& c : {Case{"ws", Kind::Handshake}, Case{"wss", Kind::Tls}}) {
    SCOPED_TRACE(c.scheme);
    SilentServer server;
    Ending ending;
    net::WebSocketClient::Handlers handlers;
    handlers.opened = [&] {
      std::lock_guard lock(ending.mutex);
      ending.opened = true;
    };
    handlers.closed = [&](const net::NetworkError* error) {
      std::lock_guard lock(ending.mutex);
      ++ending.closedCalls;
      if (error) ending.error = *error;
      ending.changed.notify_all();
    };
    net::WebSocketClient::Options options;
    options.openTimeout = std::chrono::milliseconds(200);
    const std::string url = std::string(c.scheme) + "://127.0.0.1:" + std::to_string(server.port()) + "/webSocket/market";
    auto client = net::WebSocketClient::create(url, options, handlers);
    client->connect();
    ASSERT_TRUE(ending.waitForClose(std::chrono::seconds(20))) << "the attempt never ended";
    // A late second report would come from the network thread right after the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::lock_guard lock(ending.mutex);
    EXPECT_EQ(ending.closedCalls, 1);
    EXPECT_FALSE(ending.opened);
    ASSERT_TRUE(ending.error.has_value());
    EXPECT_EQ(ending.error->kind, c.kind);
    EXPECT_NE(ending.error->message.find("timed out"), std::string::npos) << ending.error->message;
  }
}

}  // namespace
