// The statistics page filled by hand: the share and cycle texts, what an answer shows and what a
// missing value shows, the typed ranking entry, and the master block's two-record rule and switch.
#include "USER/STATISTICS/OVTradingStatisticsView.h"

#include "CATEGORY/NSString+Format.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/ModelMapping.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCellView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Snapshot.h"
#include "USER/STATISTICS/OVTradingStatisticsModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"

#include <boost/json.hpp>
#include "support/CutLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

std::shared_ptr<OVTradingStatisticsModel> statistics(const char* json) {
  auto model = foundation::modelFromJson<OVTradingStatisticsModel>(boost::json::parse(json));
  return model ? std::make_shared<OVTradingStatisticsModel>(*model) : nullptr;
}

std::shared_ptr<OVMasterRecordModel> record(const char* closeCount, const char* surplusVolume) {
  auto r = foundation::modelFromJson<OVMasterRecordModel>(boost::json::parse(
      std::string(R"({"startTime":"1700000000000","endTime":"1700500000000","closeCount":)") + closeCount +
      R"(,"surplusCloseCount":0,"volume":"1.50","surplusVolume":")" + surplusVolume +
      R"(","profitRate":"2.5","surplusProfitRate":"0","profitLoss":"12","surplusProfitLoss":"3"})"));
  return std::make_shared<OVMasterRecordModel>(*r);
}

class TradingStatisticsViewTest : public testsupport::ManualClockTest {
 protected:
  TradingStatisticsViewTest() {
    OVSetLocalizedStringsStandIn({{"Hours", "hours"},
                                  {"Days_Count", "%@ {one:day|other:days}"},
                                  {"Deal_Lot", "Lots"},
                                  {"Transcation_Message_Lots", "lots"},
                                  {"Deposit_H5_Complete", "Done"},
                                  {"Genius_Lots_Number_Remain_Text", "%@ lots to go"},
                                  {"Ranking_Now", "Rank %@"},
                                  {"Statistics_Count", "%@ trades"}});
  }
  ~TradingStatisticsViewTest() override { OVSetLocalizedStringsStandIn({}); }
  static std::string value(const OVTradingStatisticsView& page, size_t row) {
    return page.views[row]->valueLabel()->text();
  }
  std::shared_ptr<OVTradingStatisticsView> page = OVTradingStatisticsView::create();
};

TEST_F(TradingStatisticsViewTest, ShareAndCycleTexts) {
  EXPECT_EQ(OVTradingStatisticsView::shareOfProfitableTrades("3", "7"), "42.86");
  EXPECT_EQ(OVTradingStatisticsView::shareOfProfitableTrades("3", "0"), "0.00") << "no division by zero trades";
  EXPECT_EQ(OVTradingStatisticsView::shareOfProfitableTrades("", ""), "0.00");
  EXPECT_EQ(OVTradingStatisticsView::shareOfProfitableTrades("1", "3"), "33.33");
  const std::pair<double, const char*> cycles[] = {
      {90.5, "1 min, 31 sec"}, {82.3, "1 min, 22 sec"}, {7200, "2 hours"}, {7201, "2 hours"}, {4980, "1 hr, 23 min"},
      {0, "--"}, {-4, "--"}};
  for (const auto& [seconds, text] : cycles) EXPECT_EQ(OVTradingStatisticsView::cycleText(seconds), text) << seconds;
}

TEST_F(TradingStatisticsViewTest, PlaceholdersClaimNoFigures) {
  EXPECT_EQ(value(*page, 2), "--") << "no leverage before an answer";
  EXPECT_NE(page->masterLabel->attributedText()->string().find("--"), std::string::npos);
  EXPECT_EQ(page->registerTimeView->valueLabel()->text(), "0000/00/00");
  EXPECT_GT(page->frame().height(), 600);
}

