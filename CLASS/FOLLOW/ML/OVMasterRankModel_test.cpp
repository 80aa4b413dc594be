// The master ranking as received: rates normalised, places counted from 1 over the server's,
// and the period in the device's time zone, each built once.
#include "FOLLOW/ML/OVMasterRankModel.h"

#include "NETWORK/OVModelClass.h"
#include "support/ScopedDefaultTimeZone.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVMasterRankModel> mapped(const char* json) {
  return OVModelClass::modelOf<OVMasterRankModel>(OVModelClass::of<OVMasterRankModel>().map(boost::json::parse(json)));
}

// Midnight UTC on 4 and 10 March 2024.
constexpr const char* kAnswer = R"({"startTime":1709510400000,"endTime":1710028800000,"rankingList":[
  {"userId":"7","nickname":"A","profitPercent":"12.50","rank_number":"9"},
  {"userId":8,"nickname":"B"},
  {"userId":"9","profitPercent":"abc"}]})";

TEST(MasterRankModel, RatesPlacesAndIdsAsTheRowsShowThem) {
  auto m = mapped(kAnswer);
  ASSERT_TRUE(m);
  const auto& list = m->rankingModelList();
  ASSERT_EQ(list.size(), 3u);
  struct Row {
    const char* userId;
    const char* rate;
    const char* place;
  };
  const Row rows[] = {{"7", "12.5", "1"}, {"8", "0", "2"}, {"9", "0", "3"}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i]->userId, rows[i].userId);
    EXPECT_EQ(list[i]->profitPercent, rows[i].rate);
    EXPECT_EQ(list[i]->rank_number, rows[i].place) << "the server's own number is overwritten";
  }
  EXPECT_EQ(&m->rankingModelList(), &list) << "built once";
}

TEST(MasterRankModel, ThePeriodFollowsTheDeviceZone) {
  {
    testsupport::ScopedDefaultTimeZone utc("UTC");
    EXPECT_EQ(mapped(kAnswer)->timeString(), "3/4/2024 – 3/10/2024");
  }
  testsupport::ScopedDefaultTimeZone west("America/Los_Angeles");
  auto m = mapped(kAnswer);
  EXPECT_EQ(m->timeString(), "3/3/2024 – 3/9/2024");
  EXPECT_EQ(mapped(R"({"rankingList":"none"})")->rankingModelList().size(), 0u) << "no list is no masters";
}

}  // namespace
