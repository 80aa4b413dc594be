// The quiz result's text: the count line, then the cashback as the number prints, in the main
// colour from the plus sign on.
#include "LIVE/VC/OVLiveStreamingAnswerResultViewController.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

namespace {

TEST(LiveQuizResult, TheCashbackPrintsWithoutTrailingZeros) {
  const std::pair<double, const char*> cases[] = {{2.5, "2.5"}, {3.0, "3"}, {1.25, "1.25"}, {0, "0"}, {12.75, "12.75"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(OVLiveStreamingAnswerResultViewController::plainNumber(value), text);
}

TEST(LiveQuizResult, BothLinesShowEvenForNothingRight) {
  OVSetLocalizedStringsStandIn({{"Living_Answer_Total_Correct", "%@ right"}, {"Bonus_CashBack", "cashback"}});
  OVLiveStreamingAnswerResultViewController result;
  const auto text = result.resultText();
  EXPECT_EQ(text.string(), "0 right\n$0.00 cashback") << "nothing won carries no sign";
  const size_t plus = text.string().find('$');
  EXPECT_EQ(text.attributesAt(plus).foregroundColor, OVApplicationThemeManager::sharedManager().mainTextColor);
  EXPECT_EQ(text.attributesAt(0).foregroundColor, std::nullopt);
  OVSetLocalizedStringsStandIn({});
}

}  // namespace
