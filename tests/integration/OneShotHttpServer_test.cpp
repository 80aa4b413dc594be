// The test servers' own ends: a test's server goes away at the end of its scope, whatever a client
// still holds open.
#include "support/OneShotHttpServer.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace asio = boost::asio;

// Connections waiting to be accepted by the loopback listener on `port` (Linux gives it as the
// listening socket's receive queue), or -1 when no such listener is found.
int waitingToBeAccepted(unsigned short port) {
  std::ifstream tcp("/proc/net/tcp");
  std::string line;
  std::getline(tcp, line);
  while (std::getline(tcp, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    if (state != "0A" || std::stoul(local.substr(local.find(':') + 1), nullptr, 16) != port) continue;
    return static_cast<int>(std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16));
  }
  return -1;
}

// A browser opens connections ahead and may never ask on them; the server's end used to wait
// for such a connection to be given up (a minute in a web engine). The client here gives up only
// once the end has come or a generous while has passed.
TEST(OneShotHttpServerEnd, ComesWhileAClientHoldsAConnectionItNeverAskedOn) {
  asio::io_context io;
  asio::ip::tcp::socket client(io);
  auto server = std::make_unique<testsupport::OneShotHttpServer>(200, "text/plain", "answer");
  const auto port = static_cast<unsigned short>(std::stoi(server->base().substr(server->base().rfind(':') + 1)));
  client.connect({asio::ip::make_address("127.0.0.1"), port});
  // Until the server has taken the connection (it then waits for a request on it).
  for (int i = 0; i < 10000 && waitingToBeAccepted(port) != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(waitingToBeAccepted(port), 0);

  std::promise<void> ended;
  auto end = ended.get_future();
  std::thread ending([&] {
    server.reset();
    ended.set_value();
  });
  const bool endedAlone = end.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  boost::system::error_code ec;
  if (endedAlone) {
    char byte;
    asio::read(client, asio::buffer(&byte, 1), ec);
  }
  client.close();  // lets a server that waits for the client end after all
  ending.join();
  EXPECT_TRUE(endedAlone) << "the server's end waited for the client";
  EXPECT_TRUE(ec) << "the connection is closed at the end, nothing answered on it";
}

}  // namespace
