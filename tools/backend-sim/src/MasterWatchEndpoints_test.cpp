#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace json = boost::json;

class MasterWatchEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  json::object call(const char* path, std::map<std::string, std::string> params = {}) {
    return send(request("GET", path, params, token));
  }
  std::vector<std::string> watchedIds(const char* pageNum = "1", const char* pageSize = "20") {
    std::vector<std::string> ids;
    auto data = call("/follow/likeMaster/followList", {{"pageNum", pageNum}, {"pageSize", pageSize}}).at("data");
    for (const auto& m : data.at("list").as_array()) ids.push_back(std::string(m.at("masterId").as_string()));
    return ids;
  }

  std::string token = login();
};

TEST_F(MasterWatchEndpointsTest, TheListFollowsTheUsersOwnWatchState) {
  EXPECT_TRUE(watchedIds().empty());
  call("/follow/likeMaster/follow", {{"followFlag", "1"}, {"masterUserId", "20003"}});
  call("/follow/likeMaster/follow", {{"followFlag", "1"}, {"masterUserId", "20001"}});
  EXPECT_EQ(watchedIds(), (std::vector<std::string>{"20001", "20003"})) << "in the demo masters' order";
  EXPECT_EQ(watchedIds("2", "1"), std::vector<std::string>{"20003"}) << "paged";
  call("/follow/likeMaster/follow", {{"followFlag", "0"}, {"masterUserId", "20001"}});
  EXPECT_EQ(watchedIds(), std::vector<std::string>{"20003"});
  token = login("81-13800000002");
  EXPECT_TRUE(watchedIds().empty()) << "another user watches no one";
}

}  // namespace
