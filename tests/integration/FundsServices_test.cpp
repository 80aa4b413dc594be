// The deposit, card and withdrawal services' parameter shapes as the back end receives them: the
// current trading account only on payments and withdrawals, empty texts instead of missing
// values, optional fields left out, and nothing of a saved card but its id.
#include "ServiceShapesFixture.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/API/OVBankCardNetService.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "support/LogCapture.h"
#include "support/TradeAccounts.h"

namespace {

const std::nullopt_t none = std::nullopt;
std::optional<std::string> t(const char* s) { return std::string(s); }

class FundsServices : public resttest::ServiceShapesTest {
 protected:
  static void useAccount(bool live) {
    if (!live) return OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(testsupport::account("L10001", "LIVE"));
  }

  struct Case : Shape {
    bool account = true;  // with a current trading account
  };
  void expectShapes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      useAccount(c.account);
      expectArrives(c);
    }
  }
};

TEST_F(FundsServices, DepositParameterShapes) {
  using S = OVApplicationTopupNetService;
  expectShapes({
      {"channels", "GET", "/pay/channel/list", [](auto d) { return S::getChannelListWithModelClass(none, d); }, {}},
      {"sub-channels", "GET", "/pay/channel/sublist", [](auto d) { return S::getSubChannelListWithChannelId(103, none, d); },
       {{"channelId", "103"}}},
      {"rate, no account", "GET", "/pay/exchange/rate/list",
       [](auto d) { return S::getChannelRateWithChannelId(101, none, d); }, {{"channelId", "101"}}},
      {"payment page without an amount", "GET", "/pay/h5/h5Page",
       [](auto d) { return S::getH5PayAddressWithChannelId(104, none, none, d); },
       {{"accountId", "L10001"}, {"channelId", "104"}, {"money", ""}}},
      {"payment page without an account", "GET", "/pay/h5/h5Page",
       [](auto d) { return S::getH5PayAddressWithChannelId(104, t("100"), none, d); },
       {{"channelId", "104"}, {"money", "100"}}, false},
      {"remittance order", "POST", "/pay/remittance/order",
       [](auto d) { return S::addRemitWithChannelId(102, t("250.5"), none, d); },
       {{"accountId", "L10001"}, {"channelId", "102"}, {"orderRecharge", "250.5"}}},
      {"remittance order without an amount", "POST", "/pay/remittance/order",
       [](auto d) { return S::addRemitWithChannelId(102, none, none, d); }, {{"channelId", "102"}, {"orderRecharge", ""}},
       false},
      {"cancel", "POST", "/pay/remittance/cancelTransfer", [](auto d) { return S::cancelRemitWithTransfarId(77, none, d); },
       {{"id", "77"}}},
      {"detail", "GET", "/pay/remittance/transferDetail", [](auto d) { return S::getRemitWithRemitId(77, none, d); },
       {{"id", "77"}}},
      {"proof with an empty remark and card number", "POST", "/pay/remittance/transferInfo",
       [](auto d) {
         return S::submitRemitInfoWithActualMoney(t("250.5"), t(""), none, t("R-1"), t("https://img/v.png"), t(""),
                                                  t("2026-12-17 10:00"), none, d);
       },
       {{"actualMoney", "250.5"}, {"cardNo", ""}, {"name", ""}, {"remittanceNo", "R-1"}, {"time", "2026-12-17 10:00"},
        {"pictureVoucher", "https://img/v.png"}}},
      {"remittance list", "GET", "/pay/remittance/transferList",
       [](auto d) { return S::getRemitListWithPageNo(2, 20, none, d); }, {{"pageNo", "2"}, {"pageSize", "20"}}},
      {"order detail without a number", "GET", "/pay/order/orderDetail",
       [](auto d) { return S::getOrderDetailWithOrderNo(none, none, d); }, {{"orderNo", ""}}},
      {"order list", "GET", "/pay/order/orderList",
       [](auto d) { return S::getRechargeHistoryListWithPageNo(1, 20, none, d); }, {{"pageNo", "1"}, {"pageSize", "20"}}},
  });
}

