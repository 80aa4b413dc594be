#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

class IdentityEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string registered(const char* mobile) {
    send(request("POST", "/user/auth/register", {{"mobile", mobile}, {"password", "demo1234"}, {"verificationCode", "888888"}}));
    return login(mobile);
  }
  static std::map<std::string, std::string> form(const char* documentNo) {
    return {{"name", "Kai Mori"},  {"birthday", "1990-01-15"}, {"documentNo", documentNo},
            {"documentType", "PASSPORT"}, {"region", "GB"},   {"photos", "/f,/b,/a,/s"}};
  }
};

TEST_F(IdentityEndpointsTest, EachRegionSaysWhatItAsksFor) {
  struct Case {
    const char* region;
    std::int64_t adultAge;
    bool address, selfie;
  };
  const std::string token = login();
  for (const Case& c : {Case{"JP", 18, false, false}, Case{"GB", 18, true, true}, Case{"US", 21, false, true}}) {
    SCOPED_TRACE(c.region);
    const auto env = call(token, "GET", "/user/info/identity/pageInfo", {{"region", c.region}});
    ASSERT_EQ(code(env), 200) << json::serialize(env);
    const auto& data = env.at("data").as_object();
    EXPECT_EQ(data.at("adultAge").as_int64(), c.adultAge);
    EXPECT_EQ(data.at("provideAddrProof").as_bool(), c.address);
    EXPECT_EQ(data.at("provideSelfieWithID").as_bool(), c.selfie);
  }
  EXPECT_NE(code(call(token, "GET", "/user/info/identity/pageInfo", {{"region", "XX"}})), 200);
}

TEST_F(IdentityEndpointsTest, ASubmissionGoesForReviewUnlessTheDocumentIsAnotherUsers) {
  const std::string token = registered("81-13955500001");
  EXPECT_EQ(call(token, "GET", "/user/info").at("data").at("name").as_string(), "") << "no legal name before a check";
  auto status = call(token, "GET", "/user/info/identity/status").at("data").as_object();
  EXPECT_EQ(status.at("status").as_string(), "");
  EXPECT_EQ(status.at("bonus").as_string(), "20");

  auto partial = form("X-1");
  partial.erase("photos");
  EXPECT_EQ(code(call(token, "PUT", "/user/info/update/identity/audit", partial)), 400) << "photos are required";

  // P1000001 is the demo user's passport.
  EXPECT_EQ(code(call(token, "PUT", "/user/info/update/identity/audit", form("P1000001"))), 612);
  EXPECT_EQ(call(token, "GET", "/user/info").at("data").at("name").as_string(), "") << "a refused filing names no one";
  EXPECT_EQ(call(token, "GET", "/user/info/identity/status").at("data").at("status").as_string(), "");

  EXPECT_EQ(code(call(token, "PUT", "/user/info/update/identity/audit", form("X-1"))), 200);
  EXPECT_EQ(call(token, "GET", "/user/info/identity/status").at("data").at("status").as_string(), "PENDING_REVIEW");
  EXPECT_EQ(call(token, "GET", "/user/info").at("data").at("name").as_string(), "Kai Mori") << "the filed legal name";
  EXPECT_EQ(code(call(token, "PUT", "/user/info/update/identity/audit", form("X-1"))), 200) << "one's own document again";
}

TEST_F(IdentityEndpointsTest, ARejectedCheckCarriesItsReason) {
  const auto data = call(login("81-13800000002"), "GET", "/user/info/identity/status").at("data").as_object();
  EXPECT_EQ(data.at("status").as_string(), "REJECTED");
  EXPECT_EQ(data.at("rejectReason").as_string(), "the document photo is unreadable");
}

}  // namespace
