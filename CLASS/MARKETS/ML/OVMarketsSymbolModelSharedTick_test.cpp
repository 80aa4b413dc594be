// The models of one symbol on several screens all hear each tick the socket delivers: whatever
// each screen did to its own models, every model must end as it would merging the tick alone.
// Each screen's models have twins that are given every tick apart (a copied tick) and every hand
// edit; the two must agree after each step.
#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::shared_ptr<OVMarketsSymbolModel> symbolModel(const std::string& code, const char* high = "", const char* low = "") {
  auto model = std::make_shared<OVMarketsSymbolModel>();
  model->symbolCode = code;
  model->u_max = high;
  model->u_min = low;
  return model;
}

// A quote screen: its models found by code, each merged with every tick of its symbol.
struct Screen : OVMarketsWebSocketDelegate {
  void show(std::shared_ptr<OVMarketsSymbolModel> model) {
    twins.push_back(std::make_shared<OVMarketsSymbolModel>(*model));
    models.push_back(std::move(model));
    rows.rebuild(models);
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (auto hook = std::exchange(onNextQuote, nullptr)) hook();
    rows.tick(quote, models, nullptr, 0, false);
    const OVLatestMarketModel alone = quote;
    for (const auto& twin : twins)
      if (twin->symbolCode == quote.s) twin->syncAsk(alone);
  }
  // The same edit to a model and its twin.
  void edit(std::size_t i, const std::function<void(OVMarketsSymbolModel&)>& change) {
    change(*models[i]);
    change(*twins[i]);
  }
  quotelist::Symbols models, twins;
  quotelist::RowIndex rows;
  std::function<void()> onNextQuote;  // run once, before the next quote is merged
};

std::string stateOf(const OVMarketsSymbolModel& m) {
  auto styled = [](const OVLazyQuotationText& text) {
    if (!text) return std::string("none");
    const ui::Color c = text.color();
    return text->string() + "/" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
  };
  return "ask " + m.ask.text() + " bid " + m.bid.text() + " high " + m.u_max.text() + " low " + m.u_min.text() +
         " rise " + std::to_string(m.askRiseType) + "/" + std::to_string(m.bidRiseType) + " styled " +
         styled(m.askAttr) + " " + styled(m.bidAttr);
}

void expectScreensMatchTheirTwins(const std::vector<std::shared_ptr<Screen>>& screens, const std::string& step) {
  for (std::size_t s = 0; s < screens.size(); ++s)
    for (std::size_t i = 0; i < screens[s]->models.size(); ++i)
      EXPECT_EQ(stateOf(*screens[s]->models[i]), stateOf(*screens[s]->twins[i]))
          << step << ": screen " << s << " model " << i;
}

std::string body(const char* code, const char* ask, const char* bid) {
  return std::string(R"({"s":")") + code + R"(","t":1700000000000,"a":)" + ask + R"(,"b":)" + bid + "}";
}

struct Step {
  const char* label;
  std::function<void(std::vector<std::shared_ptr<Screen>>&, OVMarketsSocket&)> run;
};

std::function<void(std::vector<std::shared_ptr<Screen>>&, OVMarketsSocket&)> tick(const char* code, const char* ask,
                                                                                  const char* bid) {
  return [=](auto&, OVMarketsSocket& socket) { socket.p_onReceivedQuotationBody(body(code, ask, bid)); };
}

}  // namespace

