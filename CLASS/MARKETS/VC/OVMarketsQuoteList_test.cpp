// The Markets tab's rules that need no back end: grid rows, the search filter, the highlight,
// the folded-out row heights, the style tiles' mapping, the edit row's mark and a grid tick that
// redraws only its row when that row is on screen.
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "MARKETS/VC/OVMarketsSettingController.h"
#include "MARKETS/VC/OVMarketsWatchListController.h"
#include "MARKETS/VC/OVMarketsWatchSelectController.h"
#include "MARKETS/VW/OVMarketsGuideView.h"
#include "MARKETS/VW/OVMarketsSymbolListPositionCells.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"
#include "MARKETS/VW/OVMarketsWatchListEditCell.h"
#include "MARKETS/VW/OVMarketsWatchListSelectCell.h"
#include "UIKit/Lists/ReusableView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/MarketQuote.h"

#include <gtest/gtest.h>

namespace {

quotelist::Symbols symbols(size_t n) {
  quotelist::Symbols list;
  for (size_t i = 0; i < n; ++i) {
    auto m = std::make_shared<OVMarketsSymbolModel>();
    m->symbolCode = "S" + std::to_string(i);
    m->ask = "1.1";
    m->bid = "1.0";
    list.push_back(std::move(m));
  }
  return list;
}

TEST(MarketsQuoteList, GridRowsHoldThreeSymbolsAndOtherStylesOne) {
  struct Case {
    size_t n;
    uint64_t style;
    int64_t rows;
  } cases[] = {{0, 2, 0}, {1, 2, 1}, {3, 2, 1}, {7, 2, 3}, {8, 2, 3}, {7, 0, 7}, {7, 1, 7}, {7, 3, 7}};
  for (const auto& c : cases) EXPECT_EQ(quotelist::rowCount(c.n, c.style), c.rows) << c.n << " in style " << c.style;
  const auto list = symbols(8);
  EXPECT_EQ(quotelist::codesOf(quotelist::gridSymbols(list, 1)), (std::vector<std::string>{"S3", "S4", "S5"}));
  EXPECT_EQ(quotelist::codesOf(quotelist::gridSymbols(list, 2)), (std::vector<std::string>{"S6", "S7"}));
}

TEST(MarketsQuoteList, AStoredStyleOutsideTheFourReadsAsClassicOnListAndSettings) {
  auto& store = OVMaketsSettingManager::shared();
  const auto saved = store;
  struct Case {
    uint64_t stored, list;
    int64_t tile;
  } cases[] = {{0, 0, 3}, {1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 0, 3}, {99, 0, 3}};
  for (const auto& c : cases) {
    store.listStyle = c.stored;
    EXPECT_EQ(quotelist::currentStyle(), c.list) << c.stored;
    EXPECT_EQ(OVMarketsSettingController::styleIndexForListStyle(c.stored), c.tile) << c.stored;
  }
  store = saved;
  const uint64_t back[] = {1, 2, 3, 0};
  for (int64_t tile = 0; tile < 4; ++tile) EXPECT_EQ(OVMarketsSettingController::listStyleForStyleIndex(tile), back[tile]);
}

TEST(MarketsQuoteList, ACarriedOverListKeepsMoveColoursAndFoldState) {
  auto old = symbols(3), fresh = symbols(2);
  old[1]->askRiseType = 1;
  old[1]->bidRiseType = 2;
  old[1]->u_unFold = true;
  old[1]->u_unWatchFlag = true;
  quotelist::carryOver(old, fresh);
  EXPECT_EQ(fresh[1]->askRiseType, 1);
  EXPECT_EQ(fresh[1]->bidRiseType, 2);
  EXPECT_TRUE(fresh[1]->u_unFold);
  EXPECT_FALSE(fresh[1]->u_unWatchFlag) << "the edit mark is not carried";
  EXPECT_FALSE(fresh[0]->u_unFold);
}

TEST(MarketsSearch, EveryWordMustOccurIgnoringCaseInOneOfTheFourFields) {
  auto entry = [](const char* cat, const char* catName, const char* code, const char* desc) {
    return boost::json::object{{"categoryCode", cat}, {"categoryName", catName}, {"symbolCode", code}, {"desc", desc}};
  };
  const std::vector<boost::json::object> source = {
      entry("FOREX", "Forex", "EURUSD", "Euro vs US Dollar"), entry("FOREX", "Forex", "GBPUSD", "Pound vs US Dollar"),
      entry("METALS", "Metals", "XAUUSD", "Gold vs US Dollar"), entry("HOT", "Popular", "EURUSD", "Euro vs US Dollar")};
  auto codes = [&](const std::string& text) -> std::optional<std::vector<std::string>> {
    auto found = OVMarketsWatchSelectController::filterWithString(text, source);
    if (!found) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& e : *found) out.emplace_back(e.at("symbolCode").as_string());
    return out;
  };
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    std::optional<V> codes;
  } cases[] = {
      {"", std::nullopt},
      {"eur usd", V{"EURUSD", "EURUSD"}},          // in two categories: twice
      {"EUR  USD", V{"EURUSD", "EURUSD"}},         // the empty word between the spaces matches all
      {"   ", V{"EURUSD", "GBPUSD", "XAUUSD", "EURUSD"}},
      {"\tgold ", V{"XAUUSD"}},
      {"forex pound", V{"GBPUSD"}},                // category name and description
      {"popular", V{"EURUSD"}},
      {"eur gold", V{}},
  };
  for (const auto& c : cases) EXPECT_EQ(codes(c.text), c.codes) << '"' << c.text << '"';
}