TEST_F(FundsServices, CryptoParameterShapes) {
  using U = OVApplicationUSDTNetService;
  expectShapes({
      {"order", "POST", "/pay/digital/currency/order", [](auto d) { return U::addUSDTWithChannelId(131, t("100"), none, d); },
       {{"accountId", "L10001"}, {"channelId", "131"}, {"orderRecharge", "100"}}},
      {"order without an amount or account", "POST", "/pay/digital/currency/order",
       [](auto d) { return U::addUSDTWithChannelId(131, none, none, d); }, {{"channelId", "131"}, {"orderRecharge", ""}},
       false},
      {"detail by id, never the account", "GET", "/pay/digital/currency/transferDetail",
       [](auto d) { return U::getUSDTWithUSDTId("9001", none, d); }, {{"id", "9001"}}},
      {"detail by order number", "GET", "/pay/digital/currency/transferDetail",
       [](auto d) { return U::getOrderDetailWithOrderNo(t("DC9001"), none, d); }, {{"orderNo", "DC9001"}}},
      {"detail without an order number", "GET", "/pay/digital/currency/transferDetail",
       [](auto d) { return U::getOrderDetailWithOrderNo(none, none, d); }, {{"orderNo", ""}}},
      {"cancel", "POST", "/pay/digital/currency/cancelTransfer",
       [](auto d) { return U::cancelUSDTWithTransfarId(9001, none, d); }, {{"id", "9001"}}},
      {"declaration with a voucher", "POST", "/pay/digital/currency/transferInfo",
       [](auto d) {
         return U::submitUSDTInfoWithActualMoney(t("100"), t("TFrom1"), t("0xabc"), t("R9001"), t("https://img/v.png"),
                                                 none, d);
       },
       {{"amount", "100"}, {"from", "TFrom1"}, {"txID", "0xabc"}, {"remittanceNo", "R9001"},
        {"pictureVoucher", "https://img/v.png"}}},
      {"declaration without values or voucher", "POST", "/pay/digital/currency/transferInfo",
       [](auto d) { return U::submitUSDTInfoWithActualMoney(none, t(""), none, none, t(""), none, d); },
       {{"amount", ""}, {"from", ""}, {"txID", ""}, {"remittanceNo", ""}}},
      {"list", "GET", "/pay/digital/currency/transferList", [](auto d) { return U::getUSDTListWithPageNo(2, 20, none, d); },
       {{"pageNo", "2"}, {"pageSize", "20"}}},
      {"tutorial", "GET", "/pay/digital/currency/tutorial", [](auto d) { return U::getTutorialWithCompletionBlock(d); }, {}},
  });
}

TEST_F(FundsServices, CardParameterShapes) {
  using C = OVBankCardNetService;
  expectShapes({
      {"list, never the account", "GET", "/pay/card/list", [](auto d) { return C::getCardListWithModelClass(none, d); }, {}},
      {"issuers", "GET", "/pay/card/issuerList", [](auto d) { return C::getCardIssureListWithModelClass(none, d); }, {}},
      {"remove", "POST", "/pay/card/remove", [](auto d) { return C::deleteCardWithCardId(31, none, d); },
       {{"cardId", "31"}}},
      {"add", "POST", "/pay/card/add",
       [](auto d) {
         return C::addCardWithCardNo(t("4111111111111111"), t("Ann"), t("Lee"), t("2027"), t("5"), t("123"), t("VISA"),
                                     none, d);
       },
       {{"cardNo", "4111111111111111"}, {"firstName", "Ann"}, {"lastName", "Lee"}, {"expiryYear", "2027"},
        {"expiryMonth", "5"}, {"cvv2", "123"}, {"cardIssuer", "VISA"}}},
      {"saved card: its id and nothing of the card", "POST", "/pay/creditcard/pay",
       [](auto d) { return C::cardRechargeWithChannelId(101, t("100"), 31, none, d); },
       {{"accountId", "L10001"}, {"channelId", "101"}, {"money", "100"}, {"cardId", "31"}, {"saveCard", "1"}}},
      {"saved card without an amount or account", "POST", "/pay/creditcard/pay",
       [](auto d) { return C::cardRechargeWithChannelId(101, none, 31, none, d); },
       {{"channelId", "101"}, {"money", ""}, {"cardId", "31"}, {"saveCard", "1"}}, false},
      {"typed card, not saved", "POST", "/pay/creditcard/pay",
       [](auto d) {
         return C::cardRechargeWithChannelId(101, t("100"), t("4111111111111111"), t("Ann"), t("Lee"), t("2027"), t("5"),
                                             t("VISA"), t("123"), false, none, d);
       },
       {{"accountId", "L10001"}, {"channelId", "101"}, {"money", "100"}, {"saveCard", "0"},
        {"cardNo", "4111111111111111"}, {"cardIssuer", "VISA"}, {"cvv2", "123"}, {"expiryMonth", "5"},
        {"expiryYear", "2027"}, {"firstName", "Ann"}, {"lastName", "Lee"}}},
  });
}

TEST_F(FundsServices, CardDataNeverReachesTheLog) {
  testsupport::LogCapture log;
  useAccount(true);
  answer([](auto d) {
    return OVBankCardNetService::cardRechargeWithChannelId(101, t("100"), t("4111111111111111"), t("Ann"), t("Lee"),
                                                           t("2027"), t("5"), t("VISA"), t("cvv-739"), true, none, d);
  });
  EXPECT_EQ(log.text().find("4111111111111111"), std::string::npos);
  EXPECT_EQ(log.text().find("cvv-739"), std::string::npos);
}

