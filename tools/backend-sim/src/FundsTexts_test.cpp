// What the funds answers give the user to read follows the "locale" of the device header: order
// status names, channel remarks and opening hours, a bank transfer's account lines and the reason
// an order failed; an unknown language and a missing locale get English.
#include "RestApi.h"

#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace json = boost::json;

class FundsTexts : public testing_sim::RestApiFixture {
 protected:
  json::value data(const std::string& locale, const std::string& target, const std::string& token) {
    sim::HttpIn in = request("GET", target, {}, token);
    std::string header = testing_sim::kGeneralParam;
    const std::string from = R"("locale":"en")";
    header.replace(header.find(from), from.size(), R"("locale":")" + locale + "\"");
    in.generalParam = header;
    return send(in).at("data");
  }
  static std::string text(const json::value& v, const char* key) { return std::string(v.at(key).as_string()); }
};

TEST_F(FundsTexts, RecordsChannelsAndAccountLinesAnswerInTheRequestedLanguage) {
  struct Case {
    const char* locale;
    const char* underReview;  // the newest withdrawal's status
    const char* cancelled;    // the declined card deposit's status
    const char* declined;     // and its reason
    const char* cardRemark;
    const char* openHours;
    const char* walletRemark;
    const char* unpaid;       // a new bank transfer's status
    const char* accountLine;  // its first account line
  };
  const Case cases[] = {
      {"en", "Under review", "Cancelled", "The card issuer declined the payment", "Instant, 24/7", "Mon-Fri 09:00-18:00",
       "Paid to your e-wallet within a day", "Unpaid", "Account number"},
      {"de", "In Prüfung", "Storniert", "Der Kartenherausgeber hat die Zahlung abgelehnt", "Sofort, rund um die Uhr",
       "Mo-Fr 09:00-18:00", "Auszahlung auf dein E-Wallet innerhalb eines Tages", "Nicht bezahlt", "Kontonummer"},
      {"th", "อยู่ระหว่างตรวจสอบ", "ยกเลิกแล้ว", "ผู้ออกบัตรปฏิเสธการชำระเงิน", "ทันที ตลอด 24 ชม.", "จ.-ศ. 09:00-18:00",
       "จ่ายเข้าอีวอลเล็ตของคุณภายใน 1 วัน", "ยังไม่ชำระ", "เลขที่บัญชี"},
      {"zh-Hant-TW", "審核中", "已取消", "發卡機構拒絕了這筆付款", "即時到帳，全天候", "週一至週五 09:00-18:00",
       "一天內付至您的電子錢包", "未付款", "帳號"},
      {"fr", "Under review", "Cancelled", "The card issuer declined the payment", "Instant, 24/7", "Mon-Fri 09:00-18:00",
       "Paid to your e-wallet within a day", "Unpaid", "Account number"},
  };
  const std::string token = login();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const json::value withdrawals = data(c.locale, "/pay/withdraw/common/records?pageNum=1&pageSize=20", token);
    EXPECT_EQ(text(withdrawals.at("list").at(0), "orderStatusName"), c.underReview);
    const json::value declined = data(c.locale, "/pay/order/orderDetail?orderNo=CD5002", token);
    EXPECT_EQ(text(declined, "failReason"), c.declined);
    bool listed = false;
    const json::value deposits = data(c.locale, "/pay/order/orderList?pageNo=1&pageSize=50", token);
    for (const auto& row : deposits.at("list").as_array())
      if (text(row, "orderNo") == "CD5002") {
        listed = true;
        EXPECT_EQ(text(row, "orderStatusName"), c.cancelled);
      }
    EXPECT_TRUE(listed);
    const json::value channels = data(c.locale, "/pay/channel/list", token);
    EXPECT_EQ(text(channels.at(0), "remark"), c.cardRemark);
    EXPECT_EQ(text(channels.at(1), "showPeriod"), c.openHours);
    EXPECT_EQ(text(data(c.locale, "/pay/withdraw/common/channel", token).at(0), "remark"), c.walletRemark);
  }
  // A bank transfer answers in the language of each request, not the one it was made in.
  sim::HttpIn made = request("POST", "/pay/remittance/order", {{"channelId", "102"}, {"orderRecharge", "100"}}, token);
  const json::value order = send(made).at("data");
  const std::string id = std::to_string(order.at("id").as_int64());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const json::value shown = data(c.locale, "/pay/remittance/transferDetail?id=" + id, token);
    EXPECT_EQ(text(shown, "remittanceStatusName"), c.unpaid);
    EXPECT_EQ(text(shown.at("receiptInfo").at(2), "fieldName"), c.accountLine);
  }
}

}  // namespace
