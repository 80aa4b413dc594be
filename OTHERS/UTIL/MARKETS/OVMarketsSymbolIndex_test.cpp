#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/MarketQuote.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<OVMarketsSymbolModel> symbol(const char* code) {
  auto model = std::make_shared<OVMarketsSymbolModel>();
  model->symbolCode = code;
  return model;
}

TEST(OVMarketsSymbolIndex, FindsTheFirstModelOfTheQuotedSymbolAsAScanWould) {
  auto euro = symbol("EURUSD"), gold = symbol("XAUUSD"), goldAgain = symbol("XAUUSD");
  const std::vector<std::shared_ptr<OVMarketsSymbolModel>> list{nullptr, euro, gold, goldAgain};
  OVMarketsSymbolIndex index(list);

  struct Tick { const char* symbol; const char* ask; const char* bid; OVMarketsSymbolModel* answer; };
  const Tick ticks[] = {
      {"EURUSD", "1.2", "1.1", euro.get()},
      {"XAUUSD", "1850.25", "1850.05", gold.get()},
      {"GBPUSD", "1.3", "1.2", nullptr},
      {"", "1", "1", nullptr},
  };
  for (const auto& t : ticks) {
    const auto q = testsupport::marketQuote(t.symbol, t.ask, t.bid);
    EXPECT_EQ(index.syncLatestQuotation(&q), t.answer) << t.symbol;
  }
  EXPECT_EQ(euro->bid.text(), "1.1");
  EXPECT_EQ(gold->ask.text(), "1850.25");
  EXPECT_TRUE(goldAgain->ask.empty());
  EXPECT_EQ(index.syncLatestQuotation(nullptr), nullptr);

  // A model that changes its code is found under the new one once the screen rebuilds.
  euro->symbolCode = "EURJPY";
  index.rebuild(list);
  EXPECT_EQ(index.find("EURUSD"), nullptr);
  ASSERT_NE(index.find("EURJPY"), nullptr);
  EXPECT_EQ(index.find("EURJPY")->get(), euro.get());
}

TEST(OVMarketsSymbolIndex, FindsEveryCodeOfALongListAndNoOther) {
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> list;
  std::vector<std::string> codes;
  for (int i = 0; i < 300; ++i) codes.push_back("SYM" + std::to_string(i));
  // Codes of every length up to a few words, told apart by their first or last character only.
  for (std::size_t length = 1; length <= 40; ++length)
    for (const char end : {'A', 'B'}) {
      codes.push_back(std::string(length - 1, 'X') + end);
      if (length > 1) codes.push_back(end + std::string(length - 1, 'X'));
    }
  for (const auto& code : codes) list.push_back(symbol(code.c_str()));
  list.push_back(symbol(""));  // a model whose code is not known yet
  OVMarketsSymbolIndex index(list);
  for (size_t i = 0; i < codes.size(); ++i) {
    const auto* found = index.find(codes[i]);
    ASSERT_NE(found, nullptr) << codes[i];
    EXPECT_EQ(found->get(), list[i].get()) << codes[i];
    EXPECT_EQ(index.find("OTHER" + std::to_string(i)), nullptr);
  }
  ASSERT_NE(index.find(""), nullptr);
  EXPECT_EQ(index.find("")->get(), list.back().get());
  EXPECT_EQ(OVMarketsSymbolIndex().find("SYM1"), nullptr);
  EXPECT_EQ(OVMarketsSymbolIndex(std::vector<std::shared_ptr<OVMarketsSymbolModel>>{}).find("SYM1"), nullptr);
}

// A quote screen as the feed meets it: every tick the socket delivers reaches its index, and a copy
// of that tick (which the socket did not read, so the twin looks the code up in its own slots and
// merges alone) reaches a twin holding the same models.
struct TwinScreen : OVMarketsWebSocketDelegate {
  TwinScreen(const std::vector<std::string>& codes, const char* high, const char* low) {
    for (auto* list : {&models, &twins})
      for (const auto& code : codes) {
        auto model = symbol(code.c_str());
        if (high) model->u_max = high;
        if (low) model->u_min = low;
        list->push_back(model);
      }
    index.rebuild(models);
    twinIndex.rebuild(twins);
  }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    index.syncLatestQuotation(&quote);
    const OVLatestMarketModel alone = quote;
    twinIndex.syncLatestQuotation(&alone);
    if (onTick) onTick();  // may let this screen or another go
  }
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> models, twins;
  OVMarketsSymbolIndex index, twinIndex;
  std::function<void()> onTick;
};

std::string modelState(const OVMarketsSymbolModel& m) {
  const auto styled = [](const auto& attr) {
    return attr ? attr->string() + "/" + std::to_string(attr.get().riseType()) : std::string("-");
  };
  return m.symbolCode + " " + m.ask.text() + " " + m.bid.text() + " " + std::to_string(m.askRiseType) +
         std::to_string(m.bidRiseType) + " " + m.u_max.text() + " " + m.u_min.text() + " " + styled(m.askAttr) +
         " " + styled(m.bidAttr) + (m.tradeOpen ? " open" : "");
}

std::vector<std::string> states(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& list) {
  std::vector<std::string> out;
  for (const auto& m : list) out.push_back(modelState(*m));
  return out;
}

