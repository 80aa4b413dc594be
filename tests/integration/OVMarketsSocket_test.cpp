// The market push socket against the simulated back end on loopback: the topics it holds per price
// group, ticks reaching listeners, and resubscription after the server drops and comes back.
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include "Foundation/RunLoop.h"
#include "Network/ManualReachability.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "support/BackendSim.h"
#include "support/ManualClock.h"
#include "support/SimControl.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testsupport::BackendSim;

struct Listener : OVMarketsWebSocketDelegate {
  void socket_onQuotationSocketConnectChanged(bool connected, const net::NetworkError* error) override {
    connections.push_back(connected && !error);
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& m) override { quotes.push_back(m.s + " " + m.b); }
  void socket_onReceivedLatestRate(const OVLatestRateModel& m) override { rates.push_back(m.c + " " + m.b); }
  std::vector<bool> connections;
  std::vector<std::string> quotes, rates;
};

class OVMarketsSocketTest : public testsupport::ManualClockTest {
 protected:
  void SetUp() override {
    previousMaker_ = net::Reachability::setMaker([r = reachability_] { return r; });
    sim_ = BackendSim::start({"--tick-ms", "0"});
    ::setenv("VUVUZ_SOCKET_URL", sim_->wsBase().c_str(), 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    socket_ = std::make_unique<OVMarketsSocket>();
    socket_->addDelegate(listener_);
  }
  void TearDown() override {
    socket_.reset();
    ::unsetenv("VUVUZ_SOCKET_URL");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    net::Reachability::setMaker(previousMaker_);
  }

  static bool waitFor(const std::function<bool()>& done) { return foundation::RunLoop::main().runUntil(done, 10.0); }

  void connect() {
    socket_->connect();
    ASSERT_TRUE(waitFor([&] { return listener_->connections == std::vector<bool>{true}; }));
  }

  std::vector<std::string> topics() const {
    std::vector<std::string> out;
    for (const auto& task : socket_->webSocket()->subTaskArray()) out.push_back(task->topic);
    return out;
  }

  // Pushes until the server reports `receivers` (a SUBSCRIBE may still be on its way).
  bool pushReaches(const std::string& destination, const std::string& body, int receivers = 1) {
    for (int i = 0; i < 200; ++i) {
      if (testsupport::simPush(sim_->port(), "market", destination, body) == receivers) return true;
      foundation::RunLoop::main().runFor(0.01);
    }
    return false;
  }

  testsupport::TemporaryDataRoot dataRoot_;
  std::shared_ptr<net::ManualReachability> reachability_ = std::make_shared<net::ManualReachability>(true);
  net::Reachability::Maker previousMaker_;
  std::unique_ptr<BackendSim> sim_;
  std::unique_ptr<OVMarketsSocket> socket_;
  std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
};

TEST_F(OVMarketsSocketTest, ConnectingSubscribesTheCommonTopicsAndTicksReachListeners) {
  connect();
  EXPECT_EQ(socket_->webSocket()->socketUrl(), sim_->wsBase() + "/webSocket/market");
  EXPECT_EQ(topics(), (std::vector<std::string>{"/topic/latest_quotation/*.*", "/topic/exchange_rate/*"}));

  ASSERT_TRUE(pushReaches("/topic/latest_quotation/FOREX.EURUSD", R"({"s":"EURUSD","t":1,"a":"1.1","b":"1.09"})"));
  ASSERT_TRUE(pushReaches("/topic/exchange_rate/JPY", R"({"c":"JPY","a":"0.0067","b":"0.0066"})"));
  ASSERT_TRUE(waitFor([&] { return !listener_->quotes.empty() && !listener_->rates.empty(); }));
  EXPECT_EQ(listener_->quotes.front(), "EURUSD 1.09");
  EXPECT_EQ(listener_->rates.front(), "JPY 0.0066");

  // The group starts absent, so a first empty group is a change: the same topics, subscribed anew once.
  const auto tasks = socket_->webSocket()->subTaskArray();
  socket_->updateGroup(std::string());
  EXPECT_EQ(topics(), (std::vector<std::string>{"/topic/latest_quotation/*.*", "/topic/exchange_rate/*"}));
  const auto renewed = socket_->webSocket()->subTaskArray();
  ASSERT_EQ(renewed.size(), 2u);
  EXPECT_NE(renewed[0], tasks[0]);
  socket_->updateGroup(std::string());
  EXPECT_EQ(socket_->webSocket()->subTaskArray(), renewed);
}

TEST_F(OVMarketsSocketTest, AGroupHoldsExactlyItsTwoTopicsAndTheSameGroupAgainChangesNothing) {
  connect();
  socket_->updateGroup(std::string("G1"));
  EXPECT_EQ(topics(), (std::vector<std::string>{"/topic/latest_quotation/group/G1/*.*", "/topic/exchange_rate/group/G1/*"}));
  const auto tasks = socket_->webSocket()->subTaskArray();

  socket_->updateGroup(boost::json::value("G1"));
  EXPECT_EQ(socket_->webSocket()->subTaskArray(), tasks) << "no unsubscribe, no new subscription";
  ASSERT_TRUE(pushReaches("/topic/latest_quotation/group/G1/METALS.XAUUSD", R"({"s":"XAUUSD","t":1,"a":"2","b":"1"})"));
  // The common feed is no longer held: a common push reaches nobody.
  EXPECT_EQ(testsupport::simPush(sim_->port(), "market", "/topic/latest_quotation/METALS.XAUUSD", "{}"), 0);

  socket_->updateGroup(boost::json::value(nullptr));  // not text: the common prices again
  EXPECT_EQ(topics(), (std::vector<std::string>{"/topic/latest_quotation/*.*", "/topic/exchange_rate/*"}));
  ASSERT_TRUE(pushReaches("/topic/exchange_rate/EUR", R"({"c":"EUR","a":"1","b":"1"})"));
  EXPECT_EQ(testsupport::simPush(sim_->port(), "market", "/topic/exchange_rate/group/G1/EUR", "{}"), 0);
}

TEST_F(OVMarketsSocketTest, AGroupWithFrameCharactersStaysOneDestination) {
  connect();
  const std::string group = "G:1\nx\\y";
  socket_->updateGroup(group);
  // The SUBSCRIBE frame escapes the group, so the server holds the destination as it was meant.
  EXPECT_TRUE(pushReaches("/topic/exchange_rate/group/" + group + "/EUR", R"({"c":"EUR","a":"1","b":"1"})"));
  EXPECT_TRUE(socket_->webSocket()->connected());
}

TEST_F(OVMarketsSocketTest, AfterTheServerDropsAndAcceptsAgainBothTopicsAreResubscribedInTheCurrentGroup) {
  connect();
  socket_->updateGroup(std::string("G1"));
  const auto port = sim_->port();
  sim_->stop();
  ASSERT_TRUE(waitFor([&] { return listener_->connections.size() >= 2; }));  // the loss's immediate retry failed
  EXPECT_FALSE(listener_->connections.back());
  EXPECT_TRUE(topics().empty());

  socket_->updateGroup(std::string("G2"));  // while down: nothing subscribed, the next connection uses G2
  EXPECT_TRUE(topics().empty());

  sim_ = BackendSim::start({"--tick-ms", "0", "--port", std::to_string(port)});
  const auto due = foundation::RunLoop::main().nextDueTime();
  ASSERT_TRUE(due);
  advance(*due - now());
  ASSERT_TRUE(waitFor([&] { return listener_->connections.back(); }));
  EXPECT_EQ(topics(), (std::vector<std::string>{"/topic/latest_quotation/group/G2/*.*", "/topic/exchange_rate/group/G2/*"}));
  ASSERT_TRUE(pushReaches("/topic/latest_quotation/group/G2/FOREX.EURUSD", R"({"s":"EURUSD","t":1,"a":"2","b":"1"})"));
  ASSERT_TRUE(pushReaches("/topic/exchange_rate/group/G2/JPY", R"({"c":"JPY","a":"2","b":"1"})"));
}

}  // namespace
