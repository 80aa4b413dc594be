#include "support/BackendSim.h"

#include <boost/asio.hpp>
#include <gtest/gtest.h>

namespace {

std::string httpGet(std::uint16_t port, const std::string& target) {
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket s(io);
  s.connect({boost::asio::ip::make_address("127.0.0.1"), port});
  const std::string req = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  boost::asio::write(s, boost::asio::buffer(req));
  std::string reply;
  boost::system::error_code ec;
  char buf[4096];
  for (;;) {
    const auto n = s.read_some(boost::asio::buffer(buf), ec);
    if (ec) break;
    reply.append(buf, n);
  }
  return reply;
}

TEST(BackendSim, StartsOnAFreePortServesAndStopsCleanlyOnEitherSignal) {
  for (int signal : {SIGTERM, SIGINT}) {
    auto sim = testsupport::BackendSim::start({"--tick-ms", "50"});
    ASSERT_NE(sim->port(), 0);
    // Without the device header the answer is an error envelope, not a crash.
    EXPECT_NE(httpGet(sim->port(), "/front/common/update").find("\"code\":400"), std::string::npos);
    EXPECT_EQ(sim->stop(signal), 0) << signal;
    EXPECT_NE(sim->output().find("stopped"), std::string::npos);
  }
}

TEST(BackendSim, TwoServersRunSideBySideOnTheirOwnPorts) {
  auto a = testsupport::BackendSim::start();
  auto b = testsupport::BackendSim::start();
  EXPECT_NE(a->port(), b->port());
}

TEST(BackendSim, ABadSettingIsReportedNotServed) {
  EXPECT_THROW(testsupport::BackendSim::start({"--key-table", "not-hex"}), std::runtime_error);
}

}  // namespace
