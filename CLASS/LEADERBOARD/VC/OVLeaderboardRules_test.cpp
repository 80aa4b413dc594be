// The leaderboard's rule texts as composed from the configuration values: the profit rules'
// text sections at 14 and 12 points with a blank line each, the reward table as one picture
// without heading, and the sections or values that add nothing.
#include "LEADERBOARD/VC/OVLeaderboardController.h"

#include "UIKit/Text/Font.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace {

std::optional<boost::json::value> value(const char* json) { return boost::json::parse(json); }

// The text of each run with its font size, or "[picture W x H]" for an attachment.
std::vector<std::string> runsOf(const ui::AttributedString& text) {
  std::vector<std::string> runs;
  for (const auto& run : text.runs()) {
    if (run.attributes.attachment) {
      const auto& b = run.attributes.attachment->bounds;
      runs.push_back("[picture " + std::to_string(int(b.width())) + " x " + std::to_string(int(b.height())) + "]");
      continue;
    }
    const auto piece = text.string().substr(run.range.location, run.range.length);
    runs.push_back(std::to_string(int(run.attributes.font->pointSize)) + ":" + piece);
  }
  return runs;
}

TEST(LeaderboardRules, ProfitSectionsComposeInOrder) {
  struct Case {
    const char* json;
    std::vector<std::string> runs;
  } cases[] = {
      {R"([{"title":"Who ranks","content":"Every live account."},
           {"title":"Table","content":[{"ranking":"1st","reward":"$100"},{"ranking":"2nd","reward":"$50"}]}])",
       {"14:Who ranks\n\n", "12:Every live account.\n\n", "[picture 345 x 100]"}},
      // Numbers in the table are shown as their decimal text; the form still has two rows.
      {R"([{"title":"Table","content":[{"ranking":1,"reward":100.5},{"ranking":"2","reward":null}]}])",
       {"[picture 345 x 100]"}},
      {R"([{"title":"Table","content":"not rows"},{"title":"Table","content":[]},{"title":"Only a title"}])",
       {"14:Only a title\n\n"}},
      {R"([])", {}},
  };
  for (const auto& c : cases) {
    auto composed = OVLeaderboardController::composeProfitRules(value(c.json));
    ASSERT_TRUE(composed) << c.json;
    EXPECT_EQ(runsOf(*composed), c.runs) << c.json;
  }
}

TEST(LeaderboardRules, TextSectionsStartAtTheLeadingEdgeWithLineSpacing) {
  auto composed = OVLeaderboardController::composeProfitRules(value(R"([{"title":"T","content":"C"}])"));
  ASSERT_TRUE(composed);
  for (const auto& run : composed->runs()) {
    ASSERT_TRUE(run.attributes.paragraphStyle);
    EXPECT_EQ(run.attributes.paragraphStyle->alignment, ui::TextAlignment::Natural);
    EXPECT_DOUBLE_EQ(run.attributes.paragraphStyle->lineSpacing, 3);
  }
}

TEST(LeaderboardRules, AValueThatIsNoListComposesNothing) {
  for (const char* json : {R"({"title":"T"})", R"("text")", "null"}) {
    EXPECT_FALSE(OVLeaderboardController::composeProfitRules(value(json))) << json;
    EXPECT_FALSE(OVLeaderboardController::composeGeniusRules(value(json))) << json;
  }
  EXPECT_FALSE(OVLeaderboardController::composeProfitRules(std::nullopt));
  auto empty = OVLeaderboardController::composeGeniusRules(value("[]"));
  ASSERT_TRUE(empty) << "an empty list is an empty page, not a missing one";
  EXPECT_TRUE(empty->empty());
}

}  // namespace