TEST(OVMarketsSymbolModelSharedTick, EveryModelEndsAsIfItMergedTheTickAlone) {
  struct Case {
    const char* label;
    std::vector<Step> steps;
  };
  auto edit = [](std::size_t screen, std::size_t model, std::function<void(OVMarketsSymbolModel&)> change) {
    return [=](std::vector<std::shared_ptr<Screen>>& screens, OVMarketsSocket&) { screens[screen]->edit(model, change); };
  };
  const Case cases[] = {
      {"two screens of one symbol, rises and falls, the range widening",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"up", tick("EURUSD", "1.10030", "1.10010")},
        {"down", tick("EURUSD", "1.10010", "1.09990")},
        {"unchanged", tick("EURUSD", "1.10010", "1.09990")},
        {"back up", tick("EURUSD", "1.10040", "1.10020")}}},
      {"a screen opened after ticks arrived",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"up", tick("EURUSD", "1.10030", "1.10010")},
        {"late screen",
         [](auto& screens, OVMarketsSocket& socket) {
           screens.push_back(std::make_shared<Screen>());
           screens.back()->show(symbolModel("EURUSD", "1.10500", "1.09500"));
           socket.addDelegate(screens.back());
         }},
        {"its first tick", tick("EURUSD", "1.10010", "1.09990")},
        {"its second tick", tick("EURUSD", "1.10040", "1.10020")}}},
      {"a price set by hand on one screen",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"up", tick("EURUSD", "1.10030", "1.10010")},
        {"hand", edit(0, 0, [](OVMarketsSymbolModel& m) { m.ask = "1.20000"; m.bid = "1.00000"; })},
        {"after hand", tick("EURUSD", "1.10030", "1.10010")},
        {"again", tick("EURUSD", "1.10020", "1.10020")}}},
      {"a direction or a range changed by hand",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"up", tick("EURUSD", "1.10030", "1.10010")},
        {"rise", edit(1, 0, [](OVMarketsSymbolModel& m) { m.askRiseType = 0; })},
        {"range", edit(0, 0, [](OVMarketsSymbolModel& m) { m.u_max = "1.20000"; m.u_min = "1.00000"; })},
        // The ask unchanged keeps each model's own direction; the bid beyond the loaded high.
        {"after hand", tick("EURUSD", "1.10030", "1.10150")},
        {"again", tick("EURUSD", "1.10010", "1.09000")}}},
      {"ranges of their own written with fewer digits, bids on and past their ends",
       {{"first", tick("EURUSD", "1.10020", "1.10010")},
        {"ranges", [](auto& screens, auto&) {
           screens[1]->edit(0, [](OVMarketsSymbolModel& m) { m.u_max = "1.1002"; m.u_min = "1.1"; });
           screens[2]->edit(0, [](OVMarketsSymbolModel& m) { m.u_max = "1.1003"; m.u_min = "1.10001"; });
         }},
        {"on the first high", tick("EURUSD", "1.10030", "1.10020")},
        {"past it", tick("EURUSD", "1.10040", "1.10021")},
        {"on the first low", tick("EURUSD", "1.10020", "1.10000")},
        {"past it", tick("EURUSD", "1.10010", "1.09999")},
        {"inside all", tick("EURUSD", "1.10020", "1.10010")}}},
      {"a tick without a bid, then a price too long to keep",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"no bid", tick("EURUSD", "1.10030", "\"\"")},
        {"bid again", tick("EURUSD", "1.10030", "1.10010")},
        {"long", tick("EURUSD", "1.100300000000000000000000000000001", "1.10010")},
        {"short again", tick("EURUSD", "1.10040", "1.10020")}}},
      {"a model copied from another screen's",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"copy", edit(1, 0, [](OVMarketsSymbolModel& m) { m.syncSymbol(OVMarketsSymbolModel(m)); })},
        {"after copy", tick("EURUSD", "1.10030", "1.10010")}}},
      {"other symbols in between, and one only a single screen shows",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"other", tick("USDJPY", "150.020", "150.000")},
        {"alone", tick("XAUUSD", "2000.50", "2000.10")},
        {"back", tick("EURUSD", "1.10030", "1.10010")},
        {"alone again", tick("XAUUSD", "2000.40", "2000.00")}}},
      {"a tick delivered while another is",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"nested", [](auto& screens, OVMarketsSocket& socket) {
           screens[1]->onNextQuote = [&socket] { socket.p_onReceivedQuotationBody(body("EURUSD", "1.10010", "1.09990")); };
           socket.p_onReceivedQuotationBody(body("EURUSD", "1.10030", "1.10010"));
         }},
        {"after", tick("EURUSD", "1.10040", "1.10020")}}},
      {"a new connection after a reset",
       {{"first", tick("EURUSD", "1.10020", "1.10000")},
        {"reset", [](auto&, OVMarketsSocket& socket) { socket.resetForTesting(); }},
        {"after reset", tick("EURUSD", "1.10030", "1.10010")},
        {"another socket", [](auto& screens, auto&) {
           OVMarketsSocket other;
           for (const auto& screen : screens) other.addDelegate(screen);
           other.p_onReceivedQuotationBody(body("EURUSD", "1.10010", "1.09990"));
         }},
        {"this one again", tick("EURUSD", "1.10040", "1.10020")}}},
  };
  for (const auto& c : cases) {
    OVMarketsSocket socket;
    std::vector<std::shared_ptr<Screen>> screens;
    for (int s = 0; s < 3; ++s) {
      screens.push_back(std::make_shared<Screen>());
      screens.back()->show(symbolModel("EURUSD", s == 2 ? "1.10100" : "", s == 2 ? "1.09900" : ""));
      screens.back()->show(symbolModel("USDJPY"));
      socket.addDelegate(screens.back());
    }
    screens[1]->show(symbolModel("XAUUSD"));
    for (const auto& step : c.steps) {
      step.run(screens, socket);
      expectScreensMatchTheirTwins(screens, std::string(c.label) + ", " + step.label);
    }
  }
}

// The outcome is only taken by a model that held the very state the first one merged from.
TEST(OVMarketsSymbolModelSharedTick, ScreensThatSawDifferentTicksKeepTheirOwnDirections) {
  OVMarketsSocket socket;
  auto early = std::make_shared<Screen>();
  auto late = std::make_shared<Screen>();
  early->show(symbolModel("EURUSD"));
  late->show(symbolModel("EURUSD"));
  socket.addDelegate(early);
  socket.p_onReceivedQuotationBody(body("EURUSD", "1.10020", "1.10000"));
  socket.addDelegate(late);
  socket.p_onReceivedQuotationBody(body("EURUSD", "1.10030", "1.09990"));

  const auto& seen = *early->models.front();
  const auto& first = *late->models.front();
  EXPECT_EQ(seen.askRiseType, 1);
  EXPECT_EQ(seen.bidRiseType, 2);
  EXPECT_EQ(seen.u_max.text(), "1.10000");
  EXPECT_EQ(seen.u_min.text(), "1.09990");
  EXPECT_EQ(first.askRiseType, 0);  // its first tick: nothing to compare with
  EXPECT_EQ(first.bidRiseType, 0);
  EXPECT_EQ(first.u_max.text(), "1.09990");
  EXPECT_EQ(first.ask.text(), "1.10030");
  expectScreensMatchTheirTwins({early, late}, "after two ticks");
}
