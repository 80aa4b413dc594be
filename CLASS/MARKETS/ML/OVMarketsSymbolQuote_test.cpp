// Models share their live quote fields until one changes: a change must stay in the model that
// made it, however the models came to share (a copy, or the same ticks heard on two screens).
#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "Foundation/ModelCopy.h"
#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string sharedQuoteBody(const char* code, const char* ask, const char* bid) {
  return std::string(R"({"s":")") + code + R"(","t":1700000000000,"a":)" + ask + R"(,"b":)" + bid + "}";
}

std::string liveFieldsOf(const OVMarketsSymbolModel& m) {
  return m.ask.text() + " " + m.bid.text() + " " + m.u_max.text() + " " + m.u_min.text() + " " +
         (m.askAttr ? m.askAttr->string() : std::string("-")) + " " + (m.bidAttr ? m.bidAttr->string() : std::string("-"));
}

struct OneSymbolScreen : OVMarketsWebSocketDelegate {
  explicit OneSymbolScreen(const std::string& code) {
    auto model = std::make_shared<OVMarketsSymbolModel>();
    model->symbolCode = code;
    models.push_back(model);
    rows.rebuild(models);
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    rows.tick(quote, models, nullptr, 0, false);
  }
  OVMarketsSymbolModel& model() { return *models.front(); }
  quotelist::Symbols models;
  quotelist::RowIndex rows;
};

}  // namespace

TEST(OVMarketsSymbolQuote, AChangeStaysInTheModelThatMadeIt) {
  struct Case {
    const char* label;
    std::function<void(OVMarketsSymbolModel&)> change;
    bool ownBlock = true;  // the day's range is each model's own, outside the shared block
  };
  const Case changes[] = {
      {"a price set as text", [](OVMarketsSymbolModel& m) { m.ask = "1.30000"; }},
      {"the day's range set", [](OVMarketsSymbolModel& m) { m.u_max = std::string("1.40000"); }, false},
      {"a field set from another of the same model", [](OVMarketsSymbolModel& m) { m.bid = m.ask; }},
      {"a styled text cleared", [](OVMarketsSymbolModel& m) { m.askAttr.reset(); }},
      {"a tick merged", [](OVMarketsSymbolModel& m) { m.syncAsk("1.10050", "1.10040"); }},
      {"a fresher model copied in", [](OVMarketsSymbolModel& m) {
         OVMarketsSymbolModel fresher = m;
         fresher.syncAsk("1.09000", "1.08990");
         m.syncSymbol(fresher);
       }},
  };
  struct Copy {
    const char* label;
    std::function<OVMarketsSymbolModel(const OVMarketsSymbolModel&)> make;
  };
  const Copy copies[] = {
      {"copied", [](const OVMarketsSymbolModel& m) { return OVMarketsSymbolModel(m); }},
      {"assigned",
       [](const OVMarketsSymbolModel& m) {
         OVMarketsSymbolModel other;
         other.syncAsk("2.00000", "1.99990");
         other = m;
         return other;
       }},
      {"deep copied", [](const OVMarketsSymbolModel& m) { return foundation::deepCopyModel(m); }},
  };
  for (const auto& copy : copies) {
    for (const auto& change : changes) {
      for (const bool changeTheCopy : {false, true}) {
        OVMarketsSymbolModel original;
        original.syncAsk("1.10020", "1.10000");
        original.syncAsk("1.10030", "1.10010");
        OVMarketsSymbolModel copied = copy.make(original);
        const std::string before = liveFieldsOf(original);
        ASSERT_EQ(liveFieldsOf(copied), before) << copy.label;

        OVMarketsSymbolModel& changed = changeTheCopy ? copied : original;
        const OVMarketsSymbolModel& untouched = changeTheCopy ? original : copied;
        change.change(changed);
        EXPECT_EQ(liveFieldsOf(untouched), before) << copy.label << ", " << change.label << (changeTheCopy ? ", in the copy" : "");
        EXPECT_NE(liveFieldsOf(changed), before) << copy.label << ", " << change.label;
        // Neither holds the other's block any more, so a tick merges where each model is.
        if (!change.ownBlock) continue;
        for (OVMarketsSymbolModel* alone : {&original, &copied}) {
          const OVMarketsSymbolQuote* block = &alone->quote();
          alone->syncAsk("1.10060", "1.10050");
          EXPECT_EQ(&alone->quote(), block) << copy.label << ", " << change.label;
        }
      }
    }
  }
}

