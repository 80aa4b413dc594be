#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class MasterProfileEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  json::object call(const char* path, std::map<std::string, std::string> params = {}) {
    return send(request("GET", path, params, token));
  }
  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  bool watching(const char* master) {
    return call("/follow/master/masterInfo", {{"masterUserId", master}}).at("data").at("followFlag").as_bool();
  }

  std::string token = login();
};

TEST_F(MasterProfileEndpointsTest, WatchingAMasterShowsInHisProfileForThatUserOnly) {
  EXPECT_FALSE(watching("20002"));
  const struct {
    const char* flag;
    const char* master;
    std::int64_t code;
    bool after;
  } cases[] = {{"1", "20002", 200, true}, {"1", "20002", 200, true}, {"2", "20002", 400, true},
               {"1", "99999", 400, true}, {"0", "20002", 200, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(code(call("/follow/likeMaster/follow", {{"followFlag", c.flag}, {"masterUserId", c.master}})), c.code)
        << c.flag << " " << c.master;
    EXPECT_EQ(watching("20002"), c.after) << c.flag << " " << c.master;
  }
  call("/follow/likeMaster/follow", {{"followFlag", "1"}, {"masterUserId", "20002"}});
  token = login("81-13800000002");
  EXPECT_FALSE(watching("20002")) << "another user's watch list";
  EXPECT_EQ(code(call("/follow/master/masterInfo", {{"masterUserId", "nobody"}})), 400);
}

TEST_F(MasterProfileEndpointsTest, PastPeriodsPageByWeekAndMonthForTheMasterOnly) {
  auto periods = [&](const char* type, const char* page) {
    return call("/follow/master/beMasterHistory", {{"masterType", type}, {"pageNum", page}, {"pageSize", "2"}});
  };
  // Registered on Tuesday 26 Sep, he met the needs in each of the seven weeks since and in
  // October; the four days of September fell short of a month's.
  const auto weeks = periods("WEEK", "1").at("data").as_object();
  EXPECT_EQ(weeks.at("list").as_array().size(), 2u);
  EXPECT_TRUE(weeks.at("haveNext").as_bool());
  const auto last = periods("WEEK", "4").at("data").as_object();
  EXPECT_EQ(last.at("list").as_array().size(), 1u);
  EXPECT_FALSE(last.at("haveNext").as_bool());
  EXPECT_EQ(periods("MONTH", "1").at("data").at("list").as_array().size(), 1u);
  EXPECT_EQ(code(periods("DAY", "1")), 400);
  token = login("81-13800000002");
  EXPECT_TRUE(periods("WEEK", "1").at("data").at("list").as_array().empty()) << "never a master";
}

}  // namespace
