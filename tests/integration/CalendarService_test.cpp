// The calendar service against the simulated back end: what each call sends, and the answers
// mapped onto the release, detail and filter models (the 17-digit release ids included).
#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCDetailModel.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCFilterModel.h"
#include "CalendarFixture.h"
#include "RestFixture.h"

namespace {

namespace json = boost::json;

using CalendarServiceTest = resttest::CalendarFixture<resttest::RestTest>;

TEST_F(CalendarServiceTest, ListSendsTheDayAndOnlyTheFiltersGiven) {
  const auto releases = nextDay(std::string(), std::string());
  ASSERT_FALSE(releases.empty());
  auto seen = lastRequest("/calendar/economic/list");
  const auto& params = seen.at("params").as_object();
  EXPECT_FALSE(params.contains("countryCategoryCodeList")) << json::serialize(params);
  EXPECT_FALSE(params.contains("levelCategoryCodeList"));
  EXPECT_EQ(params.at("pageNo"), "1");
  EXPECT_EQ(params.at("pageSize"), "100000");
  EXPECT_EQ(params.at("from").as_string().size(), 13u);

  const auto us = nextDay(std::string("US,JP"), std::string("3,1"));
  ASSERT_FALSE(us.empty());
  for (const auto& r : us) EXPECT_TRUE(r->countryCode == "US" || r->countryCode == "JP");
  seen = lastRequest("/calendar/economic/list");
  EXPECT_EQ(seen.at("params").at("countryCategoryCodeList"), "US,JP");
  EXPECT_EQ(seen.at("params").at("levelCategoryCodeList"), "3,1");
}

TEST_F(CalendarServiceTest, DetailOfAReleaseCarriesItsHistory) {
  const auto releases = nextDay();
  ASSERT_FALSE(releases.empty());
  const auto& release = releases.front();
  EXPECT_EQ(release->id.size(), 17u) << "the wire's number arrives digit for digit";
  const OVResponse r = answer([&](OVCompletionClosure done) {
    OVApplicationFCNetService::getFinancialCalendarDetailWithModelClass(OVModelClass::of<OVApplicationFCDetailModel>(),
                                                                       release->id, release->calendarEconomicId, done);
  });
  ASSERT_EQ(r.responseCode, 200) << r.responseMessage;
  const auto detail = r.model<OVApplicationFCDetailModel>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->eventTitle, release->eventTitle);
  ASSERT_EQ(detail->u_calendarEconomicRecordList.size(), 12u);
  EXPECT_EQ(detail->u_calendarEconomicRecordList[0]->id, release->id);
  const auto seen = lastRequest("/calendar/economic/detail");
  EXPECT_EQ(seen.at("params").at("id"), json::value(release->id));
  EXPECT_EQ(seen.at("params").at("calendarEconomicId"), json::value(release->calendarEconomicId));
}

TEST_F(CalendarServiceTest, ReminderTravelsEncryptedAndComesBackInTheList) {
  logIn();
  std::shared_ptr<OVApplicationFCListModel> coming;
  for (const auto& r : nextDay(std::nullopt, std::nullopt, 2 * 3600000))
    if (!r->u_remindStatus() && r->pickerDataModels().size() == 6) coming = r;
  ASSERT_TRUE(coming);
  const auto set = [&](const char* status) {
    return answer([&](OVCompletionClosure done) {
      OVApplicationFCNetService::addRemindWithCalendarEconomicRecordId(coming->id, "FIFTEEN_MINUTES_AGO", status, done);
    });
  };
  ASSERT_EQ(set("ENABLE").responseCode, 200);
  const auto seen = lastRequest("/calendar/addRemind");
  EXPECT_EQ(seen.at("query"), "");
  EXPECT_EQ(seen.at("params"), (json::object{{"calendarEconomicRecordId", coming->id},
                                             {"remindType", "FIFTEEN_MINUTES_AGO"},
                                             {"status", "ENABLE"}}));
  bool found = false;
  for (const auto& r : nextDay(std::nullopt, std::nullopt, 2 * 3600000))
    if (r->id == coming->id) {
      found = true;
      EXPECT_TRUE(r->u_remindStatus());
      EXPECT_EQ(r->remindType, "FIFTEEN_MINUTES_AGO");
    }
  EXPECT_TRUE(found);
  EXPECT_EQ(set("DISABLE").responseCode, 200);
}

TEST_F(CalendarServiceTest, FilterCategoriesBecomeTwoSections) {
  const OVResponse r = answer([&](OVCompletionClosure done) {
    OVApplicationFCNetService::getFinancialCalendarFilterWithModelClass(OVModelClass::of<OVApplicationFCFilterDataModel>(),
                                                                       done);
  });
  ASSERT_EQ(r.responseCode, 200);
  const auto data = r.model<OVApplicationFCFilterDataModel>();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->u_sectionDatas.size(), 2u);
  EXPECT_EQ(data->u_sectionDatas[0].datas.size(), 11u) << "all, then the ten countries";
  EXPECT_EQ(data->u_sectionDatas[1].datas.size(), 5u);
}

}  // namespace
