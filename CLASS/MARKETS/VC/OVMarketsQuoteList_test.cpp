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
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/MarketQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The index keeps each row's model to reach it at once, but a list changed in place without a
// rebuild still has its tick merged into what the row holds now.
TEST(MarketsQuoteList, ATickReachesTheModelTheRowHoldsNowEvenWithoutARebuild) {
  auto list = symbols(3);
  quotelist::RowIndex rows;
  rows.rebuild(list);
  const auto before = list[1];
  list[1] = std::make_shared<OVMarketsSymbolModel>();
  list[1]->symbolCode = "S1";
  EXPECT_EQ(rows.tick(testsupport::marketQuote("S1", "1.3", "1.2", 5), list, nullptr, 0, false), list[1].get());
  EXPECT_EQ(list[1]->bid.text(), "1.2");
  EXPECT_EQ(list[1]->t, 5);
  EXPECT_EQ(before->bid.text(), "1.0") << "the model the row held at the rebuild is no longer the list's";
  list[2] = nullptr;
  EXPECT_EQ(rows.tick(testsupport::marketQuote("S2", "1.3", "1.2"), list, nullptr, 0, false), nullptr);
  EXPECT_EQ(rows.tick(testsupport::marketQuote("S0", "1.3", "1.2"), list, nullptr, 0, false), list[0].get());
}

// A list page as the feed meets it: each tick reaches its row index, and the same tick copied (so
// no number rides with it) reaches twin models found by a scan of the list by text, the first
// model of a code winning. The two must merge into the same row and end alike.
struct TwinPage : OVMarketsWebSocketDelegate {
  TwinPage(const std::vector<std::string>& codes, const char* high = nullptr, const char* low = nullptr) {
    for (auto* to : {&list, &twins})
      for (const auto& code : codes) {
        auto model = std::make_shared<OVMarketsSymbolModel>();
        model->symbolCode = code;
        if (high) model->u_max = high;
        if (low) model->u_min = low;
        to->push_back(model);
      }
    rows.rebuild(list);
  }
  // The same code in the list and the twins, then the index rebuilt, as the page does on a change.
  void show(const std::string& code, size_t at) {
    for (auto* to : {&list, &twins}) {
      auto model = std::make_shared<OVMarketsSymbolModel>();
      model->symbolCode = code;
      to->insert(to->begin() + std::ptrdiff_t(std::min(at, to->size())), model);
    }
    rows.rebuild(list);
  }
  static std::optional<size_t> scan(const quotelist::Symbols& in, const std::string& code) {
    for (size_t i = 0; i < in.size(); ++i)
      if (in[i] && in[i]->symbolCode == code) return i;
    return std::nullopt;
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (auto hook = std::exchange(onTick, nullptr)) hook();  // may change another page's list
    const auto at = scan(twins, quote.s);
    merged = rows.tick(quote, list, nullptr, 0, false);
    expected = at ? list[*at].get() : nullptr;
    foundByText = rows.find(quote.s);
    scanned = at;
    const OVLatestMarketModel alone = quote;
    if (at) {
      twins[*at]->syncAsk(alone);
      twins[*at]->t = alone.t;
    }
    ++heard;
  }
  quotelist::Symbols list, twins;
  quotelist::RowIndex rows;
  OVMarketsSymbolModel* merged = nullptr;
  OVMarketsSymbolModel* expected = nullptr;
  std::optional<size_t> foundByText, scanned;
  int heard = 0;
  std::function<void()> onTick;
};

std::string modelState(const OVMarketsSymbolModel& m) {
  const auto styled = [](const auto& attr) {
    return attr ? attr->string() + "/" + std::to_string(attr.get().riseType()) : std::string("-");
  };
  return m.symbolCode + " " + m.ask.text() + " " + m.bid.text() + " " + std::to_string(m.askRiseType) +
         std::to_string(m.bidRiseType) + " " + m.u_max.text() + " " + m.u_min.text() + " " + styled(m.askAttr) +
         " " + styled(m.bidAttr) + " " + std::to_string(m.t) + (m.tradeOpen ? " open" : "");
}