TEST(MarketsSearch, TheFirstOccurrenceOfTheTextIsMarkedWhateverItsCase) {
  const auto font = ui::Font::systemFont(16);
  const auto plain = ui::Color::black(), mark = ui::Color::rgba(1, 0, 0);
  const auto s = OVMarketsWatchListSelectCell::highlighted("EURUSD", "usd", font, plain, mark);
  EXPECT_EQ(s.attributesAt(2).foregroundColor, plain);
  EXPECT_EQ(s.attributesAt(3).foregroundColor, mark);
  EXPECT_EQ(s.attributesAt(5).foregroundColor, mark);
  const auto none = OVMarketsWatchListSelectCell::highlighted("Euro vs US Dollar", "gbp", font, plain, mark);
  EXPECT_EQ(none.runs().size(), 1u);
}

TEST(MarketsPositionRows, FoldedAndOpenHeightsPerStyle) {
  struct Case {
    double folded, open;
  };
  const Case classic{OVMarketsSymbolListPositionCell::rowHeightWithPositionCount(2, false),
                     OVMarketsSymbolListPositionCell::rowHeightWithPositionCount(2, true)};
  const Case change{OVMarketsSymbolListStyleChangePositionCell::rowHeightWithPositionCount(2, false),
                    OVMarketsSymbolListStyleChangePositionCell::rowHeightWithPositionCount(2, true)};
  const Case trend{OVMarketsSymbolListStyleLinePositionCell::rowHeightWithPositionCount(2, false),
                   OVMarketsSymbolListStyleLinePositionCell::rowHeightWithPositionCount(2, true)};
  // Open, two 44-point lines and the table's 10.
  EXPECT_EQ(classic.folded, 100);
  EXPECT_EQ(classic.open, 198);
  EXPECT_EQ(change.folded, 91);
  EXPECT_EQ(change.open, 189);
  EXPECT_EQ(trend.folded, 127);
  EXPECT_EQ(trend.open, 225);
}

TEST(MarketsEditRow, TheStarMarksAndUnmarksAndNoneLeavesTheRow) {
  auto row = ui::ReusableView::create<OVMarketsWatchListEditCell>(ui::TableViewCellStyle::Default, OVMarketsWatchListEditCell::cellID());
  auto m = symbols(1)[0];
  row->setModel(m);
  EXPECT_TRUE(row->deleteB->isSelected());
  row->deleteB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(m->u_unWatchFlag);
  EXPECT_FALSE(row->deleteB->isSelected());
  row->deleteB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(m->u_unWatchFlag);
  row->setModel(nullptr);
  EXPECT_EQ(row->nameLabel->text(), "S0");
}

TEST(MarketsGuide, TilesOnAStandardScreenAndTheBadgeOnTheFirstThree) {
  auto guide = OVMarketsGuideView::init();
  EXPECT_EQ(guide->item0->frame().size, (ui::Size{143, 66}));
  EXPECT_FALSE(guide->item0->newimageView->isHidden());
  EXPECT_FALSE(guide->item2->newimageView->isHidden());
  EXPECT_TRUE(guide->item3->newimageView->isHidden());
  EXPECT_EQ(guide->item0->newimageView->text(), OVLocalizedString("Market_Guide_New")) << "the badge speaks the app language";
}

TEST(MarketsWatchListTicks, InTheGridATickRefillsItsRowOnlyWhenThatRowShows) {
  auto& store = OVMaketsSettingManager::shared();
  const auto saved = store;
  store.listStyle = 2;
  auto watch = std::make_shared<OVMarketsWatchListController>();
  // Only row 0 fits at first.
  watch->view()->setFrame({0, 0, 375, 100});  // the grid covers the column header
  watch->p_setSymbols(symbols(7));
  watch->tableView()->reloadData();
  watch->view()->layoutIfNeeded();
  EXPECT_FALSE(watch->tableView()->cellForRowAtIndexPath({0, 1}));
  auto quote = testsupport::marketQuote("S4", "1.2", "1.1", 5);
  watch->socket_onReceivedLatestQuotation(quote);
  EXPECT_EQ(watch->symbols[4]->bid.text(), "1.1") << "off screen the model still merges";
  EXPECT_EQ(watch->symbols[4]->t, 5);

  watch->view()->setFrame({0, 0, 375, 48 + 134 * 3});
  watch->view()->setNeedsLayout();
  watch->view()->layoutIfNeeded();
  auto row1 = std::dynamic_pointer_cast<OVMarketsSymbolListStyleGridCell>(watch->tableView()->cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(row1);
  auto row0 = std::dynamic_pointer_cast<OVMarketsSymbolListStyleGridCell>(watch->tableView()->cellForRowAtIndexPath({0, 0}));
  row1->symbolArray.clear();
  row0->symbolArray.clear();
  quote.b = "1.15";
  watch->socket_onReceivedLatestQuotation(quote);
  EXPECT_EQ(quotelist::codesOf(row1->symbolArray), (std::vector<std::string>{"S3", "S4", "S5"}));
  EXPECT_TRUE(row0->symbolArray.empty()) << "no other row is touched";
  store = saved;
}

}  // namespace
