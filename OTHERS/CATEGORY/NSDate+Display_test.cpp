#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Duration.h"

#include "support/UtcDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include <string>

namespace {

const foundation::TimeZone kUtc = foundation::TimeZone::utc();
const foundation::Date kNow = testsupport::utcDate(2026, 12, 29, 9, 0, 0);
const foundation::Date kMorning = testsupport::utcDate(2026, 12, 29, 4, 30, 5);
const foundation::Date kEvening = testsupport::utcDate(2026, 12, 29, 22, 47, 0);
const foundation::Date kLastYear = testsupport::utcDate(2025, 12, 4, 22, 47, 0);

OVDateContext in(const char* locale) { return {locale, kNow, kUtc}; }

// ICU writes a narrow no-break space between a time and its meridiem in some languages.
std::string plainSpaces(std::string text) {
  for (const std::string wide : {"\u202f", "\u00a0"})
    for (size_t at; (at = text.find(wide)) != std::string::npos;) text.replace(at, wide.size(), " ");
  return text;
}

}  // namespace

// Each language's own order and clock: English, Korean and Hindi count to 12 and always say which
// half of the day; German, Japanese and Thai count to 24 and never add a meridiem.
TEST(DateDisplay, EachLanguageWritesDaysAndTimesInItsOwnOrderAndClock) {
  struct Case { const char* locale; const char* day; const char* morning; const char* evening; const char* dayAndTime; };
  const Case cases[] = {
      {"en_US", "12/29", "4:30 AM", "10:47 PM", "12/29, 10:47 PM"},
      {"de", "29.12.", "04:30", "22:47", "29.12., 22:47"},
      {"ja", "12/29", "4:30", "22:47", "12/29 22:47"},
      {"th", "29/12", "04:30", "22:47", "29/12 22:47"},
      {"ko", "12. 29.", "오전 4:30", "오후 10:47", "12. 29. 오후 10:47"},
      {"hi", "29/12", "4:30 am", "10:47 pm", "29/12, 10:47 pm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plainSpaces(ov_dateText(kMorning, OVDateShown::day, in(c.locale))), c.day) << c.locale;
    EXPECT_EQ(plainSpaces(ov_dateText(kMorning, OVDateShown::time, in(c.locale))), c.morning) << c.locale;
    EXPECT_EQ(plainSpaces(ov_dateText(kEvening, OVDateShown::time, in(c.locale))), c.evening) << c.locale;
    EXPECT_EQ(plainSpaces(ov_dateText(kEvening, OVDateShown::dayAndTime, in(c.locale))), c.dayAndTime) << c.locale;
  }
}

TEST(DateDisplay, ADateOfAnotherYearNamesItsYear) {
  struct Case { const char* locale; const char* day; };
  const Case cases[] = {{"en_US", "12/4/2025"}, {"de", "4.12.2025"}, {"ja", "2025/12/4"}, {"th", "4/12/2025"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ov_dateText(kLastYear, OVDateShown::day, in(c.locale)), c.day) << c.locale;
    EXPECT_NE(ov_dateText(kLastYear, OVDateShown::dayAndTime, in(c.locale)).find("2025"), std::string::npos) << c.locale;
  }
  EXPECT_EQ(ov_dateText(kMorning, OVDateShown::day, in("en_US")).find("2026"), std::string::npos);
}

TEST(DateDisplay, SecondsRangesAndMissingTimes) {
  EXPECT_EQ(plainSpaces(ov_dateText(kMorning, OVDateShown::timeAndSeconds, in("en_US"))), "4:30:05 AM");
  EXPECT_EQ(ov_dateText(kMorning, OVDateShown::timeAndSeconds, in("de")), "04:30:05");
  for (const double unshown : {0.0, -1.0, std::nan(""), HUGE_VAL, 1e308, 253402300800000.0})
    EXPECT_EQ(ov_dateTextFromMilliseconds(unshown, OVDateShown::day, in("en_US")), "--") << unshown;
  EXPECT_EQ(ov_dateTextFromMilliseconds(kMorning.secondsSince1970() * 1000, OVDateShown::day, in("de")), "29.12.");
}

// A period writes its year on both ends or on neither, in each language.
TEST(DateDisplay, APeriodWritesItsYearOnBothEndsOrOnNeither) {
  const foundation::Date weekStart = testsupport::utcDate(2026, 12, 28, 12, 0, 0);
  const foundation::Date weekEnd = testsupport::utcDate(2027, 1, 3, 12, 0, 0);
  const foundation::Date monthStart = testsupport::utcDate(2026, 12, 1, 12, 0, 0);
  const foundation::Date monthEnd = testsupport::utcDate(2026, 12, 31, 12, 0, 0);
  struct Case { const char* locale; const char* acrossYears; const char* inThisYear; };
  const Case cases[] = {
      {"en_US", "12/28/2026 – 1/3/2027", "12/1 – 12/31"},
      {"de", "28.12.2026 – 3.1.2027", "1.12. – 31.12."},
      {"ja", "2026/12/28 – 2027/1/3", "12/1 – 12/31"},
      {"hi", "28/12/2026 – 3/1/2027", "1/12 – 31/12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ov_dayRangeText(weekStart, weekEnd, in(c.locale)), c.acrossYears) << c.locale;
    EXPECT_EQ(ov_dayRangeText(monthStart, monthEnd, in(c.locale)), c.inThisYear) << c.locale;
  }
}

// Every kind of date in English, German, Japanese and Hindi: a time of day, a day, a day and time,
// a day on a chart axis (never with its year), and a period. A meridiem keeps a whole no-break
// space before it, never the narrow one small type draws as nothing ("9:00AM").
TEST(DateDisplay, EveryKindFollowsTheLanguagesConventions) {
  const foundation::Date weekStart = testsupport::utcDate(2026, 12, 28, 12, 0, 0);
  const foundation::Date weekEnd = testsupport::utcDate(2027, 1, 3, 12, 0, 0);
  struct Case {
    const char* locale;
    const char* time;
    const char* day;
    const char* dayAndTime;
    const char* axisDayLastYear;
    const char* period;
  };
  const Case cases[] = {
      {"en_US", "4:30 AM", "12/29", "12/29, 10:47 PM", "12/4", "12/28/2026 – 1/3/2027"},
      {"de", "04:30", "29.12.", "29.12., 22:47", "4.12.", "28.12.2026 – 3.1.2027"},
      {"ja", "4:30", "12/29", "12/29 22:47", "12/4", "2026/12/28 – 2027/1/3"},
      {"hi", "4:30 am", "29/12", "29/12, 10:47 pm", "4/12", "28/12/2026 – 3/1/2027"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const std::string texts[] = {ov_dateText(kMorning, OVDateShown::time, in(c.locale)),
                                 ov_dateText(kMorning, OVDateShown::day, in(c.locale)),
                                 ov_dateText(kEvening, OVDateShown::dayAndTime, in(c.locale)),
                                 ov_dateText(kLastYear, OVDateShown::axisDay, in(c.locale)),
                                 ov_dayRangeText(weekStart, weekEnd, in(c.locale))};
    const char* expected[] = {c.time, c.day, c.dayAndTime, c.axisDayLastYear, c.period};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      EXPECT_EQ(texts[i].find("\u202f"), std::string::npos) << texts[i];
      EXPECT_EQ(plainSpaces(texts[i]), expected[i]);
    }
  }
  EXPECT_EQ(ov_dateText(kMorning, OVDateShown::time, in("en_US")), "4:30\u00a0AM");
}

// One unit in full, two units short, in the language of the screen.
TEST(DurationText, OneUnitInFullTwoUnitsShortInEachLanguage) {
  struct Case { const char* locale; int64_t seconds; const char* expected; };
  const Case cases[] = {
      {"en_US", 7200, "2 hours"},        {"en_US", 3600, "1 hour"},     {"en_US", 45, "45 seconds"},
      {"en_US", 4980, "1 hr, 23 min"},   {"en_US", 82, "1 min, 22 sec"}, {"en_US", 0, "0 seconds"},
      {"en_US", 3 * 86400, "3 days"},    {"en_US", 7265, "2 hr, 1 min"}, {"de", 7200, "2 Stunden"},
      {"de", 3600, "1 Stunde"},          {"ja", 7200, "2 時間"},         {"th", 7200, "2 ชั่วโมง"},
  };
  for (const Case& c : cases) EXPECT_EQ(plainSpaces(ov_durationText(c.seconds, c.locale)), c.expected) << c.locale << " " << c.seconds;
}