std::vector<std::string> states(const quotelist::Symbols& list) {
  std::vector<std::string> out;
  for (const auto& m : list) out.push_back(m ? modelState(*m) : "none");
  return out;
}

void expectPagesAsTheirScans(const std::vector<std::shared_ptr<TwinPage>>& pages, const std::string& step) {
  for (size_t p = 0; p < pages.size(); ++p) {
    const auto& page = *pages[p];
    EXPECT_EQ(page.merged, page.expected) << step << ": page " << p;
    EXPECT_EQ(page.foundByText, page.scanned) << step << ": page " << p;
    EXPECT_EQ(states(page.list), states(page.twins)) << step << ": page " << p;
  }
}

TEST(MarketsQuoteList, TicksThroughTheSocketReachTheRowsALookupByTextFinds) {
  OVMarketsSocket socket;
  auto first = std::make_shared<TwinPage>(std::vector<std::string>{"RXDUP", "RXA", "RXDUP", "RXB"});
  auto second = std::make_shared<TwinPage>(std::vector<std::string>{"RXB", "RXONLY2"}, "1.2", "1.0");
  auto third = std::make_shared<TwinPage>(std::vector<std::string>{"RXA"});
  first->list.insert(first->list.begin() + 1, nullptr);  // a list may hold an empty slot
  first->twins.insert(first->twins.begin() + 1, nullptr);
  first->rows.rebuild(first->list);
  const std::vector<std::shared_ptr<TwinPage>> pages{first, second, third};
  for (const auto& page : pages) socket.addDelegate(page);

  struct Step {
    const char* label;
    const char* code;
    std::function<void()> before;
    bool throughSocket = true;
  };
  const Step steps[] = {
      {"a code the list holds twice: the first wins", "RXDUP", nullptr},
      {"a code on two pages", "RXB", nullptr},
      {"a code another page holds", "RXONLY2", nullptr},
      {"a code no page holds", "RXNONE", nullptr},
      {"a model's code changed and its list rebuilt",
       "RXRENAMED",
       [&] {
         for (auto* in : {&third->list, &third->twins}) in->front()->symbolCode = "RXRENAMED";
         third->rows.rebuild(third->list);
       }},
      {"the code it had", "RXA", nullptr},
      {"a code first shown once the list is rebuilt", "RXFRESH", [&] { second->show("RXFRESH", 0); }},
      {"the rows after it moved down", "RXONLY2", nullptr},
      {"a code first shown by a page rebuilt while the tick is handed out",
       "RXMIDWAY",
       [&] { first->onTick = [&] { third->show("RXMIDWAY", 1); }; }},
      {"a tick the socket did not number", "RXB", nullptr, false},
      {"the same for a code no page holds", "RXNONE", nullptr, false},
  };
  int n = 0;
  for (const auto& step : steps) {
    if (step.before) step.before();
    ++n;
    const std::string price = "1.1" + std::to_string(n);
    if (step.throughSocket) {
      socket.p_onReceivedQuotationBody(std::string(R"({"s":")") + step.code + R"(","t":)" + std::to_string(n) +
                                       R"(,"a":)" + price + R"(,"b":)" + price + "}");
    } else {
      const auto quote = testsupport::marketQuote(step.code, price, price);
      for (const auto& page : pages) page->socket_onReceivedLatestQuotation(quote);
    }
    for (const auto& page : pages) ASSERT_EQ(page->heard, n) << step.label;
    expectPagesAsTheirScans(pages, step.label);
  }
  // The rows the steps reached, spelled out.
  EXPECT_EQ(first->list[1], nullptr);
  EXPECT_EQ(first->list[0]->ask.text(), "1.11");
  EXPECT_TRUE(first->list[3]->ask.empty()) << "the second model of a code hears nothing";
  EXPECT_EQ(second->list[0]->symbolCode, "RXFRESH");
  EXPECT_EQ(second->list[0]->ask.text(), "1.17");
  EXPECT_EQ(second->list[2]->ask.text(), "1.18");
  EXPECT_EQ(third->list[1]->symbolCode, "RXMIDWAY");
  EXPECT_EQ(third->list[1]->ask.text(), "1.19");
  EXPECT_EQ(first->list[4]->bid.text(), "1.110");
}

TEST(MarketsQuoteList, ListsFedThroughTheSocketEndAsListsThatLookedEachTickUpAlone) {
  // Codes numbered far apart from the feed's: a page holding one of them spans them all.
  std::vector<std::string> filler;
  for (int i = 0; i < 300; ++i) filler.push_back("TWINFILL" + std::to_string(i));
  TwinPage fillerPage(filler);

  OVMarketsSocket socket;
  auto first = std::make_shared<TwinPage>(std::vector<std::string>{"TW0", "TW1", "TW2"});
  auto ranged = std::make_shared<TwinPage>(std::vector<std::string>{"TW1", "TW2", "TWONLY"}, "1.2", "1.0");
  auto leaving = std::make_shared<TwinPage>(std::vector<std::string>{"TW0", "TW1"});
  auto dropped = std::make_shared<TwinPage>(std::vector<std::string>{"TW0", "TW1"});
  auto far = std::make_shared<TwinPage>(std::vector<std::string>{"TW1", "TWFARAWAY"}, "1.15", "1.12");
  std::vector<std::shared_ptr<TwinPage>> pages{first, ranged, leaving, dropped, far};
  for (const auto& page : pages) socket.addDelegate(page);
  std::shared_ptr<TwinPage> late;  // opened after the first ticks, with a day range of its own

  struct Step {
    const char* body;
    std::function<void()> before;
  };
  const Step steps[] = {
      {R"({"s":"TW1","t":1,"a":1.10012,"b":1.10010})", nullptr},
      {R"({"s":"TW0","t":2,"a":"2.5","b":"2.4"})", nullptr},
      {R"({"s":"TW1","t":3,"a":1.10020,"b":1.10005})",
       [&] {
         // Lets itself go, and the page after it, inside the fan-out.
         leaving->onTick = [&] {
           socket.removeDelegate(leaving);
           socket.removeDelegate(dropped);
         };
       }},
      {R"({"s":"TW2","t":4,"a":7,"b":6.5})",
       [&] {
         late = std::make_shared<TwinPage>(std::vector<std::string>{"TW2", "TW1", "TW0"}, "1.3", "1.05");
         socket.addDelegate(late);
         pages.push_back(late);
       }},
      {R"({"s":"TWONLY","t":5,"a":3,"b":2})", nullptr},
      {R"({"s":"TWNONE","t":6,"a":3,"b":2})", nullptr},
      {R"({"s":"TW1","t":7,"a":1.3,"b":0.9})", nullptr},  // beyond every day range
      {R"({"s":"TW1","a":1.4,"b":1.2)", nullptr},         // malformed: reaches nobody
      {R"({"s":"TW1","t":8,"a":null,"b":""})", nullptr},
      {R"({"s":"TW1","t":9,"a":1.10020,"b":1.10005})", nullptr},
      {R"({"s":"TW2","t":10,"a":"abc","b":6.5})", nullptr},
  };
  for (const auto& step : steps) {
    if (step.before) step.before();
    std::vector<std::vector<std::string>> before;
    for (const auto& page : pages) before.push_back(states(page->list));
    socket.p_onReceivedQuotationBody(step.body);
    for (size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(states(pages[i]->list), states(pages[i]->twins)) << step.body << " page " << i;
      if (std::string(step.body).back() != '}') {
        EXPECT_EQ(states(pages[i]->list), before[i]) << "a malformed body changed page " << i;
      }
    }
  }
  // The pages let go inside the fan-out heard no later tick; the others kept their own ranges.
  EXPECT_EQ(leaving->list[1]->bid.text(), "1.10005");
  EXPECT_EQ(dropped->list[1]->bid.text(), "1.10010");
  EXPECT_EQ(ranged->list[0]->u_max.text(), "1.2");
  EXPECT_EQ(late->list[1]->u_min.text(), "0.9");
  EXPECT_EQ(far->list[0]->u_min.text(), "0.9");
  EXPECT_EQ(late->list[0]->ask.text(), "abc");
  EXPECT_EQ(first->list[1]->ask.text(), "1.10020");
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