// Screens of one symbol that heard the same ticks end on one block: the tick was merged once.
// A price set by hand on one of them leaves the others on it, unchanged.
TEST(OVMarketsSymbolQuote, ScreensOfOneSymbolShareTheTickUntilOneSetsAPrice) {
  OVMarketsSocket socket;
  std::vector<std::shared_ptr<OneSymbolScreen>> screens;
  for (int i = 0; i < 3; ++i) {
    screens.push_back(std::make_shared<OneSymbolScreen>("EURUSD"));
    socket.addDelegate(screens.back());
  }
  socket.p_onReceivedQuotationBody(sharedQuoteBody("EURUSD", "1.10020", "1.10000"));
  socket.p_onReceivedQuotationBody(sharedQuoteBody("EURUSD", "1.10030", "1.10010"));
  for (const auto& screen : screens) EXPECT_EQ(&screen->model().quote(), &screens[0]->model().quote());
  EXPECT_EQ(screens[2]->model().askRiseType, 1);

  screens[1]->model().ask = "1.00000";
  EXPECT_EQ(screens[0]->model().ask.text(), "1.10030");
  EXPECT_EQ(screens[2]->model().ask.text(), "1.10030");
  EXPECT_EQ(&screens[2]->model().quote(), &screens[0]->model().quote());

  // The next tick: the hand-set ask is below it, the shared one above.
  socket.p_onReceivedQuotationBody(sharedQuoteBody("EURUSD", "1.10025", "1.10010"));
  EXPECT_EQ(screens[0]->model().askRiseType, 2);
  EXPECT_EQ(screens[1]->model().askRiseType, 1);
  EXPECT_EQ(screens[2]->model().askRiseType, 2);
  EXPECT_EQ(screens[1]->model().ask.text(), "1.10025");
  EXPECT_EQ(&screens[2]->model().quote(), &screens[0]->model().quote());
}

// A screen closed while a tick is on its way: what the first model made outlives it.
TEST(OVMarketsSymbolQuote, TheTickReachesTheOthersWhenTheFirstScreenClosesMeanwhile) {
  struct Closing : OneSymbolScreen {
    using OneSymbolScreen::OneSymbolScreen;
    void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
      if (closeFirst) std::exchange(closeFirst, nullptr)->models.clear();
      OneSymbolScreen::socket_onReceivedLatestQuotation(quote);
    }
    OneSymbolScreen* closeFirst = nullptr;
  };
  OVMarketsSocket socket;
  auto first = std::make_shared<OneSymbolScreen>("EURUSD");
  auto second = std::make_shared<Closing>("EURUSD");
  socket.addDelegate(first);
  socket.addDelegate(second);
  socket.p_onReceivedQuotationBody(sharedQuoteBody("EURUSD", "1.10020", "1.10000"));
  second->closeFirst = first.get();
  socket.p_onReceivedQuotationBody(sharedQuoteBody("EURUSD", "1.10030", "1.09990"));
  EXPECT_EQ(liveFieldsOf(second->model()), "1.10030 1.09990 1.10000 1.09990 1.10030 1.09990");
  EXPECT_EQ(second->model().askRiseType, 1);
  EXPECT_EQ(second->model().bidRiseType, 2);
}

