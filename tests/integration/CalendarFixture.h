#pragma once
// What the calendar tests share on top of their fixture: the back end's releases of a span (on
// its own clock, which runs in real time), and the calendar-detail link of a release as a deep
// link carries it. Test thread (the main thread).

#include "CATEGORY/NSString+Base64.h"
#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"

#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace resttest {

template <class Base>
class CalendarFixture : public Base {
 protected:
  static std::int64_t simNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  // The releases between `fromMs` and `toMs`.
  static std::vector<std::shared_ptr<OVApplicationFCListModel>> releases(
      std::int64_t fromMs, std::int64_t toMs, const std::optional<std::string>& countries = std::nullopt,
      const std::optional<std::string>& levels = std::nullopt) {
    const OVResponse r = Base::answer([&](OVCompletionClosure done) {
      OVApplicationFCNetService::getFinancialCalendarListWithModelClass(OVModelClass::of<OVApplicationFCListModel>(),
                                                                       std::to_string(toMs), std::to_string(fromMs),
                                                                       countries, levels, 1, 100000, done);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    return r.models<OVApplicationFCListModel>();
  }
  // The releases of the day ahead.
  static std::vector<std::shared_ptr<OVApplicationFCListModel>> nextDay(
      const std::optional<std::string>& countries = std::nullopt, const std::optional<std::string>& levels = std::nullopt) {
    const auto now = simNowMs();
    return releases(now, now + 86400000, countries, levels);
  }
  // The calendar-detail link of a release: its JSON as the list sends it, in "jsonParam".
  static std::string detailLink(const OVApplicationFCListModel& release) {
    return "vuvuz://orv/calendar/detail?jsonParam=" +
           mx_stringByURLEncode(boost::json::serialize(foundation::modelToJson(release)));
  }
};

}  // namespace resttest
