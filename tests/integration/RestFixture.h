#pragma once
// Shared set-up of the tests that send real requests through the REST pipeline to the simulated
// back end: one back end per test suite, a fresh data root per test, the base URL pointed at the
// back end, the session and configuration reloaded, and helpers to wait for answers and to read
// what the back end received. Test thread (the main thread).

#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "NETWORK/NETWORK/ENCRYPT/OVBodyKeyTableSetting.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVWebSocket.h"
#include "support/ListedPopups.h"
#include "support/BackendSim.h"
#include "support/RouteRecorder.h"
#include "support/SimControl.h"
#include "support/TemporaryDataRoot.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace resttest {

// Counts the posts of the session's and configuration's notifications.
class NotificationCounter {
 public:
  NotificationCounter() {
    for (const char* name : {"kUserLoginStateChangeNotification", "kUserInfoChangeNotification",
                             "kLocationStateChangeNotification"}) {
      tokens_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
          name, [this, name](const foundation::Notification&) { ++counts_[name]; }));
    }
  }
  int operator[](const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
  }
  void reset() { counts_.clear(); }

 private:
  std::vector<foundation::NotificationCenter::Token> tokens_;
  std::map<std::string, int> counts_;
};

class RestTest : public ::testing::Test {
 protected:
  // A back end of its own for each test (it starts in a few milliseconds), so that no test sees
  // what another changed in its world, whatever order they run in.
  virtual std::vector<std::string> simArguments() const { return {"--tick-ms", "0"}; }
  ~RestTest() override { sim_.reset(); }

  void SetUp() override {
    sim_ = testsupport::BackendSim::start(simArguments());
    ::setenv("VUVUZ_FRONT_DOMAIN", sim_->httpBase().c_str(), 1);
    // A signed-in session opens its chat connections to this back end, signed with its token.
    ::setenv("VUVUZ_SOCKET_URL", sim_->wsBase().c_str(), 1);
    OVWebSocket::setTokenProvider([] { return OVCustomerManager::sharedManager().token().value_or(""); });
    OVBodyKeyTableSetting::setCurrent(std::nullopt);
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}});
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
    OVNetWorkConfig::reset();
    control().clearFaults();
    control().clearRequests();
    testsupport::clearListedPopups();
    routes.emplace(std::vector<std::string>{"vuvuz://orv/app/service"});
  }
  void TearDown() override {
    if (!sim_) return;  // its start failed in SetUp, which says why
    control().call("POST", "/__sim/release", "{}");
    control().clearFaults();
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
    ::unsetenv("VUVUZ_SOCKET_URL");
  }

  std::optional<testsupport::RouteRecorder> routes;

  static testsupport::SimControl control() { return testsupport::SimControl(sim_->port()); }

  // Runs the main loop until `done` holds; false after 10 s of real time.
  template <class Done>
  static bool waitFor(Done done) {
    return foundation::RunLoop::main().runUntil([&] { return static_cast<bool>(done()); }, 10);
  }

  // Sends through `start` (which receives the completion) and waits for the answer.
  template <class Start>
  static OVResponse answer(Start start) {
    std::optional<OVResponse> got;
    start([&](const OVResponse& r) { got = r; });
    EXPECT_TRUE(waitFor([&] { return got.has_value(); })) << "no answer within 10 s";
    return got.value_or(OVResponse{});
  }

  // Waits until `path` has an answer held back by a "hold" fault, then sends it.
  // The main loop runs meanwhile, since some requests are sent from work it holds.
  static void releaseWhenHeld(const std::string& path) {
    if (!waitFor([&] { return control().release(path) > 0; })) ADD_FAILURE() << "no request to " << path << " arrived";
  }

  // Logs in with a demo user through the service and hands the token to the session, as the
  // sign-in screen does; answers the token.
  static std::string logIn(const std::string& mobile = "81-13800000001") {
    const OVResponse r = answer([&](OVCompletionClosure done) {
      OVCustomerNetService::loginWithMobile(mobile, std::string("demo1234"), std::nullopt, std::nullopt, done);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    const auto* token = r.responseData.is_object() ? r.responseData.get_object().if_contains("token") : nullptr;
    if (!token) return "";
    OVCustomerManager::sharedManager().onUpdateToken(*token);
    return std::string(token->as_string());
  }

  // Registers a new user (who gets a demo account only) through the service and hands the token
  // to the session, as the registration screen does.
  static void registerAndLogIn(const std::string& mobile) {
    const OVResponse r = answer([&](OVCompletionClosure done) {
      OVCustomerNetService::registerWithMobile(mobile, std::string("demo1234"), std::string("888888"), std::nullopt,
                                               std::nullopt, done);
    });
    ASSERT_EQ(r.responseCode, 200) << r.responseMessage;
    OVCustomerManager::sharedManager().onUpdateToken(r.responseData.at("token"));
  }

  // The last request to `path` as the back end received it.
  static boost::json::object lastRequest(const std::string& path) {
    auto list = control().requests(path);
    EXPECT_FALSE(list.empty()) << "no request to " << path;
    return list.empty() ? boost::json::object{} : list.back().as_object();
  }

  testsupport::TemporaryDataRoot root_;
  static inline std::unique_ptr<testsupport::BackendSim> sim_;
};

}  // namespace resttest
