// The new-master result: which period it announces, and its show-once identifier (the period's
// dates in the device's time zone, kept once read).
#include "FOLLOW/ML/OVMasterEjectModel.h"

#include "NETWORK/OVModelClass.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <boost/json/parse.hpp>
#include "support/ScopedDefaultTimeZone.h"

#include <gtest/gtest.h>

namespace {

// 27 Nov 2023 00:00 UTC to 3 Dec 2023 00:00 UTC, and 1 Nov to 30 Nov.
constexpr const char* kWeekStart = "1701043200000";
constexpr const char* kWeekEnd = "1701561600000";
constexpr const char* kMonthStart = "1698796800000";
constexpr const char* kMonthEnd = "1701302400000";

void signedInAs(const char* userId) {
  if (!userId) return OVCustomerManager::sharedManager().updateUserInfo(nullptr);
  auto user = std::make_shared<OVCustomerModel>();
  user->userId = userId;
  OVCustomerManager::sharedManager().updateUserInfo(user);
}

OVMasterEjectModel result(std::int64_t week, std::int64_t month) {
  OVMasterEjectModel m;
  m.weekRanking = week;
  m.monthRanking = month;
  m.weekStartTime = kWeekStart;
  m.weekEndTime = kWeekEnd;
  m.monthStartTime = kMonthStart;
  m.monthEndTime = kMonthEnd;
  return m;
}

class MasterEject : public ::testing::Test {
 protected:
  ~MasterEject() override { signedInAs(nullptr); }
};

TEST_F(MasterEject, TheMonthWinsAndNoRankAnnouncesNothing) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  signedInAs("10001");
  struct Case {
    std::int64_t week, month;
    bool isWeek, isMonth;
    const char* type;
    const char* identifier;
  };
  const Case cases[] = {
      {3, 0, true, false, "WEEK", "10001-WEEK-20231127-20231203"},
      {2, 5, true, true, "MONTH", "10001-MONTH-20231101-20231130"},
      {0, -1, false, false, "NONE", "10001-NONE-00000000-00000000"},
      {-2, 1, false, true, "MONTH", "10001-MONTH-20231101-20231130"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    const auto m = result(c.week, c.month);
    EXPECT_EQ(m.isWeekMaster(), c.isWeek);
    EXPECT_EQ(m.isMonthMaster(), c.isMonth);
    EXPECT_EQ(m.type(), c.type);
    EXPECT_EQ(m.identifier(), c.identifier);
  }
}

TEST_F(MasterEject, DatesFollowTheDeviceZoneAndBadTimesReadAsTheEpoch) {
  testsupport::ScopedDefaultTimeZone west("America/New_York");
  EXPECT_EQ(result(3, 0).identifier(), "UNLOGIN-WEEK-20231126-20231202");
  auto broken = result(3, 0);
  broken.weekStartTime = "";
  broken.weekEndTime = "soon";
  EXPECT_EQ(broken.identifier(), "UNLOGIN-WEEK-19691231-19691231");
}

TEST_F(MasterEject, TheIdentifierIsKeptOnceReadAndCanBeReplaced) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  signedInAs("10001");
  auto m = result(3, 0);
  const std::string first = m.identifier();
  signedInAs("20002");
  EXPECT_EQ(m.identifier(), first) << "the user changed in between";
  EXPECT_EQ(result(3, 0).identifier(), "20002-WEEK-20231127-20231203") << "a new answer names the new user";
  m.setIdentifier("given");
  EXPECT_EQ(m.identifier(), "given");
}

TEST_F(MasterEject, MapsTheAnswer) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  auto m = OVModelClass::modelOf<OVMasterEjectModel>(OVModelClass::of<OVMasterEjectModel>().map(boost::json::parse(
      R"({"weekRanking":3,"monthRanking":0,"weekStartTime":"1701043200000","weekEndTime":1701561600000,"volume":"5"})")));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->volume, "5");
  EXPECT_EQ(m->identifier(), "UNLOGIN-WEEK-20231127-20231203") << "a number for a text reads as its digits";
}

}  // namespace
