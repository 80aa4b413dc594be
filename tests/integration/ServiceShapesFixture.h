#pragma once
// Shared set-up of the tests that check a service's requests as the back end receives them: the
// demo user signed in with no trading account chosen, and the check of one call's method and
// parameters. Test thread (the main thread).

#include "RestFixture.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include <boost/json/serialize.hpp>

#include <functional>
#include <string>

namespace resttest {

class ServiceShapesTest : public RestTest {
 protected:
  using Send = std::function<QDLTask(OVCompletionClosure)>;
  // One call, and exactly what of it arrives after decryption.
  struct Shape {
    const char* name;
    const char* method;
    const char* path;
    Send send;
    boost::json::object params;
  };

  void SetUp() override {
    RestTest::SetUp();
    logIn();
    // The sign-in's own account refreshes must not replace the accounts the cases choose.
    OVTradeAccountManager::shardManager().reset();
  }
  void TearDown() override {
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    RestTest::TearDown();
  }

  // Sends the call and checks what the back end received; a POST's or PUT's body travels
  // encrypted, never in the query.
  static void expectArrives(const Shape& c) {
    answer(c.send);
    const auto seen = lastRequest(c.path);
    if (seen.empty()) return;  // said so already
    EXPECT_EQ(seen.at("method"), c.method) << c.name;
    EXPECT_EQ(seen.at("params"), c.params) << c.name << ": " << boost::json::serialize(seen.at("params"));
    if (const std::string method = c.method; method == "POST" || method == "PUT") {
      EXPECT_EQ(seen.at("query"), "") << c.name << " travels encrypted";
    }
  }
};

}  // namespace resttest
