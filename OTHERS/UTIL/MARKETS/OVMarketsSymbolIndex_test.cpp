#include "UTIL/MARKETS/OVMarketsSymbolIndex.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "support/MarketQuote.h"

#include <gtest/gtest.h>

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
