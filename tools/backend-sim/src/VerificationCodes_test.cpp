// The simulated SMS gateway: a signed-in user's phone codes go to the account's own number only,
// and count only for that user and the purpose they were sent for; sign-up codes are unchanged.
#include "VerificationCodes.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class VerificationCodesTest : public testing_sim::RestApiFixture {
 protected:
  VerificationCodesTest() : RestApiFixture(60LL * 24 * 3600 * 1000) {}
  std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  std::int64_t call(const std::string& token, const char* method, const char* path,
                    std::map<std::string, std::string> params) {
    return code(send(request(method, path, std::move(params), token)));
  }
  std::int64_t sendCode(const std::string& token, const std::string& dest, const char* type = "PHONE") {
    return call(token, "POST", "/user/vcode/send", {{"type", type}, {"dest", dest}});
  }
  const std::map<std::string, std::string> payee = {{"firstname", "Ann"}, {"lastname", "Lee"}, {"cardNumber", "1234"}};
};

TEST_F(VerificationCodesTest, ASignedInUsersPhoneCodeGoesToTheAccountsOwnNumberOnly) {
  const std::string token = login("81-13800000001");
  struct Case {
    const char* name;
    std::string token;
    const char* dest;
    const char* type;
    std::int64_t code;
  };
  const Case cases[] = {
      {"the account's own number", token, "81-13800000001", "PHONE", 200},
      {"another user's number", token, "81-13800000002", "PHONE", sim::kCodeWrongDestination},
      {"a number of nobody", token, "44-7700900123", "PHONE", sim::kCodeWrongDestination},
      {"the own number without its calling code", token, "13800000001", "PHONE", sim::kCodeWrongDestination},
      {"an e-mail code to a new address", token, "new@example.com", "EMAIL", 200},
      {"signed out: a sign-up code to any number", "", "81-13900000099", "PHONE", 200},
      {"no destination", token, "", "PHONE", 400},
  };
  for (const Case& c : cases) EXPECT_EQ(sendCode(c.token, c.dest, c.type), c.code) << c.name;
}

TEST_F(VerificationCodesTest, ACodeCountsForTheUserAndPurposeItWasSentFor) {
  const std::string first = login("81-13800000001");
  const std::string second = login("81-13800000002");
  auto payeeWithCode = [&](const std::string& token, const char* code) {
    auto params = payee;
    params["verifyCode"] = code;
    return call(token, "POST", "/pay/withdraw/user/add", params);
  };
  EXPECT_EQ(payeeWithCode(first, "888888"), 631) << "no code was sent yet";
  EXPECT_EQ(call(first, "PUT", "/user/vcode/verify", {{"type", "PHONE"}, {"verificationCode", "888888"}}), 630);
  EXPECT_EQ(sendCode(second, "81-13800000002"), 200);
  EXPECT_EQ(payeeWithCode(first, "888888"), 631) << "the other user's code";

  ASSERT_EQ(sendCode(first, "81-13800000001"), 200);
  EXPECT_EQ(payeeWithCode(first, "888888"), 200);
  EXPECT_EQ(payeeWithCode(first, "123456"), 630);
  EXPECT_EQ(payeeWithCode(first, "8888"), 200) << "the payee form's four-character code";
  EXPECT_EQ(payeeWithCode(first, "1234"), 630);
  EXPECT_EQ(call(first, "PUT", "/user/vcode/verify", {{"type", "PHONE"}, {"verificationCode", "888888"}}), 200);
  EXPECT_EQ(call(first, "POST", "/pay/withdraw/user/add", payee), 200) << "details sent without a code";
  // Signed out, the code check of a sign-up or a forgotten password stays as it was.
  EXPECT_EQ(call("", "PUT", "/user/vcode/verify", {{"type", "PHONE"}, {"dest", "81-13900000099"}, {"verificationCode", "888888"}}),
            200);
}

}  // namespace
