// The test servers' own ends: a test's server goes away at the end of its scope, whatever a client
// still holds open.
#include "support/OneShotHttpServer.h"

#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include <memory>

namespace {

namespace asio = boost::asio;

// A browser opens connections ahead and may never ask on them; the server's end used to wait
// for such a connection to be given up (a minute in a web engine). Here the client closes only
// after the end, so a server that waited for it would never end.
TEST(OneShotHttpServerEnd, ComesWhileAClientHoldsAConnectionItNeverAskedOn) {
  asio::io_context io;
  asio::ip::tcp::socket client(io);
  auto server = std::make_unique<testsupport::OneShotHttpServer>(200, "text/plain", "answer");
  client.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(std::stoi(server->base().substr(17)))});
  server.reset();
  char byte;
  boost::system::error_code ec;
  asio::read(client, asio::buffer(&byte, 1), ec);
  EXPECT_TRUE(ec) << "the connection is closed at the end, nothing answered on it";
}

}  // namespace