TEST(OVMarketsSymbolIndex, ScreensFedThroughTheSocketEndAsScreensThatLookedEachTickUpAlone) {
  // Codes numbered far apart from the feed's: the screen holding one of them keeps to its slots.
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> filler;
  for (int i = 0; i < 300; ++i) filler.push_back(symbol(("TWINFILL" + std::to_string(i)).c_str()));
  OVMarketsSymbolIndex fillerIndex(filler);

  OVMarketsSocket socket;
  auto first = std::make_shared<TwinScreen>(std::vector<std::string>{"TW0", "TW1", "TW2"}, nullptr, nullptr);
  auto ranged = std::make_shared<TwinScreen>(std::vector<std::string>{"TW1", "TW2", "TWONLY"}, "1.2", "1.0");
  auto leaving = std::make_shared<TwinScreen>(std::vector<std::string>{"TW0", "TW1"}, nullptr, nullptr);
  auto dropped = std::make_shared<TwinScreen>(std::vector<std::string>{"TW0", "TW1"}, nullptr, nullptr);
  auto far = std::make_shared<TwinScreen>(std::vector<std::string>{"TW1", "TWFARAWAY"}, "1.15", "1.12");
  std::vector<std::shared_ptr<TwinScreen>> screens{first, ranged, leaving, dropped, far};
  for (const auto& screen : screens) socket.addDelegate(screen);
  std::shared_ptr<TwinScreen> late;  // opened after the first ticks, with a day range of its own

  struct Step {
    const char* body;
    std::function<void()> before;
  };
  int ticks = 0;
  const Step steps[] = {
      {R"({"s":"TW1","t":1,"a":1.10012,"b":1.10010})", nullptr},
      {R"({"s":"TW0","t":2,"a":"2.5","b":"2.4"})", nullptr},
      {R"({"s":"TW1","t":3,"a":1.10020,"b":1.10005})",
       [&] {
         // Lets itself go, and the screen after it, inside the fan-out.
         leaving->onTick = [&] {
           socket.removeDelegate(leaving);
           socket.removeDelegate(dropped);
         };
       }},
      {R"({"s":"TW2","t":4,"a":7,"b":6.5})",
       [&] {
         late = std::make_shared<TwinScreen>(std::vector<std::string>{"TW2", "TW1", "TW0"}, "1.3", "1.05");
         socket.addDelegate(late);
         screens.push_back(late);
       }},
      {R"({"s":"TWONLY","t":5,"a":3,"b":2})", nullptr},
      {R"({"s":"TWNONE","t":6,"a":3,"b":2})", nullptr},  // a code no screen holds
      {R"({"s":"TW1","t":7,"a":1.3,"b":0.9})", nullptr},  // beyond every day range
      {R"({"s":"TW1","a":1.4,"b":1.2)", nullptr},         // malformed: reaches nobody
      {R"({"s":"TW1","t":8,"a":null,"b":""})", nullptr},
      {R"({"s":"TW1","t":9,"a":1.10020,"b":1.10005})", nullptr},
      {R"({"s":"TW2","t":10,"a":"abc","b":6.5})", nullptr},
  };
  for (const auto& step : steps) {
    if (step.before) step.before();
    std::vector<std::vector<std::string>> before;
    for (const auto& screen : screens) before.push_back(states(screen->models));
    socket.p_onReceivedQuotationBody(step.body);
    ++ticks;
    for (std::size_t i = 0; i < screens.size(); ++i) {
      EXPECT_EQ(states(screens[i]->models), states(screens[i]->twins)) << step.body << " screen " << i;
      if (std::string(step.body).back() != '}') {
        EXPECT_EQ(states(screens[i]->models), before[i]) << "a malformed body changed screen " << i;
      }
    }
  }
  // The screens let go inside the fan-out heard no later tick; the others kept their own ranges.
  EXPECT_EQ(leaving->models[1]->bid.text(), "1.10005");
  EXPECT_EQ(dropped->models[1]->bid.text(), "1.10010");
  EXPECT_EQ(ranged->models[0]->u_max.text(), "1.2");
  EXPECT_EQ(late->models[1]->u_min.text(), "0.9");
  EXPECT_EQ(far->models[0]->u_min.text(), "0.9");
  EXPECT_EQ(late->models[0]->ask.text(), "abc");
  EXPECT_EQ(first->models[1]->ask.text(), "1.10020");
}

TEST(OVLatestMarketModel, PricesReadOnceFollowTheirTexts) {
  struct Case { const char* text; const char* value; };
  const Case cases[] = {{"1.08512", "1.08512"}, {"", "0"}, {"null", "0"}, {"abc", "NaN"}, {"2", "2"}};
  OVLatestMarketModel q;
  for (const auto& c : cases) {
    q.a = c.text;  // the same record, its text changed between reads
    q.b = c.text;
    EXPECT_EQ(q.askValue().plainText(), c.value) << c.text;
    EXPECT_EQ(q.bidValue().plainText(), c.value) << c.text;
  }
}

// A price text edited in place, at any of its characters, of any length a price is kept at.
TEST(OVLatestMarketModel, APriceEditedAtAnyCharacterIsReadAgain) {
  OVLatestMarketModel q;
  for (std::size_t length = 1; length <= OVQuotePrice::kCapacity; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      q.a = std::string(length, '1');
      ASSERT_EQ(q.askPrice().text(), q.a);
      q.a[at] = '2';
      EXPECT_EQ(q.askPrice().text(), q.a) << "length " << length << ", character " << at;
      EXPECT_EQ(q.askPrice().value().plainText(), q.a);
    }
  }
}

}  // namespace