TEST_F(FundsServices, WithdrawalParameterShapes) {
  using W = OVApplicationWithdrawNetService;
  OVApplicationWithdrawInfoModel payee;
  payee.firstname = "Ann";
  payee.lastname = "Lee";
  payee.cardNumber = "6222021234567890";
  payee.bankId = "3";
  payee.branchCode = "0012";
  payee.birthdayDate = "1990-02-03";
  const boost::json::object payeeBody{{"address", ""},    {"bankId", "3"},     {"cardBank", ""},
                                      {"city", ""},       {"email", ""},       {"firstname", "Ann"},
                                      {"lastname", "Lee"}, {"phone", ""},      {"gender", "FEMALE"},
                                      {"locationId", ""}, {"cardNumber", "6222021234567890"},
                                      {"branchCode", "0012"}, {"birthdayDate", "1990-02-03"}};
  auto withCode = payeeBody;
  withCode["verifyCode"] = "888888";
  expectShapes({
      {"channels, never the account", "GET", "/pay/withdraw/common/channel",
       [](auto d) { return W::withdrawChannelWithModelClass(none, d); }, {}},
      {"page information", "GET", "/pay/withdraw/common/pageInfo",
       [](auto d) { return W::withdrawalPageInfoWithModelClass(none, t("8"), d); },
       {{"accountId", "L10001"}, {"channelId", "8"}}},
      {"page information without an account", "GET", "/pay/withdraw/common/pageInfo",
       [](auto d) { return W::withdrawalPageInfoWithModelClass(none, t("8"), d); }, {{"channelId", "8"}}, false},
      {"fee rule", "GET", "/pay/withdraw/common/withdrawFeeInfo",
       [](auto d) { return W::getFeeInfoWithModelClass(none, t("ZOTA"), t("8"), d); },
       {{"type", "ZOTA"}, {"channelId", "8"}}},
      {"preview, never the account", "GET", "/pay/withdraw/common/calcOrder",
       [](auto d) { return W::calcuteDrawOrderWithMoney(t("100.50"), t("8"), none, d); },
       {{"money", "100.50"}, {"channelId", "8"}}},
      {"submission", "POST", "/pay/withdraw/common", [](auto d) { return W::doDrawWithMoney(t("100"), t("8"), none, d); },
       {{"accountId", "L10001"}, {"money", "100"}, {"channelId", "8"}}},
      {"submission without an account", "POST", "/pay/withdraw/common",
       [](auto d) { return W::doDrawWithMoney(t("100"), t("8"), none, d); }, {{"money", "100"}, {"channelId", "8"}},
       false},
      {"records by pageNum", "GET", "/pay/withdraw/common/records",
       [](auto d) { return W::getDrawRcordListWithPageNo(2, 20, none, d); }, {{"pageNum", "2"}, {"pageSize", "20"}}},
      {"detail", "GET", "/pay/withdraw/common/detail",
       [](auto d) { return W::getDrawRcordDetailWithDrawNo(t("WD1"), none, d); }, {{"withdrawNo", "WD1"}}},
      {"undo", "PUT", "/pay/withdraw/common/cancel", [](auto d) { return W::cancelWithdrawWithNo(t("WD1"), d); },
       {{"withdrawNo", "WD1"}}},
      {"risk", "GET", "/pay/withdraw/risk", [](auto d) { return W::getRiskAmountOnCompletionBlock(d); },
       {{"accountId", "L10001"}}},
      {"risk without an account", "GET", "/pay/withdraw/risk",
       [](auto d) { return W::getRiskAmountOnCompletionBlock(d); }, {}, false},
      {"payee added without a code", "POST", "/pay/withdraw/user/add",
       [&](auto d) { return W::addOrUpdateDrawAccount(payee, none, false, none, d); }, payeeBody},
      {"payee updated with a code, same body", "POST", "/pay/withdraw/user/update",
       [&](auto d) { return W::addOrUpdateDrawAccount(payee, t("888888"), true, none, d); }, withCode},
      {"bank list", "GET", "/pay/bank/list",
       [](auto d) { return W::getZotaBankListWithModelClass(none, t("ZOTA"), t("WITHDRAW"), d); },
       {{"channel", "ZOTA"}, {"operationType", "WITHDRAW"}}},
      {"bank account, other regions", "POST", "/pay/withdraw/zota/account/add",
       [](auto d) {
         return W::addZotaWithdrawalBankCardWithId(t("101"), t("1234567890"), t("888888"), none, none, none, none, d);
       },
       {{"bankId", "101"}, {"bankAccountNumber", "1234567890"}, {"verifyCode", "888888"}}},
      {"bank account of Japan and India", "POST", "/pay/withdraw/zota/account/update",
       [](auto d) {
         return W::updateZotaWithdrawalBankCardWithId(t("101"), t("1234567890"), t("888888"), t("1"), t("Shibuya"),
                                                      t("HDFC0001234"), t("ヤマダ"), d);
       },
       {{"bankId", "101"}, {"bankAccountNumber", "1234567890"}, {"verifyCode", "888888"}, {"bankAccountType", "1"},
        {"bankBranch", "Shibuya"}, {"bankRoutingNumber", "HDFC0001234"}, {"nameInKatakana", "ヤマダ"}}},
  });
}

}  // namespace
