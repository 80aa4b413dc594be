// A live record as the room and its tabs read it: its state from "status", the chat ban, and the
// markets tab's symbols, which an empty later list leaves as they were.
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"

#include "NETWORK/OVModelClass.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVLiveStreamingPlaybackModel> mapped(const char* json) {
  return OVModelClass::modelOf<OVLiveStreamingPlaybackModel>(
      OVModelClass::of<OVLiveStreamingPlaybackModel>().map(boost::json::parse(json)));
}

TEST(LiveStreamingPlaybackModel, StatusAndBanReadFromTheirTexts) {
  const std::pair<const char*, std::uint64_t> states[] = {
      {R"({"status":"LIVING"})", 1}, {R"({"status":"END"})", 2}, {R"({"status":"ENABLE"})", 0},
      {R"({"status":"NOT_START"})", 0}, {R"({})", 0}};
  for (const auto& [json, state] : states) EXPECT_EQ(mapped(json)->u_status(), state) << json;
  EXPECT_TRUE(mapped(R"({"banStatus":"ENABLE"})")->u_banStatus());
  EXPECT_FALSE(mapped(R"({"banStatus":"DISABLE"})")->u_banStatus());
  EXPECT_FALSE(mapped(R"({})")->u_banStatus());
}

TEST(LiveStreamingPlaybackModel, TheSymbolListMapsOnArrivalAndAnEmptyOneKeepsIt) {
  auto record = mapped(R"({"id":7,"categoryList":[{"symbolCode":"XAUUSD"},{"symbolCode":"EURUSD"}]})");
  ASSERT_EQ(record->categoryModelList.size(), 2u);
  EXPECT_EQ(record->categoryModelList[0]->symbolCode, "XAUUSD");
  EXPECT_EQ(record->categoryModelList[1]->symbolCode, "EURUSD");
  record->setCategoryList(boost::json::array{});
  EXPECT_EQ(record->categoryModelList.size(), 2u) << "an empty list keeps the symbols";
  EXPECT_TRUE(record->categoryList.as_array().empty());
  record->setCategoryList(boost::json::array{boost::json::object{{"symbolCode", "BTCUSD"}}});
  ASSERT_EQ(record->categoryModelList.size(), 1u);
  EXPECT_EQ(record->categoryModelList[0]->symbolCode, "BTCUSD");
  EXPECT_TRUE(mapped(R"({"categoryList":null})")->categoryModelList.empty());
}

}  // namespace
