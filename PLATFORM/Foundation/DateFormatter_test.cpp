#include "Foundation/DateFormatter.h"

#include "support/ScopedDefaultTimeZone.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace foundation {
namespace {

using testsupport::utcDate;

TimeZone formatterZoneUtcPlus8() { return TimeZone::fromSecondsFromGMT(8 * 3600).value(); }

DateFormatter formatter(const char* pattern, const TimeZone& zone) {
  DateFormatter f(pattern);
  f.setTimeZone(zone);
  return f;
}

// The narrow no-break space ICU puts before AM and PM in "en_US".
const std::string kNarrowSpace = "\u202f";

// Formatting ---

TEST(DateFormatter, OneInstantInUTCAndUTCPlus8) {
  // Three quarters of a second past: patterns without fractions drop them, never round up.
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45).addingTimeInterval(0.75);
  struct Case {
    const char* pattern;
    std::string utc;
    std::string formatterZoneUtcPlus8;
  };
  const Case cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "2025-12-31 20:30:45", "2026-01-01 04:30:45"},
      {"MM/dd", "12/31", "01/01"},
      {"HH:mm:ss", "20:30:45", "04:30:45"},
      {"HH:mm", "20:30", "04:30"},
      {"MM-dd HH:mm", "12-31 20:30", "01-01 04:30"},
      {"yyyy-MM-dd", "2025-12-31", "2026-01-01"},
      {"EEE, MMM d", "Wed, Dec 31", "Thu, Jan 1"},
      {"EEEE d MMMM", "Wednesday 31 December", "Thursday 1 January"},
      {"h:mm a", "8:30" + std::string(" ") + "PM", "4:30 AM"},
      {"ss.SSS", "45.750", "45.750"},
      // The week-based year: the last days of December can belong to week 1 of the next year.
      {"YYYY-'W'ww", "2026-W01", "2026-W01"},
      {"'at' HH 'o''clock'", "at 20 o'clock", "at 04 o'clock"},
      {"", "", ""},
  };
  const DateFormatter shanghai = formatter("yyyy-MM-dd HH:mm:ss", TimeZone::fromIdentifier("Asia/Shanghai").value());
  EXPECT_EQ(shanghai.stringFromDate(instant), "2026-01-01 04:30:45");
  for (const auto& c : cases) {
    EXPECT_EQ(formatter(c.pattern, TimeZone::utc()).stringFromDate(instant), c.utc) << c.pattern;
    EXPECT_EQ(formatter(c.pattern, formatterZoneUtcPlus8()).stringFromDate(instant), c.formatterZoneUtcPlus8) << c.pattern;
  }
}

TEST(DateFormatter, TimestampsAroundTheEpochTruncateTowardThePast) {
  const DateFormatter utc8 = formatter("yyyy-MM-dd HH:mm:ss", formatterZoneUtcPlus8());
  EXPECT_EQ(utc8.stringFromDate(Date(0)), "1970-01-01 08:00:00");
  EXPECT_EQ(utc8.stringFromDate(Date(1.5)), "1970-01-01 08:00:01");
  EXPECT_EQ(formatter("yyyy-MM-dd HH:mm:ss", TimeZone::utc()).stringFromDate(Date(-0.5)), "1969-12-31 23:59:59");
}

TEST(DateFormatter, StylesGiveTheLocalesPatterns) {
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45);
  using Style = DateFormatter::Style;
  struct Case {
    Style date;
    Style time;
    std::string expected;
  };
  const Case cases[] = {
      {Style::shortStyle, Style::shortStyle, "12/31/25, 8:30" + kNarrowSpace + "PM"},
      {Style::shortStyle, Style::none, "12/31/25"},
      {Style::none, Style::shortStyle, "8:30" + kNarrowSpace + "PM"},
      {Style::mediumStyle, Style::none, "Dec 31, 2025"},
      {Style::none, Style::mediumStyle, "8:30:45" + kNarrowSpace + "PM"},
      {Style::longStyle, Style::none, "December 31, 2025"},
      {Style::fullStyle, Style::none, "Wednesday, December 31, 2025"},
      {Style::none, Style::none, ""},
  };
  for (const auto& c : cases) {
    DateFormatter f;
    f.setTimeZone(TimeZone::utc());
    f.setDateStyle(c.date);
    f.setTimeStyle(c.time);
    EXPECT_EQ(f.stringFromDate(instant), c.expected) << static_cast<int>(c.date) << "/" << static_cast<int>(c.time);
  }
}

