#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class AccountOpeningEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  AccountOpeningEndpointsTest() : RestApiFixture(60LL * 24 * 3600 * 1000) {}

  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
};

TEST_F(AccountOpeningEndpointsTest, TheOpenerHasNeitherATradingAccountNorAnEMail) {
  const std::string token = login("81-13800000044");
  EXPECT_TRUE(call(token, "GET", "/trade/account/list").at("data").as_array().empty());
  EXPECT_EQ(call(token, "GET", "/trade/account/open/info").at("data").at("email").as_string(), "");
  // The demo code binds an address, and the opening information carries it from then on.
  EXPECT_EQ(code(call(token, "PUT", "/user/info/update/email", {{"email", "ab@x.com"}, {"newCode", "888888"}})), 200);
  EXPECT_EQ(call(token, "GET", "/trade/account/open/info").at("data").at("email").as_string(), "ab@x.com");
}

TEST_F(AccountOpeningEndpointsTest, TheOpeningInformationCarriesTheCheckedDocument) {
  const auto info = call(login("81-13800000001"), "GET", "/trade/account/open/info").at("data").as_object();
  EXPECT_EQ(info.at("documentType").as_string(), "PASSPORT");
  EXPECT_EQ(info.at("documentNo").as_string(), "P1000001");
  EXPECT_EQ(call(login("81-13800000044"), "GET", "/trade/account/open/info").at("data").at("documentNo").as_string(), "")
      << "nothing before an identity check";
}

}  // namespace
