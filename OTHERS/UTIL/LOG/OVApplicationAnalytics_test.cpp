#include "UTIL/LOG/OVApplicationAnalytics.h"

#include "Services/KitJournal.h"

#include <gtest/gtest.h>

namespace {

TEST(Analytics, EventsCarryTheSessionUserAndEmptyNamesSendNothing) {
  struct Case {
    std::string event;
    std::optional<boost::json::object> params;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"", boost::json::object{{"a", 1}}, {}},
      {"kyc", std::nullopt, {R"(attribution.event kyc {"vuvuz_userId":""})"}},
      {"deposit",
       boost::json::object{{"amount", "10"}, {"vuvuz_userId", "forged"}},
       {R"(attribution.event deposit {"amount":"10","vuvuz_userId":""})"}},
  };
  for (const auto& c : cases) {
    KitJournal::clear();
    OVApplicationAnalytics::ov_logEvent(c.event, c.params);
    EXPECT_EQ(KitJournal::lines(), c.sent) << c.event;
  }
  KitJournal::clear();
}

}  // namespace
