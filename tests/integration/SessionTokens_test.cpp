// Tokens from outside (a sign-in answer, the secure store) against the simulated back end: only a
// bearer token opens a session; anything else fails cleanly and leaves nothing stored.
#include "RestFixture.h"

#include "Foundation/SecureStore.h"
#include "support/LogCapture.h"

namespace {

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

TEST_F(SessionTokens, ASignInAnswerWithABadTokenArrivesWithoutItAndStoresNothing) {
  for (const auto& bad : badTokens()) {
    control().fault({{"path", "/user/auth/login"}, {"data", {{"token", bad.token}, {"userId", "10001"}}}});
    testsupport::LogCapture log;
    const OVResponse r = answer([](OVCompletionClosure done) {
      OVCustomerNetService::loginWithMobile(std::string("13800000001"), std::string("demo1234"), std::nullopt,
                                            std::nullopt, done);
    });
    // The screens' own handling of an unusable answer applies; it is no network failure.
    EXPECT_EQ(r.responseCode, 200) << bad.name;
    ASSERT_TRUE(r.responseData.is_object()) << bad.name;
    EXPECT_FALSE(r.responseData.as_object().contains("token")) << bad.name;
    EXPECT_EQ(r.responseData.as_object().at("userId"), "10001") << bad.name;
    EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin()) << bad.name;
    EXPECT_TRUE(storedToken().is_null()) << bad.name;
    EXPECT_TRUE(log.contains("no usable bearer-token text")) << bad.name;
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
  for (const std::string& bad : {std::string("abc\nX-Injected: 1"), std::string(5000, 'a'), std::string("a b")}) {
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

}  // namespace
