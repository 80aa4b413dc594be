// The profit-ranking popup: its width, its lines (the reward line only with a reward, the rank
// set large at its first occurrence), and the trade button's order: closed, dismiss block once,
// Markets a quarter of a second later.
#include "LEADERBOARD/VW/OVApplicationsProfitBecomeAlert.h"

#include "CATEGORY/OVCommon.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PopupTesting.h"
#include "support/RouteRecorder.h"

#include <gtest/gtest.h>

namespace {

class ProfitBecomeAlert : public testsupport::PopupTest {
 protected:
  ProfitBecomeAlert() {
    OVSetLocalizedStringsStandIn({{"Ranking_Profit_Popup_SubTitle", "On the list"},
                                  {"Ranking_Profit_Popup_Content1", "Profit %@"},
                                  {"Ranking_Profit_Popup_Content2", "Your place"},
                                  {"Ranking_Profit_Popup_Content3", "Top 2 of the day: No. %@"},
                                  {"Ranking_Profit_Popup_Content4_Cash", "Reward %@"}});
  }
  ~ProfitBecomeAlert() override { OVSetLocalizedStringsStandIn({}); }
  static std::shared_ptr<OVApplicationsProfitBecomeModel> result(const char* profit, const char* reward) {
    auto m = std::make_shared<OVApplicationsProfitBecomeModel>();
    m->profit = profit;
    m->reward = reward;
    m->ranking = "2";
    m->inRankingList = true;
    return m;
  }
};

TEST_F(ProfitBecomeAlert, LinesFollowTheResult) {
  struct Case {
    const char* profit;
    const char* reward;
    const char* title;
    const char* content;
  };
  const Case cases[] = {
      {"1280.5", "50", "On the list\n\nProfit $1,280.50", "Your place\nTop 2 of the day: No. 2\nReward $50.00"},
      {"", "", "On the list\n\nProfit --", "Your place\nTop 2 of the day: No. 2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto popup = OVApplicationsProfitBecomeAlert::viewWithModel(result(c.profit, c.reward));
    EXPECT_DOUBLE_EQ(popup->frame().width(), 295);
    EXPECT_GT(popup->frame().height(), 42 + 25 + 30 + 30) << "as high as its content";
    EXPECT_EQ(popup->titleLabel->attributedText()->string(), c.title);
    EXPECT_EQ(popup->contentLabel->attributedText()->string(), c.content);
  }
}

TEST_F(ProfitBecomeAlert, TheRankIsLargeAtItsFirstOccurrenceOnly) {
  auto popup = OVApplicationsProfitBecomeAlert::viewWithModel(result("1", "50"));
  const auto content = *popup->contentLabel->attributedText();
  const std::string& text = content.string();
  const auto first = text.find('2');
  const auto second = text.find('2', first + 1);
  const auto large = OVCommon::numberFontWithFontName("Roboto-BoldItalic", 36);
  EXPECT_EQ(content.attributesAt(first).font, large) << "the translated line's own 2";
  EXPECT_NE(content.attributesAt(second).font, large);
  const auto amount = text.find("$50.00");
  EXPECT_EQ(content.attributesAt(amount).font, OVCommon::numberFontWithFontName("Roboto-Medium", 13));
}

TEST_F(ProfitBecomeAlert, TradeClosesRunsTheBlockOnceThenOpensMarkets) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/main"});
  auto popup = OVApplicationsProfitBecomeAlert::viewWithModel(result("1", "50"));
  int dismissed = 0;
  popup->setOnDismissBlock([&] { ++dismissed; });
  popup->ov_showAlertPopupOn(root);
  finish();
  finger->tap(*popup->tradeButton);
  // The dismissal's animation, to its end.
  for (int step = 0; step < 100 && dismissed == 0; ++step) advance(0.01);
  EXPECT_EQ(presenter(), nullptr) << "closed first";
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(routes.opened.empty()) << "not before a quarter of a second";
  advance(0.2);
  EXPECT_TRUE(routes.opened.empty());
  advance(0.06);
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/main?tab=quotation"});
  EXPECT_EQ(dismissed, 1);
}

TEST_F(ProfitBecomeAlert, CloseAndBackgroundOnlyClose) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/main"});
  for (bool background : {false, true}) {
    auto popup = OVApplicationsProfitBecomeAlert::viewWithModel(result("1", ""));
    int dismissed = 0;
    popup->setOnDismissBlock([&] { ++dismissed; });
    popup->ov_showAlertPopupOn(root);
    finish();
    if (background) tapBackground();
    else tap(*popup->closeButton);
    advance(1);
    EXPECT_EQ(presenter(), nullptr);
    EXPECT_EQ(dismissed, 1);
  }
  EXPECT_TRUE(routes.opened.empty());
}

}  // namespace
