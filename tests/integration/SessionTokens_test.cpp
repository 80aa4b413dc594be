// Tokens from outside (a sign-in answer, the secure store) against the simulated back end: only a
// bearer token opens a session; anything else fails cleanly and leaves nothing stored.
#include "LaunchFixture.h"

#include "Foundation/SecureStore.h"
#include "support/LogCapture.h"

#include <fstream>

namespace {

using resttest::LaunchTest;
using resttest::RestTest;

boost::json::value storedToken() {
  const auto token = foundation::SecureStore::shared().getString("kUserToken", "kUserToken");
  return token ? boost::json::value(*token) : boost::json::value(nullptr);
}

struct BadToken {
  const char* name;
  boost::json::value token;
};

std::vector<BadToken> badTokens() {
  return {{"CR/LF", boost::json::value("abc\r\nX-Injected: 1")},
          {"2 MB", boost::json::value(std::string(2 << 20, 'a'))},
          {"number", boost::json::value(123456)},
          {"null", boost::json::value(nullptr)}};
}

class SessionTokens : public RestTest {};

TEST_F(SessionTokens, ASignInAnswerWithABadTokenFailsAsANetworkErrorAndStoresNothing) {
  for (const auto& bad : badTokens()) {
    control().fault({{"path", "/user/auth/login"}, {"data", {{"token", bad.token}, {"userId", "10001"}}}});
    testsupport::LogCapture log;
    const OVResponse r = answer([](OVCompletionClosure done) {
      OVCustomerNetService::loginWithMobile(std::string("13800000001"), std::string("demo1234"), std::nullopt,
                                            std::nullopt, done);
    });
    EXPECT_EQ(r.responseCode, 500) << bad.name;
    EXPECT_EQ(r.responseMessage, "Network error") << bad.name;
    EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin()) << bad.name;
    EXPECT_TRUE(storedToken().is_null()) << bad.name;
    EXPECT_TRUE(log.contains("no usable bearer token")) << bad.name;
    EXPECT_FALSE(log.contains("X-Injected")) << bad.name;
  }
  // The next start works.
  control().clearFaults();
  OVCustomerManager::sharedManager().reloadForTesting();
  EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin());
  ASSERT_FALSE(logIn().empty());
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());
  EXPECT_EQ(storedToken(), boost::json::value(*OVCustomerManager::sharedManager().token()));
}

TEST_F(SessionTokens, AStoredBadTokenIsRemovedAtStartAndTheUserSignedOut) {
  for (const std::string bad : {std::string("abc\nX-Injected: 1"), std::string(5000, 'a'), std::string("a b")}) {
    foundation::SecureStore::shared().setString("kUserToken", "kUserToken", bad);
    OVCustomerManager::sharedManager().reloadForTesting();
    EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin()) << bad.substr(0, 8);
    EXPECT_TRUE(storedToken().is_null()) << bad.substr(0, 8);
  }
  // Requests sent meanwhile carry no token at all, and signing in works.
  answer([](OVCompletionClosure done) { OVCustomerNetService::getUserInfoWithClassModel(std::nullopt, done); });
  const auto authorization = lastRequest("/user/info").at("authorization");
  EXPECT_TRUE(authorization.is_null() || authorization == "") << authorization;
  ASSERT_FALSE(logIn().empty());
}

class ScriptLogIn : public LaunchTest {
 protected:
  // Runs the application headless with a script that logs in; answers the exit code.
  int runLogInScript() {
    const auto script = root_.path() / "login.txt";
    std::ofstream(script) << "login 13800000001 demo1234\n";
    delegate = AppDelegate::create();
    return delegate->run({"vuvuz", "--data-root", root_.path().string(), "--screenshots",
                          (root_.path() / "shots").string(), "--script", script.string()});
  }
};

TEST_F(ScriptLogIn, ARefusedLogInSaysWhy) {
  struct Case {
    const char* name;
    boost::json::object fault;
    const char* reason;
  } cases[] = {
      {"non-JSON answer", {{"path", "/user/auth/login"}, {"body", "nonjson"}}, "log-in refused: the answer is no readable envelope"},
      {"numeric token", {{"path", "/user/auth/login"}, {"data", {{"token", 5}}}}, "log-in refused: code 500: Network error"},
      {"refused", {{"path", "/user/auth/login"}, {"code", 1001}, {"msg", "wrong password"}}, "log-in refused: code 1001: wrong password"},
  };
  for (const auto& c : cases) {
    control().clearFaults();
    control().fault(c.fault);
    testsupport::LogCapture log;
    EXPECT_EQ(runLogInScript(), 1) << c.name;
    EXPECT_TRUE(log.contains(c.reason)) << c.name << "\n" << log.text();
    EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin()) << c.name;
    EXPECT_TRUE(storedToken().is_null()) << c.name;
  }
  control().clearFaults();
  EXPECT_EQ(runLogInScript(), 0);
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());
}

}  // namespace
