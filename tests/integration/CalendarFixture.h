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
  // The releases of the first three days ahead (from `leadMs` on) that hold any: a weekend or a
  // quiet Monday may hold none of a filter's.
  static std::vector<std::shared_ptr<OVApplicationFCListModel>> nextDay(
      const std::optional<std::string>& countries = std::nullopt, const std::optional<std::string>& levels = std::nullopt,
      std::int64_t leadMs = 0) {
    constexpr std::int64_t kSpan = 3 * 86400000LL;
    const auto from = simNowMs() + leadMs;
    for (int k = 0; k < 5; ++k) {
      auto list = releases(from + k * kSpan, from + (k + 1) * kSpan - 1, countries, levels);
      if (!list.empty()) return list;
    }
    return {};
  }
  // A moment between two important releases less than a day apart, the later one an hour or
  // more ahead on the back end's clock: a day around it holds a past and a coming one.
  static std::int64_t betweenImportantReleasesMs() {
    constexpr std::int64_t kSpan = 3 * 86400000LL, kHour = 3600000;
    const auto now = simNowMs();
    std::optional<std::int64_t> earlier;
    for (std::int64_t from = now - 12 * kHour; from < now + 12 * kSpan; from += kSpan)
      for (const auto& r : releases(from, from + kSpan - 1, std::nullopt, std::string("3"))) {
        const auto t = std::int64_t(r->eventTime);
        if (earlier && t - *earlier >= kHour && t - *earlier <= 21 * kHour && (t + *earlier) / 2 >= now + 60000)
          return (t + *earlier) / 2;
        earlier = t;
      }
    ADD_FAILURE() << "no two important releases within a day";
    return now;
  }
  // The calendar-detail link of a release: its JSON as the list sends it, in "jsonParam".
  static std::string detailLink(const OVApplicationFCListModel& release) {
    return "vuvuz://orv/calendar/detail?jsonParam=" +
           mx_stringByURLEncode(boost::json::serialize(foundation::modelToJson(release)));
  }
};

}  // namespace resttest
