// The channel, preset, rate and card models as the server's JSON maps onto them, and the status
// and channel tables.
#include "NETWORK/OVModelClass.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVApplicationTopupHelper.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "Foundation/JsonDocument.h"
#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class T>
std::shared_ptr<T> map(const char* json) {
  auto model = foundation::modelFromJsonText<T>(json);
  return model ? std::make_shared<T>(*model) : nullptr;
}

}  // namespace

TEST(OVApplicationPathwayModel, ChannelIdPrefersIdOverChannelId) {
  struct Case { const char* json; int64_t channelId; };
  for (const Case& c : {Case{R"({"id":7,"channelId":9})", 7}, Case{R"({"channelId":9})", 9}, Case{R"({"id":"12"})", 12},
                        Case{R"({"id":null,"channelId":9})", 9}, Case{R"({"name":"x"})", 0}}) {
    const auto channel = map<OVApplicationPathwayModel>(c.json);
    ASSERT_TRUE(channel) << c.json;
    EXPECT_EQ(channel->channelId, c.channelId) << c.json;
  }
}

TEST(OVApplicationPathwayModel, DerivedNumbersFollowTheExactWords) {
  struct Case { const char* type; const char* openType; int64_t uType; int64_t uOpenType; };
  const Case cases[] = {
      {"CREDITCARD", "CREDITCARD", 1, 1}, {"REMITTANCE", "REMITTANCE", 2, 2}, {"USDT", "USDT", 3, 3},
      {"H5", "H5", 0, 4},                 {"", "H5_EXTERNAL", 0, 5},          {"usdt", "h5", 0, 0},
      {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    OVApplicationPathwayModel channel;
    channel.type = c.type;
    channel.openType = c.openType;
    EXPECT_EQ(channel.u_Type(), c.uType) << c.type;
    EXPECT_EQ(channel.u_openType(), c.uOpenType) << c.openType;
  }
  // Derived on every read, never stored.
  OVApplicationPathwayModel channel;
  channel.openType = "H5";
  EXPECT_EQ(channel.u_openType(), 4);
  channel.openType = "USDT";
  EXPECT_EQ(channel.u_openType(), 3);
  EXPECT_FALSE(foundation::modelToJson(channel).contains("u_openType"));
}

TEST(OVApplicationPathwayModel, PresetsKeepTheirWrittenTextsAndMayBeAbsent) {
  const auto channel = map<OVApplicationPathwayModel>(
      R"({"id":1,"commission":2.50,"amountList":{"amount":[780,"3900",7800.5],"amountInUSD":[100,"500"],
          "currency":"HKD","currencySymbol":"HK$","customAmountDisable":true}})");
  ASSERT_TRUE(channel && channel->amountList);
  EXPECT_EQ(channel->commission, "2.50");
  EXPECT_EQ(channel->amountList->amount, (std::vector<std::string>{"780", "3900", "7800.5"}));
  EXPECT_EQ(channel->amountList->amountInUSD, (std::vector<std::string>{"100", "500"}));
  EXPECT_TRUE(channel->amountList->customAmountDisable);
  EXPECT_FALSE(map<OVApplicationPathwayModel>(R"({"id":2})")->amountList);

  const auto rate = map<OVApplicationPathwayRateModel>(R"({"currency":"IDR","rate":15000,"digits":"0"})");
  ASSERT_TRUE(rate);
  EXPECT_EQ(rate->rate, "15000");
  EXPECT_EQ(rate->digits, 0);
}

TEST(OVApplicationTopupAmountListModel, PresetsReadAsMoneyOfTheChannelsCurrency) {
  struct Case { const char* currency; const char* symbol; const char* amount; const char* text; };
  for (const Case& c : {Case{"HKD", "HK$", "39000", "HK$39,000.00"}, Case{"IDR", "Rp", "1500000", "IDR 1,500,000.00"},
                        Case{"JPY", "¥", "44250.4", "¥44,250"}, Case{"USD", "$", "50", "$50.00"},
                        Case{"", "HK$", "7800.5", "HK$7,800.50"}, Case{"HKD", "HK$", "many", "many"}}) {
    OVApplicationTopupAmountListModel presets;
    presets.currency = c.currency;
    presets.currencySymbol = c.symbol;
    presets.amount = {c.amount};
    EXPECT_EQ(presets.presetText(0), c.text) << c.currency << " " << c.amount;
    EXPECT_EQ(presets.presetText(1), "") << "past the last preset";
  }
}