TEST(DateFormatter, TheSettingMadeLastDecidesThePattern) {
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45);
  DateFormatter f("yyyy");
  f.setTimeZone(TimeZone::utc());
  EXPECT_EQ(f.stringFromDate(instant), "2025");
  f.setDateStyle(DateFormatter::Style::shortStyle);
  EXPECT_EQ(f.dateFormat(), "M/d/yy");
  EXPECT_EQ(f.stringFromDate(instant), "12/31/25");
  f.setLocaleIdentifier("de_DE");  // a pattern from styles follows the locale
  EXPECT_EQ(f.stringFromDate(instant), "31.12.25");
  f.setDateFormat("MM/dd");
  f.setLocaleIdentifier("en_US");  // a pattern of its own does not
  EXPECT_EQ(f.dateFormat(), "MM/dd");
  EXPECT_EQ(f.stringFromDate(instant), "12/31");
}

TEST(DateFormatter, InstantsThatAreNotFiniteGiveEmptyText) {
  const DateFormatter f = formatter("yyyy-MM-dd", TimeZone::utc());
  EXPECT_EQ(f.stringFromDate(Date(std::numeric_limits<double>::quiet_NaN())), "");
  EXPECT_EQ(f.stringFromDate(Date(std::numeric_limits<double>::infinity())), "");
  EXPECT_EQ(f.stringFromDate(Date(-std::numeric_limits<double>::infinity())), "");
}

// The locale ---

// Makes the process look like an Arabic-speaking Egyptian or Thai system, as far as the C library
// and ICU's default locale go, and restores both afterwards.
class ForeignProcessLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    saved_ = icu::Locale::getDefault();
    for (const char* name : {"LC_ALL", "LANG"}) {
      const char* value = std::getenv(name);
      savedEnv_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::setenv(name, (std::string(GetParam()) + ".UTF-8").c_str(), 1);
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(GetParam()), status);
    ASSERT_TRUE(U_SUCCESS(status));
  }
  void TearDown() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(saved_, status);
    const char* names[] = {"LC_ALL", "LANG"};
    for (size_t i = 0; i < savedEnv_.size(); ++i) {
      if (savedEnv_[i]) {
        ::setenv(names[i], savedEnv_[i]->c_str(), 1);
      } else {
        ::unsetenv(names[i]);
      }
    }
  }

 private:
  icu::Locale saved_;
  std::vector<std::optional<std::string>> savedEnv_;
};

TEST_P(ForeignProcessLocale, OutputIsEnglishWithWesternDigitsAndTheGregorianYear) {
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45);
  DateFormatter f = formatter("EEEE d MMMM yyyy HH:mm:ss", TimeZone::utc());
  EXPECT_EQ(f.localeIdentifier(), "en_US");
  EXPECT_EQ(f.stringFromDate(instant), "Wednesday 31 December 2025 20:30:45");
  EXPECT_EQ(f.dateFromString("Wednesday 31 December 2025 20:30:45"), instant);

  DateFormatter styled;
  styled.setTimeZone(TimeZone::utc());
  styled.setDateStyle(DateFormatter::Style::mediumStyle);
  EXPECT_EQ(styled.stringFromDate(instant), "Dec 31, 2025");
}

INSTANTIATE_TEST_SUITE_P(Locales, ForeignProcessLocale, ::testing::Values("ar_EG", "th_TH", "de_DE"));

// Parsing ---

TEST(DateFormatter, ParsingReadsTheWholeTextInTheFormattersZone) {
  struct Case {
    const char* pattern;
    const char* text;
    std::optional<Date> expected;  // at UTC+8
  };
  const Case cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "2024-02-29 10:20:30", utcDate(2024, 2, 29, 2, 20, 30)},
      {"yyyy-MM-dd HH:mm:ss", "1970-01-01 08:00:00", Date(0)},
      {"yyyy-MM-dd", "2026-01-01", utcDate(2025, 12, 31, 16)},
      {"MM/dd/yyyy", "12/31/2025", utcDate(2025, 12, 30, 16)},
      {"HH:mm:ss", "04:30:45", utcDate(1969, 12, 31, 20, 30, 45)},
      {"yyyy-MM-dd HH:mm:ss", "2024-02-30 10:00:00", std::nullopt},  // no such day
      {"yyyy-MM-dd HH:mm:ss", "2023-02-29 10:00:00", std::nullopt},
      {"yyyy-MM-dd HH:mm:ss", "2024-13-01 00:00:00", std::nullopt},
      {"yyyy-MM-dd HH:mm:ss", "2024-01-01 25:00:00", std::nullopt},
      {"yyyy-MM-dd HH:mm:ss", "2024-01-01", std::nullopt},           // too short
      {"yyyy-MM-dd", "2024-01-01 10:00:00", std::nullopt},           // text left over
      {"yyyy-MM-dd", "2024-01-01x", std::nullopt},
      {"yyyy-MM-dd", "", std::nullopt},
      {"yyyy-MM-dd", "yesterday", std::nullopt},
      {"yyyy-MM-dd", "2024-01-0\xff", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatter(c.pattern, formatterZoneUtcPlus8()).dateFromString(c.text), c.expected) << c.pattern << " / " << c.text;
  }
}

