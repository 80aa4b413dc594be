#include "UIKit/Text/AttributedString.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {
TextAttributes colored(Color c) {
  TextAttributes a;
  a.foregroundColor = c;
  return a;
}
}  // namespace

TEST(AttributedString, RunsSplitReplaceAndMerge) {
  Color red = Color::rgba(1, 0, 0), blue = Color::rgba(0, 0, 1);
  AttributedString s("Buy USD now", colored(red));
  s.setAttributes({4, 3}, colored(blue));
  ASSERT_EQ(s.runs().size(), 3u);
  EXPECT_EQ(s.attributesAt(5).foregroundColor, blue);
  EXPECT_EQ(s.attributesAt(8).foregroundColor, red);

  // Replacing drops what the part had; adding keeps it.
  TextAttributes underline;
  underline.underline = UnderlineStyle::Single;
  s.setAttributes({4, 3}, underline);
  EXPECT_FALSE(s.attributesAt(5).foregroundColor);
  s.addAttributes({0, 11}, colored(red));
  EXPECT_EQ(s.attributesAt(5).underline, UnderlineStyle::Single);
  EXPECT_EQ(s.attributesAt(5).foregroundColor, red);

  s.setAttributes({0, 11}, colored(red));
  EXPECT_EQ(s.runs().size(), 1u);  // equal neighbours merge back
}

TEST(AttributedString, RangesClampToTextAndWholeCharacters) {
  AttributedString s("价格 up");  // 价 and 格 are three bytes each
  s.setAttributes({1, 1}, colored(Color::black()));  // inside 价: widened to the whole character
  ASSERT_EQ(s.runs().size(), 2u);
  EXPECT_EQ(s.runs()[0].range, (TextRange{0, 3}));
  s.setAttributes({100, 5}, colored(Color::whiteColor()));  // past the end: nothing
  EXPECT_EQ(s.runs().size(), 2u);
  s.setAttributes({7, SIZE_MAX}, colored(Color::whiteColor()));
  EXPECT_EQ(s.runs().back().range, (TextRange{7, 2}));
}

TEST(AttributedString, InvalidUtf8IsRepairedOnTheWayIn) {
  AttributedString s(std::string("ok\xFF\xFE", 4));
  EXPECT_TRUE(g_utf8_validate(s.string().c_str(), gssize(s.length()), nullptr));
  EXPECT_TRUE(s.string().starts_with("ok"));
}

TEST(AttributedString, EditingKeepsNeighbouringAttributes) {
  Color red = Color::rgba(1, 0, 0);
  AttributedString s("ab", colored(red));
  s.append("cd");
  s.replaceCharacters({1, 2}, "XYZ");
  EXPECT_EQ(s.string(), "aXYZd");
  EXPECT_EQ(s.attributesAt(2).foregroundColor, red);  // took the attributes where it landed
  EXPECT_EQ(s.substring({1, 3}).string(), "XYZ");
  EXPECT_FALSE(s.hasAttachments());
  s.append(AttributedString::withAttachment({}));
  EXPECT_TRUE(s.hasAttachments());
}