TEST(OVBankCardModel, ListedCardsNeverCarryASecurityCodeAndNeedAnId) {
  const char* list = R"([
      {"id":31,"cardNo":"4111 **** **** 1111","issuingAuthority":"VISA",
       "privacyInfo":{"cvv2":"123","expiryMonth":"5","expiryYear":"2027","firstName":"Ann","lastName":"Lee"}},
      {"idField":32,"id":99,"cardNo":"5500 **** **** 0004","privacyInfo":{"cvv2":"999"}},
      {"cardNo":"4000 **** **** 0002","privacyInfo":{"cvv2":"456"}},
      {"idField":0,"id":0,"cardNo":"4000 **** **** 0010"}])";
  const auto parsed = foundation::parseJson(list);
  ASSERT_TRUE(parsed);
  const auto cards = OVModelClass::modelsOf<OVBankCardModel>(
      OVModelClass::of<OVBankCardModel>().map(parsed.document->root(), &parsed.document->literals()));
  ASSERT_EQ(cards.size(), 2u) << "cards without an id are dropped, never paid as typed cards";
  EXPECT_EQ(cards[0]->idField, 31);
  EXPECT_EQ(cards[0]->cardNo, "4111 **** **** 1111");
  ASSERT_TRUE(cards[0]->privacyInfo);
  EXPECT_EQ(cards[0]->privacyInfo->cvv2, "");
  EXPECT_EQ(cards[0]->privacyInfo->expiryYear, "2027");
  EXPECT_EQ(cards[1]->idField, 32) << "idField wins over id";
  EXPECT_EQ(cards[1]->privacyInfo->cvv2, "");
  const auto privacy = map<OVBankCardPrivacyInfoModel>(R"({"cvv2":"123","firstName":"Ann"})");
  ASSERT_TRUE(privacy);
  EXPECT_EQ(privacy->cvv2, "") << "not from any answer";
}

class TopupHelper : public ::testing::Test {
 protected:
  ~TopupHelper() override { BundleEx::setLanguage(before_); }

 private:
  std::optional<std::string> before_ = BundleEx::attachedLanguage();
};

TEST_F(TopupHelper, OrderStatusNumbersAndTexts) {
  OVSetLocalizedStringsStandIn({});
  BundleEx::setLanguage(std::string("en"));
  struct Case { std::optional<std::string> status; int64_t number; std::optional<std::string> text; };
  const Case cases[] = {
      {std::nullopt, 1, ""},
      {"", 1, ""},
      {"ORDER", 1, "Awaiting transfer"},
      {"WAIT", 2, "Under review"},
      {"VERIFY_PASS", 3, "Approved"},
      {"SUCCESS", 4, "Successful"},
      {"TIMEOUT", 5, "Timed out"},
      {"FAIL", 6, "Rejected"},
      {"CANCEL", 7, "Cancelled"},
      {"REFUNDED", 8, "Refunded"},
      {"PROCESSING", 9, "Processing"},
      {"success", 0, std::nullopt},
      {"PAID", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status.value_or("(none)"));
    EXPECT_EQ(OVApplicationTopupHelper::fundsOrderStatusWithStatuString(c.status), c.number);
    EXPECT_EQ(OVApplicationTopupHelper::localizedOrderStatusString(c.status), c.text);
  }
  // The word the screens show: an order with no status yet is a new one, an unknown word shows none.
  EXPECT_EQ(OVApplicationTopupHelper::orderStatusText(std::nullopt), "Awaiting transfer");
  EXPECT_EQ(OVApplicationTopupHelper::orderStatusText(""), "Awaiting transfer");
  EXPECT_EQ(OVApplicationTopupHelper::orderStatusText("PAID"), "");
  const auto numbers = OVApplicationTopupHelper::rechargeHeaderOrderStatus();
  EXPECT_EQ(numbers.size(), 9u);
  EXPECT_EQ(numbers.at("PROCESSING"), 9);
  EXPECT_EQ(OVApplicationTopupHelper::orderStatusLocalizedDic().at("FAIL"), "Rejected");
}

TEST_F(TopupHelper, ALanguageSwitchChangesTheNextText) {
  OVSetLocalizedStringsStandIn({});
  BundleEx::setLanguage(std::string("en"));
  EXPECT_EQ(OVApplicationTopupHelper::localizedOrderStatusString("PROCESSING"), "Processing");
  BundleEx::setLanguage(std::string("zh-Hans"));
  EXPECT_EQ(OVApplicationTopupHelper::localizedOrderStatusString("PROCESSING"), "处理中");
  EXPECT_EQ(OVApplicationTopupHelper::orderStatusLocalizedDic().at("SUCCESS"), "成功");
}

TEST_F(TopupHelper, ChannelKindNames) {
  OVSetLocalizedStringsStandIn({{"Channel_CreditCard", "Card"}, {"Channel_Remit", "Wire"}, {"Channel_USDT", "Crypto"}});
  struct Case { const char* type; const char* name; };
  for (const Case& c : {Case{"CREDITCARD", "Card"}, Case{"REMITTANCE", "Wire"}, Case{"USDT", "Crypto"}, Case{"H5", ""},
                        Case{"usdt", ""}, Case{"", ""}}) {
    EXPECT_EQ(OVApplicationTopupHelper::localizedChannelStringWithChannelType(std::string(c.type)), c.name) << c.type;
  }
  EXPECT_EQ(OVApplicationTopupHelper::localizedChannelStringWithChannelType(std::nullopt), "");
  OVSetLocalizedStringsStandIn({});
}
