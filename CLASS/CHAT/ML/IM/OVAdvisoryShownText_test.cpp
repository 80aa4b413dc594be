#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include <gtest/gtest.h>

namespace {

const std::string kFsi = "\xE2\x81\xA8", kPdi = "\xE2\x81\xA9", kEllipsis = "\xE2\x80\xA6";

std::string lines(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "\n" : "") + std::string("line");
  return out;
}

std::string repeated(const std::string& unit, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += unit;
  return out;
}

TEST(AdvisoryShownText, ARowShowsTheHeadOfAnyTextAndSaysWhenMoreFollows) {
  const struct {
    const char* name;
    std::string content, head;
    bool cut;
  } cases[] = {
      {"short", "hello", "hello", false},
      {"exactly the characters", std::string(500, 'x'), std::string(500, 'x'), false},
      {"one character more", std::string(501, 'x'), std::string(500, 'x'), true},
      {"a megabyte without spaces", std::string(1000000, 'x'), std::string(500, 'x'), true},
      {"characters, not bytes", repeated("\xE3\x81\x82", 600), repeated("\xE3\x81\x82", 500), true},
      {"an emoji is not split", "a" + repeated("\xF0\x9F\x98\x80", 600), "a" + repeated("\xF0\x9F\x98\x80", 499), true},
      {"sixteen lines", lines(16), lines(16), false},
      {"seventeen lines", lines(17), lines(16), true},
      {"a byte that starts no character counts as one", "\xFF" + std::string(600, 'x'), "\xFF" + std::string(499, 'x'),
       true},
      {"a character cut off at the end stays whole", "ab\xE3\x81", "ab\xE3\x81", false},
  };
  for (const auto& c : cases) {
    const auto shown = advisoryShownText(c.content, "Show all");
    EXPECT_EQ(shown.cut, c.cut) << c.name;
    const std::string expected = kFsi + c.head + kPdi + (c.cut ? kEllipsis + "\nShow all" : "");
    EXPECT_EQ(shown.text, expected) << c.name;
    EXPECT_EQ(shown.showAll, c.cut ? "Show all" : "") << c.name;
  }
  EXPECT_EQ(advisoryShownText(std::string(600, 'x'), "").text, kFsi + std::string(500, 'x') + kPdi + kEllipsis)
      << "without a title there is no link line";
  EXPECT_EQ(advisoryShownText("", "Show all").text, "");
}

TEST(AdvisoryShownText, AnOverrideInAMessageEndsWithIt) {
  // "invoice_" then a right-to-left override: without the isolate the override ran on into what
  // the row draws after the text.
  const std::string spoof = "invoice_\xE2\x80\xAEgpj.exe";
  const auto shown = advisoryShownText(spoof + std::string(600, 'x'), "Show all");
  const auto pdi = shown.text.find(kPdi);
  ASSERT_NE(pdi, std::string::npos);
  EXPECT_LT(shown.text.find("\xE2\x80\xAE"), pdi);
  EXPECT_EQ(shown.text.substr(pdi + kPdi.size()), kEllipsis + "\nShow all");
}

TEST(AdvisoryShownText, ReceiverNamesReadAsAList) {
  const std::pair<const char*, const char*> cases[] = {
      {"trader,newcomer,expiring", "trader, newcomer, expiring"},
      {"trader", "trader"},
      {"", ""},
      {"trader, newcomer", "trader, newcomer"},
      {"trader,", "trader,"},
      {",trader", ", trader"},
  };
  for (const auto& [joined, shown] : cases) EXPECT_EQ(advisoryReceiverNames(joined), shown) << joined;
}

}  // namespace
