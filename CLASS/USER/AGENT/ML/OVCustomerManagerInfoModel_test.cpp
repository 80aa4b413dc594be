#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> typesOf(const std::vector<OVSupportModel>& channels) {
  std::vector<std::string> types;
  for (const auto& c : channels) types.push_back(c.contactType);
  return types;
}

TEST(OVCustomerManagerInfoModel, OnlyChannelsOfAKnownTypeAreKeptInTheServersOrder) {
  const auto model = foundation::modelFromJsonText<OVCustomerManagerInfoModel>(
      R"({"agentId":"A1","contactInfo":[{"contactType":"PHONE","info":"1"},{"contactType":"FAX","info":"2"},)"
      R"({"contactType":"LIVE_CHAT","info":"7"}]})");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->contactInfo.as_array().size(), 3u) << "the received list stays whole";
  ASSERT_TRUE(model->u_contactInfo);
  EXPECT_EQ(typesOf(*model->u_contactInfo), (std::vector<std::string>{"PHONE", "LIVE_CHAT"}));
  EXPECT_EQ(model->u_contactInfo->back().info, "7");
  EXPECT_EQ(model->agentUserId, 0) << "absent ids read as 0";
  EXPECT_EQ(model->agentImUserId, 0);
}

TEST(OVCustomerManagerInfoModel, AnEmptyOrMissingListLeavesTheKnownChannelsAsTheyWere) {
  for (const char* json : {R"({"agentId":"A1","contactInfo":[]})", R"({"agentId":"A1"})"}) {
    const auto model = foundation::modelFromJsonText<OVCustomerManagerInfoModel>(json);
    ASSERT_TRUE(model) << json;
    EXPECT_FALSE(model->u_contactInfo) << json;
  }
  OVCustomerManagerInfoModel model;
  model.setContactInfo(boost::json::array{boost::json::object{{"contactType", "EMAIL"}}});
  model.setContactInfo(boost::json::array{});
  ASSERT_TRUE(model.u_contactInfo);
  EXPECT_EQ(typesOf(*model.u_contactInfo), std::vector<std::string>{"EMAIL"});
}

}  // namespace
