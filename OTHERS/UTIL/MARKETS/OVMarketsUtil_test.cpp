#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "support/MarketQuote.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "UIKit/ColorContrast.h"
#include "UIKit/Text/AttributedString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {


OVThemeColor hex(std::string_view text) { return *OVThemeColor::fromHex(text); }
const OVThemeColor& rise() { return OVApplicationThemeManager::sharedManager().increasePriceColor; }
const OVThemeColor& fall() { return OVApplicationThemeManager::sharedManager().decreasePriceColor; }

}  // namespace

// Every trading formula a ticket or position row relies on, one row each.
TEST(OVMarketsUtilArithmetic, Table) {
  struct Case { const char* what; std::function<std::string()> run; const char* expected; };
  const Case cases[] = {
      {"buy take-profit", [] { return OVMarketsUtil::sltpWithCurrenPrice("1.10000", 0, 30, "0.00001", true, 5); }, "1.1003"},
      {"buy stop-loss", [] { return OVMarketsUtil::sltpWithCurrenPrice("1.10000", 0, 30, "0.00001", false, 5); }, "1.0997"},
      {"sell take-profit", [] { return OVMarketsUtil::sltpWithCurrenPrice("1.10000", 1, 30, "0.00001", true, 5); }, "1.0997"},
      {"sell stop-loss", [] { return OVMarketsUtil::sltpWithCurrenPrice("1.10000", 1, 30, "0.00001", false, 5); }, "1.1003"},
      {"other side counts as below", [] { return OVMarketsUtil::sltpWithCurrenPrice("1.1", 7, 30, "0.00001", true, 5); }, "1.0997"},
      {"price scale not applied", [] { return OVMarketsUtil::sltpWithCurrenPrice("1.1", 0, 3, "0.000001", true, 2); }, "1.100003"},
      {"margin VUVUZ", [] { return OVMarketsUtil::marginWithPrice("2", "0.10", "100000", "1", 100, "1", "VUVUZ"); }, "100"},
      {"margin CFD_LEVERAGE", [] { return OVMarketsUtil::marginWithPrice("2", "0.10", "100000", "1", 100, "1", "CFD_LEVERAGE"); }, "200"},
      {"margin CFD", [] { return OVMarketsUtil::marginWithPrice("2", "0.10", "100000", "1", 100, "1", "CFD"); }, "20000"},
      {"margin other type", [] { return OVMarketsUtil::marginWithPrice("2", "0.10", "100000", "1", 100, "1", "STOCK"); }, "10000"},
      {"margin type compared exactly", [] { return OVMarketsUtil::marginWithPrice("2", "0.10", "100000", "1", 100, "1", "vuvuz"); }, "10000"},
      {"margin rates apply", [] { return OVMarketsUtil::marginWithPrice("2", "0.10", "100000", "0.5", 100, "1.2", "VUVUZ"); }, "60"},
      {"margin VUVUZ leverage 0 is unknown", [] { return OVMarketsUtil::marginWithPrice("2", "1", "100000", "1", 0, "1", "VUVUZ"); }, ""},
      {"margin CFD_LEVERAGE leverage 0 is unknown", [] { return OVMarketsUtil::marginWithPrice("2", "1", "100000", "1", 0, "1", "CFD_LEVERAGE"); }, ""},
      {"margin missing contract size", [] { return OVMarketsUtil::marginWithPrice("2", "1", "", "1", 100, "1", "CFD"); }, "0"},
      {"profit", [] { return OVMarketsUtil::profitWithPriceChange("0.0012", "0.5", "100000", "1"); }, "60"},
      {"profit signed, no rounding", [] { return OVMarketsUtil::profitWithPriceChange("-0.00013", "0.01", "100000", "0.7301"); }, "-0.094913"},
      {"profit with a null rate", [] { return OVMarketsUtil::profitWithPriceChange("0.1", "1", "100", "null"); }, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST(OVMarketsUtilArithmetic, LotStepAndCompare) {
  struct Step { const char* value; const char* step; bool valid; };
  const Step steps[] = {
      {"0.30", "0.10", true}, {"0.35", "0.10", false}, {"", "0.10", false}, {"3", "1", true},
      {"0.35", "", true},     {"0.35", "0", true},     {"0.35", "0.00", true}, {"1", "0.3", false},
      {"-0.2", "0.1", true},  {"abc", "0.1", false},
  };
  for (const auto& s : steps)
    EXPECT_EQ(OVMarketsUtil::isValidStepValue(s.value, s.step), s.valid) << s.value << " / " << s.step;

  struct Compare { const char* one; const char* two; int expected; };
  const Compare compares[] = {
      {"1.10", "1.1", 0},  {"1.1", "1.10001", -1}, {"2", "1.99999999", 1}, {"-0.01", "0", -1},
      {"", "0", 0},        {"null", "0", 0},        {"abc", "0", 0},        {"1000000.01", "1000000.03", -1},
      {"0.47%", "0", 1},   {"-8.33%", "0", -1},     {"0%", "0", 0},
  };
  for (const auto& c : compares) EXPECT_EQ(OVMarketsUtil::compare(c.one, c.two), c.expected) << c.one << " vs " << c.two;
}

TEST(OVMarketsUtilFormatting, MoneyAndPercent) {
  struct Case { const char* what; std::function<std::string()> run; const char* expected; };
  const Case cases[] = {
      {"empty", [] { return OVMarketsUtil::currencyString(""); }, "--"},
      {"absent", [] { return OVMarketsUtil::currencyString(std::nullopt); }, "--"},
      {"grouping, two decimals", [] { return OVMarketsUtil::currencyString("1234.5"); }, "$1,234.50"},
      {"half to even, down", [] { return OVMarketsUtil::currencyString("2.345"); }, "$2.34"},
      {"half to even, up", [] { return OVMarketsUtil::currencyString("2.355"); }, "$2.36"},
      {"negative", [] { return OVMarketsUtil::currencyString("-12.5"); }, "-$12.50"},
      {"negative rounding to zero", [] { return OVMarketsUtil::currencyString("-0.004"); }, "$0.00"},
      {"millions", [] { return OVMarketsUtil::currencyString("1234567.891"); }, "$1,234,567.89"},
      {"not a number", [] { return OVMarketsUtil::currencyString("abc"); }, "--"},
      {"own replacement", [] { return OVMarketsUtil::currencyString("", "0.00"); }, "0.00"},
      {"own symbol", [] { return OVMarketsUtil::currencyString("5", "--", "€"); }, "€5.00"},
      {"USD", [] { return OVMarketsUtil::USDCurrencyString(); }, "USD"},
      {"margin level 0", [] { return OVMarketsUtil::marginLevelPercentFormmate("0"); }, "0.00%"},
      {"margin level negative", [] { return OVMarketsUtil::marginLevelPercentFormmate("-1"); }, "0.00%"},
      {"margin level empty", [] { return OVMarketsUtil::marginLevelPercentFormmate(""); }, "0.00%"},
      {"margin level kept as is", [] { return OVMarketsUtil::marginLevelPercentFormmate("152.35"); }, "152.35%"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST(OVMarketsUtilFormatting, QuoteEmphasis) {
  const OVThemeColor red = hex("FF0000");
  // One letter a byte: a bold 13, b bold 20, c bold 12 raised 5.
  struct Case { const char* price; const char* sizes; };
  const Case cases[] = {
      {"1.23456", "aaaabbc"}, {"1850.25", "aaaaabb"}, {"104", "aaa"},
      {"1.5", "aab"},         {"104.", "aaaa"},       {"1.234.5", "aabbcaa"},
  };
  for (const auto& c : cases) {
    const auto styled = OVMarketsUtil::quotationAttributedString(c.price, red);
    ASSERT_TRUE(styled) << c.price;
    EXPECT_EQ(styled->string(), c.price);
    std::string sizes;
    for (size_t i = 0; i < styled->length(); ++i) {
      const ui::TextAttributes a = styled->attributesAt(i);
      EXPECT_EQ(a.foregroundColor, red) << c.price;
      EXPECT_EQ(a.font->weight, ui::FontWeight::Bold) << c.price;
      const double size = a.font->pointSize;
      sizes += size == 13 && a.baselineOffset == 0 ? 'a' : size == 20 && a.baselineOffset == 0 ? 'b'
             : size == 12 && a.baselineOffset == 5 ? 'c' : '?';
    }
    EXPECT_EQ(sizes, c.sizes) << c.price;
  }
  EXPECT_FALSE(OVMarketsUtil::quotationAttributedString(std::nullopt, red));
  EXPECT_FALSE(OVMarketsUtil::quotationAttributedString("1.2", std::nullopt));
}

TEST(OVMarketsUtilFormatting, QuoteTextTakesAPriceOfTheSameShapeInPlace) {
  const OVThemeColor red = hex("FF0000"), green = hex("00FF00");
  struct Case { const char* from; const char* to; bool inPlace; };
  const Case cases[] = {
      {"1.23456", "1.23461", true}, {"1.5", "1.6", true},          {"104", "105", true},
      {"1.234.5", "1.235.5", true}, {"1.23456", "12.3456", false}, {"1.2345", "1.23456", false},
      {"1.234.5", "1.23.45", false}, {"104", "1.4", false},        {"1.5", "1.\xff", false},
      {"-1.23", "-1.24", true},      {"-1.23", "11.23", true},     {"1.2.3.4", "1.2.345", true},
      {"1.2345", "1.2.34", false},   {"1.23", "1..3", false},      {"1.2.34", "1.2345", false},
  };
  for (const auto& c : cases) {
    ui::AttributedString styled = *OVMarketsUtil::quotationAttributedString(c.from, red);
    const ui::AttributedString before = styled;
    EXPECT_EQ(OVMarketsUtil::restyleQuotationText(styled, c.to, green), c.inPlace) << c.from << " to " << c.to;
    EXPECT_EQ(styled, c.inPlace ? *OVMarketsUtil::quotationAttributedString(c.to, green) : before) << c.from << " to " << c.to;
  }
}

TEST(OVMarketsUtilFormatting, SidesAndColours) {
  OVSetLocalizedStringsStandIn({{"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}});
  struct Direction { std::optional<std::string_view> direction; int64_t side; const char* text; const char* opposite; };
  const Direction directions[] = {
      {"BUY", 0, "Buy", "Sell"}, {"SELL", 1, "Sell", "Buy"}, {"", 1, "Sell", "Buy"},
      {std::nullopt, 1, "Sell", "Buy"}, {"buy", 1, "Sell", "Buy"},
  };
  for (const auto& d : directions) {
    const std::string shown(d.direction.value_or("<none>"));
    EXPECT_EQ(OVMarketsUtil::sideWithDirection(d.direction), d.side) << shown;
    EXPECT_EQ(OVMarketsUtil::oppositeSideWithDirection(d.direction), 1 - d.side) << shown;
    EXPECT_EQ(OVMarketsUtil::sideStringWithDirection(d.direction), d.text) << shown;
    EXPECT_EQ(OVMarketsUtil::oppositeSideStringWithDirection(d.direction), d.opposite) << shown;
    EXPECT_EQ(OVMarketsUtil::colorWithDirection(d.direction), d.side == 0 ? rise() : fall()) << shown;
  }
  EXPECT_EQ(OVMarketsUtil::sideStringWithSide(2), "");
  EXPECT_EQ(OVMarketsUtil::oppositeSideWithSide(2), 0);
  EXPECT_EQ(OVMarketsUtil::colorForSide(2), rise());

  const OVThemeColor blue = hex("0000FF");
  auto& settings = OVMaketsSettingManager::shared();
  settings.showColor = false;
  EXPECT_EQ(OVMarketsUtil::colorWithRise(0), hex("BEBEBE"));
  EXPECT_EQ(OVMarketsUtil::colorWithRise(1), rise());
  EXPECT_EQ(OVMarketsUtil::colorWithRise(2), fall());
  EXPECT_EQ(OVMarketsUtil::colorWithRise(3, blue), blue);
  EXPECT_EQ(OVMarketsUtil::quotationTextColorWithRise(1), OVApplicationThemeManager::sharedManager().increasePriceTextColor);
  // A move's text, and an unmoved price's grey, read on the white page and on the grey strips and cards alike.
  {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    for (const int64_t rise : {0, 1, 2})
      for (const OVThemeColor& ground :
           {theme.backgroundColor, theme.backgroundColor_new, theme.darkBackgroundColor, theme.navigationBackgroundColor_gray})
        EXPECT_GE(ui::contrastRatio(OVMarketsUtil::textColorWithRise(rise), ground), ui::kTextContrast)
            << "rise " << rise << " on " << ground.red * 255;
  }
  settings.showColor = true;
  EXPECT_EQ(OVMarketsUtil::quotationTextColorWithRise(1), OVThemeColor::whiteColor());
  settings.showColor = false;

  EXPECT_EQ(OVMarketsUtil::currencyColor("-0.01"), fall());
  EXPECT_EQ(OVMarketsUtil::currencyColor("0.01"), rise());
  EXPECT_EQ(OVMarketsUtil::currencyColor("0.00"), OVApplicationThemeManager::sharedManager().titleColor);
  EXPECT_EQ(OVMarketsUtil::currencyColor("abc", blue), blue);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  EXPECT_EQ(OVMarketsUtil::currencyColor("-0.01", OVMarketsUtil::priceTextColors()), theme.decreasePriceTextColor);
  EXPECT_EQ(OVMarketsUtil::currencyColor("0.01", OVMarketsUtil::priceTextColors()), theme.increasePriceTextColor);
  EXPECT_EQ(OVMarketsUtil::currencyColor("0.00", OVMarketsUtil::priceTextColors()), theme.titleColor);
  EXPECT_EQ(OVMarketsUtil::currencyColor("abc", OVMarketsUtil::priceTextColors(), blue), blue);
  OVSetLocalizedStringsStandIn({});
}

TEST(OVMarketsUtilParameters, AccountGoesFirstAndCallerWins) {
  auto& accounts = OVTradeAccountManager::shardManager();
  accounts.setCurrentAccountStandIn(std::nullopt);
  EXPECT_TRUE(OVMarketsUtil::assembleAccountWithParms(nullptr).empty());

  OVTradeAccountModel account;
  account.accountType = "DEMO";
  accounts.setCurrentAccountStandIn(account);
  const boost::json::object only{{"page", 1}};
  EXPECT_EQ(OVMarketsUtil::assembleAccountWithParms(&only), only);

  account.accountId = "8001";
  accounts.setCurrentAccountStandIn(account);
  const boost::json::object caller{{"symbol", "EURUSD"}, {"accountId", "9"}};
  const boost::json::object assembled = OVMarketsUtil::assembleAccountWithParms(&caller);
  ASSERT_EQ(assembled.size(), 2u);
  EXPECT_EQ(assembled.begin()->key(), "accountId");
  EXPECT_EQ(assembled.at("accountId"), "9");
  EXPECT_EQ(OVMarketsUtil::assembleAccountWithParms(nullptr).at("accountId"), "8001");
  accounts.setCurrentAccountStandIn(std::nullopt);
}

TEST(OVMarketsUtilQuotes, MergeAnswersTheMatchedModelOnEveryTick) {
  auto euro = std::make_shared<OVMarketsSymbolModel>();
  euro->symbolCode = "EURUSD";
  euro->ask = "1.1";
  euro->bid = "1.0";
  auto gold = std::make_shared<OVMarketsSymbolModel>();
  gold->symbolCode = "XAUUSD";
  auto goldAgain = std::make_shared<OVMarketsSymbolModel>();
  goldAgain->symbolCode = "XAUUSD";
  const std::vector<std::shared_ptr<OVMarketsSymbolModel>> list{nullptr, euro, gold, goldAgain};

  struct Tick { const char* symbol; const char* ask; const char* bid; std::shared_ptr<OVMarketsSymbolModel> answer; };
  const Tick ticks[] = {
      {"EURUSD", "1.2", "0.9", euro},  // ask rose while the bid fell: the row still redraws
      {"EURUSD", "1.3", "1.1", euro},
      {"XAUUSD", "1850.25", "1850.05", gold},
      {"GBPUSD", "1.3", "1.2", nullptr},
  };
  for (const auto& t : ticks) {
    auto quote = testsupport::marketQuote(t.symbol, t.ask, t.bid);
    EXPECT_EQ(OVMarketsUtil::syncLatestQuotation(&quote, list), t.answer) << t.symbol << " " << t.ask;
  }
  EXPECT_EQ(euro->ask.text(), "1.3");
  EXPECT_EQ(euro->bid.text(), "1.1");
  EXPECT_EQ(euro->askRiseType, 1);
  EXPECT_EQ(euro->bidRiseType, 1);
  EXPECT_TRUE(goldAgain->ask.empty());

  OVLatestMarketModel quote;
  quote.s = "EURUSD";
  EXPECT_EQ(OVMarketsUtil::syncLatestQuotation(nullptr, list), nullptr);
  EXPECT_EQ(OVMarketsUtil::syncLatestQuotation(&quote, {}), nullptr);
}