// A model held by a static or thread-local made before the thread first ends a block (the
// markets lists' models at exit) ends after the thread's kept blocks are gone.
TEST(OVMarketsSymbolQuote, AModelEndingAfterItsThreadsKeptBlocksFreesItsBlock) {
  std::thread([] {
    thread_local OVMarketsSymbolModel late;
    late.ask = "1.3";
    OVMarketsSymbolModel first;
    first.ask = "1.1";
    {
      OVMarketsSymbolModel second = first;
      second.ask = "1.2";  // a block of its own: the thread starts keeping ended blocks
    }
    EXPECT_EQ(first.ask.text(), "1.1");
  }).join();
}

// Screens opened at different times read different day ranges: they still share each tick's
// prices, and each range moves only by the ticks beyond it, whichever screen merged first.
TEST(OVMarketsSymbolQuote, ScreensWithTheirOwnDayRangesShareTheTickButEachWidensItsOwnRange) {
  struct Range {
    const char* high;
    const char* low;
  };
  const Range opened[] = {{"1.10100", "1.09900"}, {"1.10030", "1.10000"}, {"", ""}, {"1.1", "1.1"}};
  struct Tick {
    const char* ask;
    const char* bid;
    Range after[4];
  };
  const Tick ticks[] = {
      {"1.10020", "1.10010",
       {{"1.10100", "1.09900"}, {"1.10030", "1.10000"}, {"1.10010", "1.10010"}, {"1.10010", "1.1"}}},
      {"1.10060", "1.10050",
       {{"1.10100", "1.09900"}, {"1.10050", "1.10000"}, {"1.10050", "1.10010"}, {"1.10050", "1.1"}}},
      {"1.09960", "1.09950",
       {{"1.10100", "1.09900"}, {"1.10050", "1.09950"}, {"1.10050", "1.09950"}, {"1.10050", "1.09950"}}},
      {"1.10210", "1.10200",
       {{"1.10200", "1.09900"}, {"1.10200", "1.09950"}, {"1.10200", "1.09950"}, {"1.10200", "1.09950"}}},
  };
  OVMarketsSocket socket;
  std::vector<std::shared_ptr<OneSymbolScreen>> screens;
  for (const auto& range : opened) {
    screens.push_back(std::make_shared<OneSymbolScreen>("EURUSD"));
    screens.back()->model().u_max = range.high;
    screens.back()->model().u_min = range.low;
    socket.addDelegate(screens.back());
  }
  for (const auto& t : ticks) {
    socket.p_onReceivedQuotationBody(sharedQuoteBody("EURUSD", t.ask, t.bid));
    for (std::size_t s = 0; s < screens.size(); ++s) {
      const OVMarketsSymbolModel& m = screens[s]->model();
      EXPECT_EQ(m.u_max.text(), t.after[s].high) << t.bid << ", screen " << s;
      EXPECT_EQ(m.u_min.text(), t.after[s].low) << t.bid << ", screen " << s;
      EXPECT_EQ(m.bid.text(), t.bid) << "screen " << s;
      EXPECT_EQ(m.askRiseType, screens[0]->model().askRiseType) << t.bid << ", screen " << s;
      EXPECT_EQ(m.bidRiseType, screens[0]->model().bidRiseType) << t.bid << ", screen " << s;
    }
  }
  // After the first tick they all hold one block: the later ticks were merged once.
  for (const auto& screen : screens) EXPECT_EQ(&screen->model().quote(), &screens[0]->model().quote());

  // A range set by hand, on the screen that merges first, stays there.
  screens[0]->model().u_max = "1.30000";
  socket.p_onReceivedQuotationBody(sharedQuoteBody("EURUSD", "1.10260", "1.10250"));
  EXPECT_EQ(screens[0]->model().u_max.text(), "1.30000");
  for (std::size_t s = 1; s < screens.size(); ++s) {
    EXPECT_EQ(screens[s]->model().u_max.text(), "1.10250") << "screen " << s;
    EXPECT_EQ(&screens[s]->model().quote(), &screens[0]->model().quote()) << "screen " << s;
  }
}
