// A fired alert's event: its content text (prices, condition sign, local time) and the route its
// popup opens, whose symbol code cannot add query values.
#include "MARKETS/ML/OVMarketsWarningMessageModel.h"
#include "MARKETS/ML/OVMarketsWarningNotificationModel.h"
#include "MARKETS/VW/OVMarketsWarningAlert.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ScopedDefaultTimeZone.h"

#include <gtest/gtest.h>

namespace {

class FiredAlertText : public testing::Test {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Market_Bid", "Bid"}, {"Market_Ask", "Ask"}, {"Deal_Warning", "Alert"},
                                  {"Home_Genius_Filter_Time", "Time"}});
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(FiredAlertText, TheContentReadsPricesConditionAndTheLocalTime) {
  testsupport::ScopedDefaultTimeZone tokyo("Asia/Tokyo");
  struct Case {
    const char* compare;
    const char* sign;
  };
  for (const auto& c : {Case{"GE", "≥"}, Case{"LE", "≤"}, Case{"ge", "≤"}, Case{"", "≤"}}) {
    auto model = foundation::modelFromJsonText<OVMarketsWarningNotificationModel>(
        std::string(R"({"bidPrice":"1.1","askPrice":"1.2","price":"1.15","time":1766102340000,"symbolCode":"EURUSD",)") +
        R"("compareOperator":")" + c.compare + R"("})");
    ASSERT_TRUE(model);
    // 23:59 UTC on 18 December is 08:59 the next morning in Tokyo.
    EXPECT_EQ(model->u_attr().string(), std::string("Bid: 1.1  Ask: 1.2\nAlert: ") + c.sign + " 1.15\nTime: 12/19/2025, 8:59\u00a0AM")
        << c.compare;
  }
}

TEST_F(FiredAlertText, AMissingTimeIsTheEpochAndTheTextIsKept) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  OVMarketsWarningNotificationModel model;
  const std::string first = model.u_attr().string();
  EXPECT_NE(first.find("1/1/1970, 12:00\u00a0AM"), std::string::npos) << first;
  model.price = "9";
  EXPECT_EQ(model.u_attr().string(), first);
}

TEST(FiredAlertRoute, TheSymbolCodeIsEncodedIntoTheDetailRoute) {
  EXPECT_EQ(OVMarketsWarningAlert::detailRoute("XAUUSD"), "vuvuz://orv/quotation/detail?symbolCode=XAUUSD");
  EXPECT_EQ(OVMarketsWarningAlert::detailRoute("EURUSD&desc=x"),
            "vuvuz://orv/quotation/detail?symbolCode=EURUSD%26desc%3Dx");
}

TEST(FiredAlertMessage, TheMessageCentresRecordDecodesFromItsContent) {
  auto record = foundation::modelFromJsonText<OVMarketsWarningMessageModel>(
      R"({"bidPrice":"1.1","askPrice":"1.2","symbolCode":"EURUSD","triggerPrice":"1.15"})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->symbolCode, "EURUSD");
  EXPECT_EQ(record->triggerPrice, "1.15");
  EXPECT_FALSE(foundation::modelFromJsonText<OVMarketsWarningMessageModel>("[1]"));
}

TEST_F(FiredAlertText, PricesThatAreNoNumbersAreRefused) {
  const std::string digits401(401, '1');
  const struct {
    const char* bid;
    std::string ask;
    const char* target;
    bool numbers;
  } cases[] = {{"1.1", "1.2", "1.15", true},   {"NaN", "1.2", "1.15", false}, {"1.1", digits401, "1.15", false},
               {"1.1", "1.2", "", false},       {"1.1", "1.2", "1e-10", false}, {"-1", "1.2", "1.15", false},
               {"1.1", "1.2", "0", false},      {"1.1", "abc", "1.15", false}};
  for (const auto& c : cases) {
    OVMarketsWarningNotificationModel model;
    model.bidPrice = c.bid;
    model.askPrice = c.ask;
    model.price = c.target;
    EXPECT_EQ(model.u_figuresAreNumbers(), c.numbers) << c.bid << " " << c.ask.substr(0, 20) << " " << c.target;
  }
}

}  // namespace