TEST_F(TradingStatisticsViewTest, AnAnswerFillsTheCardAndMissingValuesReadAsDashes) {
  page->handle(statistics(R"({"closeProfitLoss":"-12.5","firstProfitTime":0,"leverage":500,"profitTradeCount":"3",
                              "tradeCount":"7","registerDay":42,"registerTime":1700000000000,"tradeCycle":90.5,
                              "profitRankingInfo":{"closeCount":4,"profit":"88","ranking":12,"tradeVolume":1.5}})"),
               {});
  EXPECT_EQ(value(*page, 0), "-$12.50");
  EXPECT_EQ(value(*page, 1), "3 (42.86%)");
  EXPECT_EQ(value(*page, 2), "1:500");
  EXPECT_EQ(value(*page, 3), "--") << "no open volume";
  EXPECT_EQ(value(*page, 4), "1 min, 31 sec");
  EXPECT_EQ(page->firstProfitView->valueLabel()->text(), "--");
  EXPECT_EQ(page->dayLabel->attributedText()->string(), "42 days");
  EXPECT_EQ(page->closeCountView->titleLabel()->text(), "4");
  EXPECT_EQ(page->lotsView->titleLabel()->text(), "1.50");
  EXPECT_EQ(page->profitView->titleLabel()->text(), "+$88.00");
  EXPECT_NE(page->profitCurrentRankLabel->attributedText()->string().find("12"), std::string::npos);

  // An answer without a ranking entry reads as zeros.
  auto bare = statistics(R"({"tradeCount":"0","profitRankingInfo":null})");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->profitRankingInfo());
  EXPECT_FALSE(bare->u_profitRankingInfo());
  page->handle(bare, {});
  EXPECT_EQ(page->profitView->titleLabel()->text(), "--");
  EXPECT_EQ(value(*page, 1), "0 (0.00%)");
}

TEST_F(TradingStatisticsViewTest, TheDayCountChoosesItsWordAndSetsOnlyTheWordSmall) {
  struct Case { const char* table; int64_t days; const char* text; size_t countAt; size_t wordAt; };
  const Case cases[] = {
      {"%@ {one:day|other:days}", 1, "1 day", 0, 2},
      {"%@ {one:day|other:days}", 42, "42 days", 0, 3},
      {"%@日", 1204, "1,204日", 0, 5},
      {"Day %@", 3, "Day 3", 4, 0},
  };
  for (const Case& c : cases) {
    OVSetLocalizedStringsStandIn({{"Days_Count", c.table}});
    page->handle(statistics((R"({"registerDay":)" + std::to_string(c.days) + "}").c_str()), {});
    const auto text = *page->dayLabel->attributedText();
    EXPECT_EQ(text.string(), c.text);
    const auto word = text.attributesAt(c.wordAt).font;
    ASSERT_TRUE(word) << c.text;
    EXPECT_EQ(word->pointSize, 13) << c.text;
    const auto count = text.attributesAt(c.countAt).font;
    EXPECT_TRUE(!count || count->pointSize != 13) << c.text << ": the count keeps the label's font";
  }
}

TEST_F(TradingStatisticsViewTest, SettingTheRankingTwiceReplacesBoth) {
  OVTradingStatisticsModel model;
  model.setProfitRankingInfo(boost::json::parse(R"({"ranking":1})").as_object());
  model.setProfitRankingInfo(boost::json::parse(R"({"ranking":2})").as_object());
  ASSERT_TRUE(model.u_profitRankingInfo());
  EXPECT_EQ(model.u_profitRankingInfo()->ranking, 2);
  EXPECT_EQ(model.profitRankingInfo()->at("ranking").as_int64(), 2);
  model.setProfitRankingInfo(std::nullopt);
  EXPECT_FALSE(model.u_profitRankingInfo());
}

TEST_F(TradingStatisticsViewTest, MasterBlockNeedsExactlyTwoRecordsAndKeepsTheSwitch) {
  for (size_t count : {0u, 1u, 3u}) {
    std::vector<std::shared_ptr<OVMasterRecordModel>> records(count, record("1", "0.00"));
    page->handle(nullptr, records);
    EXPECT_TRUE(page->cellViews[0]->descL0->text().empty()) << count;
  }
  // The month is chosen before the records arrive.
  page->masterMonthButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(page->masterMonthButton->isSelected());
  EXPECT_FALSE(page->masterWeekButton->isSelected());
  page->handle(nullptr, {record("1", "0.00"), record("9", "0.01")});
  EXPECT_EQ(page->cellViews[0]->descL0->text(), "9 trades") << "the month's record";
  EXPECT_EQ(page->cellViews[1]->descL1->text(), "0.01 lots to go");
  page->masterWeekButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(page->cellViews[0]->descL0->text(), "1 trades");
  EXPECT_EQ(page->cellViews[1]->descL1->text(), "Done");
  EXPECT_EQ(page->cellViews[1]->descL1->textColor(),
            OVApplicationThemeManager::textToneOn(ui::Color::hexOr("FF902A", ui::Color::black()), ui::Color::white(1)))
      << "the orange goal mark in its text tone on the white card";
  EXPECT_TRUE(page->cellViews[3]->isDashHidden());
}