TEST(AttributedString, RunsGivenEndToEndMatchStylingOneRangeAfterAnother) {
  const Color red = Color::rgba(1, 0, 0), blue = Color::rgba(0, 0, 1);
  using Run = AttributedString::Run;
  struct Case {
    const char* what;
    std::string text;
    std::vector<Run> runs;
    size_t expectedRuns;
  };
  const Case cases[] = {
      {"end to end", "1.08523", {{{0, 4}, colored(red)}, {{4, 2}, colored(blue)}, {{6, 1}, colored(red)}}, 3},
      {"equal neighbours and empty runs merge", "1.085", {{{0, 2}, colored(red)}, {{2, 0}, colored(blue)}, {{2, 3}, colored(red)}}, 1},
      {"a gap", "1.085", {{{0, 1}, colored(red)}, {{3, 2}, colored(blue)}}, 3},
      {"an overlap", "1.085", {{{0, 3}, colored(red)}, {{2, 3}, colored(blue)}}, 2},
      {"short of the end", "1.085", {{{0, 3}, colored(red)}}, 2},
      {"past the end", "1.085", {{{0, 9}, colored(red)}}, 1},
      {"inside a character", "价格", {{{0, 1}, colored(red)}, {{1, 5}, colored(blue)}}, 1},
      {"not UTF-8", "1.0\xff" "8", {{{0, 3}, colored(red)}, {{3, 2}, colored(blue)}}, 3},
  };
  for (const auto& c : cases) {
    AttributedString expected(c.text);
    for (const auto& run : c.runs) expected.setAttributes(run.range, run.attributes);
    const AttributedString built = AttributedString::withRuns(c.text, c.runs);
    EXPECT_EQ(built, expected) << c.what;
    EXPECT_EQ(built.runs().size(), c.expectedRuns) << c.what;
    EXPECT_TRUE(g_utf8_validate(built.string().data(), gssize(built.string().size()), nullptr)) << c.what;
  }
}

TEST(AttributedString, RestyledInPlaceOnlyWhereTheRunsStillFit) {
  const Color red = Color::rgba(1, 0, 0), blue = Color::rgba(0, 0, 1);
  TextAttributes raised = colored(red);
  raised.baselineOffset = 5;
  struct Case {
    const char* what;
    std::string text;
    bool inPlace;
  };
  const Case cases[] = {
      {"same length", "1.08531", true},
      {"shorter", "1.0853", false},
      {"longer", "1.085312", false},
      {"a character across a run's end", "1.085\xc3\xa9", false},
      {"a character inside a run", "\xc3\xa9" "08531", true},
      {"not UTF-8", "1.0853\xff", false},
      {"a NUL", std::string("1.08\0" "31", 7), false},
  };
  for (const auto& c : cases) {
    AttributedString s = AttributedString::withRuns("1.08523", {{{0, 6}, colored(red)}, {{6, 1}, raised}});
    const AttributedString before = s;
    EXPECT_EQ(s.restyleInPlace(c.text, blue), c.inPlace) << c.what;
    if (!c.inPlace) {
      EXPECT_EQ(s, before) << c.what;
      continue;
    }
    TextAttributes raisedBlue = raised;
    raisedBlue.foregroundColor = blue;
    EXPECT_EQ(s, AttributedString::withRuns(c.text, {{{0, 6}, colored(blue)}, {{6, 1}, raisedBlue}})) << c.what;
  }
  // Runs told apart by their colour alone become one run of the new colour.
  AttributedString twoColours = AttributedString::withRuns("1.08523", {{{0, 6}, colored(red)}, {{6, 1}, colored(blue)}});
  ASSERT_TRUE(twoColours.restyleInPlace("1.08531", red));
  EXPECT_EQ(twoColours, AttributedString("1.08531", colored(red)));
  EXPECT_EQ(twoColours.runs().size(), 1u);
}

TEST(AttributedString, RestyledFromItsKnownColourEndsAsRestyledAfterReadingItsRuns) {
  // A text in one colour, in runs told apart by more than colour: given that colour, the same
  // outcome for the same colour, another colour, and every text that does not fit.
  const Color red = Color::rgba(1, 0, 0), blue = Color::rgba(0, 0, 1);
  TextAttributes raised = colored(red);
  raised.baselineOffset = 5;
  const AttributedString start = AttributedString::withRuns("1.08523", {{{0, 6}, colored(red)}, {{6, 1}, raised}});
  for (const Color to : {red, blue}) {
    for (const std::string text : {"1.08531", "1.08523", "-1.0853", "1.0853", "1.085312", "1.0853\xff"}) {
      AttributedString known = start, read = start;
      EXPECT_EQ(known.restyleInPlaceFrom(red, text, to), read.restyleInPlace(text, to)) << text;
      EXPECT_EQ(known, read) << text;
    }
  }
}
