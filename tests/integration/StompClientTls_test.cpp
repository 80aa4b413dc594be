// The STOMP client over wss against the simulated back end's TLS port: the certificate chain and
// the host name are always checked; plain ws goes only to this machine.
#include "Network/StompClient.h"
#include "Network/TlsContext.h"

#include "Foundation/RunLoop.h"
#include "support/BackendSim.h"
#include "support/ManualClock.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>

namespace {

using Kind = net::NetworkError::Kind;

struct Outcome {
  bool connected = false;
  std::optional<Kind> error;
};

Outcome connectOnce(const std::string& url, std::shared_ptr<boost::asio::ssl::context> tls) {
  auto client = stomp::Client::create(url, {}, true, {tls});
  Outcome outcome;
  bool done = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError* error) {
    done = true;
    outcome.connected = frame && !error && client->connected();
    if (error) outcome.error = error->kind;
  });
  EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return done; }, 10.0)) << url;
  return outcome;
}

class StompClientTlsTest : public testsupport::ManualClockTest {};

TEST_F(StompClientTlsTest, TheServerIsAcceptedOnlyWhenItsAuthorityIsTrustedAndItsNameMatches) {
  testsupport::TestCertificates forLoopback({"DNS:localhost", "IP:127.0.0.1"});
  testsupport::TestCertificates forElsewhere({"DNS:elsewhere.invalid"});
  auto loopbackSim = testsupport::BackendSim::start(
      {"--tick-ms", "0", "--tls-cert", forLoopback.certificateFile(), "--tls-key", forLoopback.keyFile()});
  auto elsewhereSim = testsupport::BackendSim::start(
      {"--tick-ms", "0", "--tls-cert", forElsewhere.certificateFile(), "--tls-key", forElsewhere.keyFile()});
  ASSERT_NE(loopbackSim->tlsPort(), 0);
  auto wss = [](const testsupport::BackendSim& sim, const std::string& host) {
    return "wss://" + host + ":" + std::to_string(sim.tlsPort()) + "/webSocket/market";
  };

  struct Case {
    const char* what;
    std::string url;
    std::shared_ptr<boost::asio::ssl::context> tls;
    Outcome expected;
  };
  const Case cases[] = {
      {"an authority the system does not know", wss(*loopbackSim, "127.0.0.1"), net::defaultTlsContext(), {false, Kind::Tls}},
      {"our own authority, trusted", wss(*loopbackSim, "127.0.0.1"), net::tlsContextTrusting(forLoopback.authorityPem()), {true, {}}},
      {"trusted, by name", wss(*loopbackSim, "localhost"), net::tlsContextTrusting(forLoopback.authorityPem()), {true, {}}},
      {"trusted, but issued for another host", wss(*elsewhereSim, "127.0.0.1"), net::tlsContextTrusting(forElsewhere.authorityPem()), {false, Kind::Tls}},
      {"another authority than the one trusted", wss(*elsewhereSim, "127.0.0.1"), net::tlsContextTrusting(forLoopback.authorityPem()), {false, Kind::Tls}},
  };
  for (const auto& c : cases) {
    const Outcome got = connectOnce(c.url, c.tls);
    EXPECT_EQ(got.connected, c.expected.connected) << c.what;
    EXPECT_EQ(got.error, c.expected.error) << c.what;
  }
}

TEST_F(StompClientTlsTest, PlainWebSocketsGoOnlyToThisMachine) {
  auto sim = testsupport::BackendSim::start({"--tick-ms", "0"});
  EXPECT_TRUE(connectOnce(sim->wsBase() + "/webSocket/market", nullptr).connected);
  for (const char* url : {"ws://192.0.2.1/webSocket/market", "ws://example.com:8080/webSocket/market",
                          "http://127.0.0.1/webSocket/market", "not a url"}) {
    const Outcome got = connectOnce(url, nullptr);
    EXPECT_FALSE(got.connected) << url;
    EXPECT_EQ(got.error, Kind::Refused) << url;
  }
}

}  // namespace