TEST(DateFormatter, FormattedTextParsesBackToTheSameSecond) {
  const DateFormatter f = formatter("yyyy-MM-dd HH:mm:ss", TimeZone::fromIdentifier("America/New_York").value());
  for (const Date date : {utcDate(2026, 3, 8, 7, 30), utcDate(2026, 11, 1, 6, 30), utcDate(1969, 7, 20, 20, 17),
                          utcDate(2024, 2, 29, 23, 59, 59)}) {
    EXPECT_EQ(f.dateFromString(f.stringFromDate(date)), date) << f.stringFromDate(date);
  }
  // 01:30 happens twice when the clocks go back; the text names the later one.
  EXPECT_EQ(f.stringFromDate(utcDate(2026, 11, 1, 5, 30)), "2026-11-01 01:30:00");
  EXPECT_EQ(f.dateFromString("2026-11-01 01:30:00"), utcDate(2026, 11, 1, 6, 30));
}

TEST(DateFormatter, AWallTimeTheZoneSkipsReadsAsTheInstantAfterTheGap) {
  // New York has no 02:30 on 8 March 2026; 03:30 EDT follows 01:59:59 EST.
  const DateFormatter newYork = formatter("yyyy-MM-dd HH:mm:ss", TimeZone::fromIdentifier("America/New_York").value());
  EXPECT_EQ(newYork.dateFromString("2026-03-08 02:30:00"), utcDate(2026, 3, 8, 7, 30));
  EXPECT_EQ(newYork.dateFromString("2026-03-08 24:30:00"), std::nullopt);  // still strict on the fields
  // São Paulo had no midnight on 4 November 2018: that day read on its own is its first instant.
  const DateFormatter saoPaulo = formatter("yyyy-MM-dd", TimeZone::fromIdentifier("America/Sao_Paulo").value());
  EXPECT_EQ(saoPaulo.dateFromString("2018-11-04"), utcDate(2018, 11, 4, 3));
  EXPECT_EQ(saoPaulo.dateFromString("2018-11-31"), std::nullopt);
  // The formatter is left as it was.
  EXPECT_EQ(saoPaulo.dateFromString("2018-11-05"), utcDate(2018, 11, 5, 2));
  EXPECT_EQ(saoPaulo.stringFromDate(utcDate(2018, 11, 5, 2)), "2018-11-05");
}

// Reuse ---

TEST(DateFormatter, AReusedFormatterSeesEveryChangeMadeAfterItsFirstUse) {
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45);
  testsupport::ScopedDefaultTimeZone device(TimeZone::utc());
  DateFormatter f("HH:mm");
  EXPECT_EQ(f.stringFromDate(instant), "20:30");
  {
    testsupport::ScopedDefaultTimeZone shanghai("Asia/Shanghai");  // follows the device zone
    EXPECT_EQ(f.stringFromDate(instant), "04:30");
    EXPECT_EQ(f.dateFromString("04:30"), utcDate(1969, 12, 31, 20, 30));
  }
  EXPECT_EQ(f.stringFromDate(instant), "20:30");
  f.setDateFormat("MM/dd HH:mm");
  EXPECT_EQ(f.stringFromDate(instant), "12/31 20:30");
  f.setTimeZone(formatterZoneUtcPlus8());
  EXPECT_EQ(f.stringFromDate(instant), "01/01 04:30");
  f.setTimeZone(std::nullopt);
  EXPECT_EQ(f.stringFromDate(instant), "12/31 20:30");

  DateFormatter copy = f;
  copy.setDateFormat("yyyy");
  EXPECT_EQ(copy.stringFromDate(instant), "2025");
  EXPECT_EQ(f.stringFromDate(instant), "12/31 20:30");
}

TEST(DateFormatter, ACalendarBringsItsWeekRulesButNotItsZone) {
  const Date sunday = utcDate(2026, 3, 15, 12);
  DateFormatter f = formatter("ww", TimeZone::utc());
  EXPECT_EQ(f.stringFromDate(sunday), "12");
  Calendar mondayFirst;
  mondayFirst.setFirstWeekday(2);
  mondayFirst.setTimeZone(TimeZone::fromSecondsFromGMT(-12 * 3600).value());
  f.setCalendar(mondayFirst);
  EXPECT_EQ(f.stringFromDate(sunday), "11");
  f.setDateFormat("dd HH");
  EXPECT_EQ(f.stringFromDate(sunday), "15 12");
}

}  // namespace
}  // namespace foundation
