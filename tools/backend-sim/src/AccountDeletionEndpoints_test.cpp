// Account deletion on the simulated back end: 552 while nothing is pending, a "LIVE" request kept
// under review ("SUBMIT", then 551 for another), a demo-only user deleted at once (the status then
// reports the account gone and the log-in refuses it), and a "DEMO" deletion refused for a user
// whose live account is usable: the client only picks screens, the back end decides.
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class AccountDeletionTest : public testing_sim::RestApiFixture {
 protected:
  AccountDeletionTest() : RestApiFixture(60LL * 24 * 3600 * 1000) {}
  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  json::object call(const std::string& token, const char* method, const char* path,
                    std::map<std::string, std::string> params = {}) {
    return send(request(method, path, std::move(params), token));
  }
  std::int64_t destroy(const std::string& token, const char* type, std::map<std::string, std::string> more = {}) {
    more["serverType"] = type;
    more["verificationCode"] = "888888";
    return code(call(token, "PUT", "/user/auth/destruction", more));
  }
  void sendPhoneCode(const std::string& token, const std::string& mobile) {
    ASSERT_EQ(code(call(token, "POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", mobile}})), 200);
  }
  const std::map<std::string, std::string> identity = {
      {"documentType", "PASSPORT"}, {"idNo", "P8"}, {"img", "/files/s.png"}, {"name", "Kenji Sato"}};
};

TEST_F(AccountDeletionTest, ALiveRequestIsKeptUnderReview) {
  const std::string token = login("81-13800000008");
  EXPECT_EQ(code(call(token, "GET", "/user/auth/userDestroyStatus")), 552) << "nothing pending";
  EXPECT_EQ(destroy(token, "LIVE", identity), 630) << "no code was sent yet";
  sendPhoneCode(token, "81-13800000008");
  EXPECT_EQ(destroy(token, "LIVE", {{"idNo", "P8"}}), 400) << "the identity is required";
  EXPECT_EQ(destroy(token, "DEMO"), 400) << "a usable live account is deleted through review only";
  EXPECT_EQ(destroy(token, "LIVE", identity), 200);
  const auto status = call(token, "GET", "/user/auth/userDestroyStatus");
  EXPECT_EQ(code(status), 200);
  EXPECT_EQ(status.at("data"), "SUBMIT");
  EXPECT_EQ(destroy(token, "LIVE", identity), 551);
}

TEST_F(AccountDeletionTest, ADemoOnlyUserIsDeletedAtOnce) {
  const std::string token = login("81-13800000009");
  sendPhoneCode(token, "81-13800000009");
  EXPECT_EQ(destroy(token, "DEMO"), 200);
  EXPECT_EQ(code(call(token, "GET", "/user/auth/userDestroyStatus")), 402) << "its sessions ended";
  const auto again = send(request("PUT", "/user/auth/login", {{"mobile", "81-13800000009"}, {"password", "demo1234"}}));
  EXPECT_EQ(code(again), 604);
}

}  // namespace
