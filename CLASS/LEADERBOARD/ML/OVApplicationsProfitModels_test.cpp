// The daily profit ranking's models: a page's own entry and entries as mapped, and the show-once
// identity of the result (who, the ranking day's year, the date; kept once read).
#include "LEADERBOARD/ML/OVApplicationsProfitBecomeModel.h"
#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"

#include "NETWORK/OVModelClass.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/ManualClock.h"
#include "support/ScopedDefaultTimeZone.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace {

constexpr double k15June2024 = 1718409600;       // 2024-06-15 00:00 UTC
constexpr double k31December2024 = 1735646400;   // 2024-12-31 12:00 UTC
constexpr double k1January2025 = 1735732800;     // 2025-01-01 12:00 UTC

void signIn(const char* id) {
  if (!id) return OVCustomerManager::sharedManager().updateUserInfo(nullptr);
  auto user = std::make_shared<OVCustomerModel>();
  user->userId = id;
  OVCustomerManager::sharedManager().updateUserInfo(user);
}

struct SignedOutAfter {
  ~SignedOutAfter() { signIn(nullptr); }
};

std::shared_ptr<OVApplicationsProfitBecomeModel> result(const std::string& date) {
  auto m = std::make_shared<OVApplicationsProfitBecomeModel>();
  m->date = date;
  return m;
}

TEST(ProfitResultIdentity, JoinsTheUserTheRankingYearAndTheDate) {
  SignedOutAfter after;
  testsupport::ScopedDefaultTimeZone utc("UTC");
  struct Case {
    const char* user;
    double now;
    const char* date;
    const char* expected;
  } cases[] = {
      {"1024", k15June2024, "D", "1024-PROFIT-2024-D"},
      {nullptr, k15June2024, "D", "UNLOGIN-PROFIT-2024-D"},
      {"", k15June2024, "0604", "UNLOGIN-PROFIT-2024-0604"},
      // A day of December read in January belongs to the year before.
      {"1024", k1January2025, "1231", "1024-PROFIT-2024-1231"},
      {"1024", k1January2025, "12/31", "1024-PROFIT-2024-12/31"},
      {"1024", k1January2025, "0101", "1024-PROFIT-2025-0101"},
      {"1024", k1January2025, "2024-12-31", "1024-PROFIT-2024-2024-12-31"},
  };
  for (const auto& c : cases) {
    testsupport::ScopedManualClock clock(c.now);
    signIn(c.user);
    EXPECT_EQ(result(c.date)->identifier(), c.expected) << (c.user ? c.user : "none") << " " << c.date;
  }
}

TEST(ProfitResultIdentity, StaysTheSameOnceReadAndCanBeReplaced) {
  SignedOutAfter after;
  testsupport::ScopedDefaultTimeZone utc("UTC");
  testsupport::ScopedManualClock clock(k31December2024);
  signIn("1024");
  auto m = result("1231");
  const std::string first = m->identifier();
  clock.advance(k1January2025 - k31December2024);
  signIn("2048");
  EXPECT_EQ(m->identifier(), first) << "neither the year nor the user moves it";
  EXPECT_EQ(result("1231")->identifier(), "2048-PROFIT-2024-1231") << "another user, another key";
  EXPECT_NE(result("1230")->identifier(), result("1231")->identifier()) << "another day, another key";
  m->setIdentifier("given");
  EXPECT_EQ(m->identifier(), "given");
}

TEST(ProfitRankPage, MapsItsOwnEntryAndEntriesInOrder) {
  struct Case {
    const char* json;
    bool ownEntry;
    std::vector<std::string> names;
  } cases[] = {
      {R"({"currentUserProfitInfo":{"nickname":"Me","ranking":"12"},
           "profitRankingList":[{"nickname":"B","ranking":"1"},{"nickname":"A","ranking":"2"},7]})",
       true,
       {"B", "A"}},
      {R"({"profitRankingList":[]})", false, {}},
      {R"({"currentUserProfitInfo":null})", false, {}},
  };
  for (const auto& c : cases) {
    const auto mapped = OVModelClass::of<OVApplicationsProfitRankModel>().map(boost::json::parse(c.json));
    auto page = OVModelClass::modelOf<OVApplicationsProfitRankModel>(mapped);
    ASSERT_TRUE(page) << c.json;
    EXPECT_EQ(page->u_currentUserProfitInfo != nullptr, c.ownEntry) << c.json;
    std::vector<std::string> names;
    for (const auto& row : page->u_profitRankingList) names.push_back(row->nickname);
    EXPECT_EQ(names, c.names) << c.json;
  }
}

}  // namespace