// In German the master block's title with its period and the ranking's two-line captions
// ("Geschlossene / Trades") show whole, and the rank bar starts below them.
TEST_F(TradingStatisticsViewTest, GermanTitlesAndCaptionsShowWhole) {
  OVSetLocalizedStringsStandIn({{"Home_Genius_Rank", "Weg zum Master"},
                                {"Weekly", "Woche"},
                                {"Monthly", "Monat"},
                                {"Genius_Close_Number", "Geschlossene Trades"},
                                {"Genius_Lots_Number", "Gehandelte Lots"},
                                {"Profit_Value", "Gewinn"},
                                {"Statistics_Count", "%@ Trades"}});
  auto german = OVTradingStatisticsView::create();
  german->handle(statistics(R"({"closeProfitLoss":"1234.5","tradeCount":"7","registerDay":42,
                              "profitRankingInfo":{"closeCount":2,"profit":"40.5","ranking":12,"tradeVolume":0.3}})"),
                 {record("3", "4.50"), record("12", "0.00")});
  german->layoutIfNeeded();
  EXPECT_TRUE(testsupport::showsWholeText(*german->masterLabel)) << german->masterLabel->text();
  EXPECT_EQ(testsupport::cutLabels(*german), std::vector<std::string>{});
  EXPECT_GE(german->profitCurrentRankLabel->frame().minY(), german->closeCountView->frame().maxY());
}

// The welcome line, short or long, reads whole and keeps clear of the logo beside it.
TEST_F(TradingStatisticsViewTest, TheWelcomeLineKeepsClearOfTheLogo) {
  for (const char* title : {"Welcome to %@, you have been with us", "Willkommen bei %@! Ihre Zeit bei uns:"}) {
    SCOPED_TRACE(title);
    OVSetLocalizedStringsStandIn({{"Statistics_Title", title}});
    auto shown = OVTradingStatisticsView::create();
    shown->setFrame({0, 0, 375, 1200});
    shown->layoutIfNeeded();
    const auto& area = *shown->topBackgroudImageView;
    const auto logo = std::find_if(area.subviews().begin(), area.subviews().end(), [](const auto& v) {
      auto image = std::dynamic_pointer_cast<ui::ImageView>(v);
      return image && image->image() && image->frame().width() == 96;
    });
    ASSERT_NE(logo, area.subviews().end());
    EXPECT_LE(shown->welcomeLabel->frame().maxX(), (*logo)->frame().minX()) << "the welcome line runs into the logo";
    EXPECT_EQ(testsupport::cutLabels(*shown->welcomeLabel), std::vector<std::string>{});
    EXPECT_LE(shown->welcomeLabel->frame().maxY(), shown->dayLabel->frame().minY());
  }
}

TEST_F(TradingStatisticsViewTest, ThePageDraws) {
  OVSetLocalizedStringsStandIn({});
  page->handle(statistics(R"({"closeProfitLoss":"1234.5","firstProfitTime":1697000000000,"leverage":200,
                              "openVolume":"12.50","profitTradeCount":"3","tradeCount":"7","registerDay":42,
                              "registerTime":1696400000000,"tradeCycle":5400,
                              "profitRankingInfo":{"closeCount":2,"profit":"40.5","ranking":12,"tradeVolume":0.3}})"),
               {record("3", "4.50"), record("12", "0.00")});
  page->layoutIfNeeded();
  auto picture = ui::snapshot(*page, 2);
  ASSERT_TRUE(picture);
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  EXPECT_TRUE(picture->writePng((std::filesystem::path(dir ? dir : ::testing::TempDir()) / "statistics-page.png").string()));
}

}  // namespace
