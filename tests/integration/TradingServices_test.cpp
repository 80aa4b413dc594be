// The parameter shapes of the market, trade, trade-query and trading-account services as the back
// end receives them.
#include "ServiceShapesFixture.h"

#include "ACCOUNT/API/OVTradeAccountNetService.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "support/TradeAccounts.h"

namespace {

class TradingServices : public resttest::ServiceShapesTest {
 protected:
  void SetUp() override {
    ServiceShapesTest::SetUp();
    useAccount("D10001");
    plainListSettings();
  }
  void TearDown() override {
    plainListSettings();
    ServiceShapesTest::TearDown();
  }
  // Classic rows without update times: the lists ask for no intraday line unless a case says so.
  static void plainListSettings() {
    auto& settings = OVMaketsSettingManager::shared();
    settings.showUpdateTime = false;
    settings.listStyle = 0;
  }
  static void useAccount(std::optional<std::string> id) {
    if (!id) return OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(testsupport::account(id->c_str(), "DEMO"));
  }

  // What every call of the current account D10001 carries, alone and with `extra`.
  const boost::json::object acct{{"accountId", "D10001"}};
  boost::json::object with(boost::json::object extra) const {
    boost::json::object p = acct;
    for (auto& [k, v] : extra) p[k] = v;
    return p;
  }

  struct Case : Shape {
    std::function<void()> before = [] {};
  };

  void expectShapes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      useAccount("D10001");
      c.before();
      expectArrives(c);
    }
  }
};

const std::nullopt_t none = std::nullopt;
std::optional<std::string> t(const char* s) { return std::string(s); }

TEST_F(TradingServices, MarketParameterShapes) {
  using M = OVMarketsNetwork;
  expectShapes({
      {"industry sends nothing even with an account", "GET", "/market/symbol/industry",
       [](auto d) { return M::getMarketSymbolIndustryWithModelClass(none, d); }, {}},
      {"catalogue", "GET", "/symbol/category/list", [](auto d) { return M::getAllCategorySymbolListWithModelClass(none, d); },
       acct},
      {"catalogue without an account", "GET", "/symbol/category/list",
       [](auto d) { return M::getAllCategorySymbolListWithModelClass(none, d); }, {}, [] { useAccount(none); }},
      {"page without industry or sort, empty code still sent", "GET", "/market/symbol/page",
       [](auto d) { return M::getSymbolListWithCategoryCode(t("FX"), t(""), t(""), t(""), 1, 20, none, d); },
       with({{"categoryCode", "FX"}, {"openTimeSharingDiagram", "0"}, {"pageNo", "1"}, {"pageSize", "20"}, {"symbolCode", ""}})},
      {"page with industry and sort, grid style, no code", "GET", "/market/symbol/page",
       [](auto d) { return M::getSymbolListWithCategoryCode(t("SHARE"), none, t("TECH"), t("rise"), 2, 10, none, d); },
       with({{"categoryCode", "SHARE"}, {"openTimeSharingDiagram", "1"}, {"pageNo", "2"}, {"pageSize", "10"},
             {"industryCode", "TECH"}, {"orderByFiled", "rise"}}),
       [] { OVMaketsSettingManager::shared().listStyle = 2; }},
      {"prices joined", "GET", "/market/symbol/price",
       [](auto d) { return M::getSymbolsPriceWithSymbolsString(std::vector<std::string>{"EURUSD", "XAUUSD"}, none, d); },
       with({{"symbolCodeList", "EURUSD,XAUUSD"}})},
      {"prices of nothing", "GET", "/market/symbol/price",
       [](auto d) { return M::getSymbolsPriceWithSymbolsString(none, none, d); }, with({{"symbolCodeList", ""}})},
      {"watch list with update times shown", "GET", "/market/watchlist",
       [](auto d) { return M::getWatchListWithModelClass(none, d); }, with({{"openTimeSharingDiagram", "1"}}),
       [] { OVMaketsSettingManager::shared().showUpdateTime = true; }},
      {"trend style asks for the line", "GET", "/market/watchlist",
       [](auto d) { return M::getWatchListWithModelClass(none, d); }, with({{"openTimeSharingDiagram", "1"}}),
       [] {
         OVMaketsSettingManager::shared().showUpdateTime = false;
         OVMaketsSettingManager::shared().listStyle = 3;
       }},
      {"empty watch-list update, no account", "PUT", "/market/watchlist/update",
       [](auto d) { return M::updateWatchList({}, none, d); }, {{"watchlist", ""}}},
      {"watch-list update", "PUT", "/market/watchlist/update",
       [](auto d) { return M::updateWatchList({"EURUSD", "XAUUSD"}, none, d); }, {{"watchlist", "EURUSD,XAUUSD"}}},
      {"new detail", "GET", "/market/symbol/newDetail",
       [](auto d) { return M::getMarketSymbolNewDetailWithModelClass(none, t("AAPL"), d); }, with({{"symbolCode", "AAPL"}})},
      {"symbol info without a code", "GET", "/symbol/symbol/info",
       [](auto d) { return M::getSymbolInfoWithSymbolCode(none, none, d); }, with({{"symbolCode", ""}})},
      {"rise and fall, no account", "GET", "/market/symbol/riseFallList",
       [](auto d) { return M::getRiseFallListWithModelClass(none, t("AAPL"), d); }, {{"symbolCode", "AAPL"}}},
      {"holdings without a symbol", "GET", "/trade/query/holdingAndPending",
       [](auto d) { return M::getHoldingAndPendingListWithModelClass(none, none, d); }, with({{"symbol", ""}})},
      {"newest bars send no cursor", "GET", "/market/kLine",
       [](auto d) { return M::getKLineWithSymbolCode(t("EURUSD"), t("H1"), 0, none, d); },
       with({{"symbolCode", "EURUSD"}, {"type", "H1"}})},
      {"older bars send the cursor", "GET", "/market/kLine",
       [](auto d) { return M::getKLineWithSymbolCode(t("EURUSD"), t("H1"), 5000, none, d); },
       with({{"symbolCode", "EURUSD"}, {"type", "H1"}, {"cursor", "5000"}})},
      {"time-share line", "GET", "/market/timeSharingDiagram",
       [](auto d) { return M::getTimeSharingDiagramWithSymbolCode(t("EURUSD"), none, d); }, with({{"symbolCode", "EURUSD"}})},
  });
}

TEST_F(TradingServices, ARequestMissingARequiredValueIsNotSent) {
  using M = OVMarketsNetwork;
  const std::vector<std::pair<const char*, Send>> cases = {
      {"/market/symbol/page", [](auto d) { return M::getSymbolListWithCategoryCode(t(""), none, none, none, 1, 20, none, d); }},
      {"/market/symbol/newDetail", [](auto d) { return M::getMarketSymbolNewDetailWithModelClass(none, none, d); }},
      {"/market/symbol/riseFallList", [](auto d) { return M::getRiseFallListWithModelClass(none, t(""), d); }},
      {"/market/kLine", [](auto d) { return M::getKLineWithSymbolCode(t("EURUSD"), none, 0, none, d); }},
      {"/market/timeSharingDiagram", [](auto d) { return M::getTimeSharingDiagramWithSymbolCode(none, none, d); }},
  };
  for (const auto& [path, send] : cases) {
    const OVResponse r = answer(send);
    EXPECT_EQ(r.responseCode, 500) << path;
    EXPECT_TRUE(control().requests(path).empty()) << path;
  }
}

TEST_F(TradingServices, TradeParameterShapes) {
  using T = OVTradeNetwork;
  using Q = OVTradeQueryNetwork;
  expectShapes({
      {"contract", "GET", "/trade/symbol/info", [](auto d) { return T::getMTSymbolInfo(t("EURUSD"), none, d); },
       with({{"symbolCode", "EURUSD"}})},
      {"contract without a code", "GET", "/trade/symbol/info", [](auto d) { return T::getMTSymbolInfo(none, none, d); },
       acct},
      {"open without stops or copy id", "POST", "/trade/order/open",
       [](auto d) { return T::openOrderWithSymbolCode(t("EURUSD"), 0, t("0.1"), t("1.1"), t(""), t(""), t(""), none, d); },
       with({{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.1"}, {"price", "1.1"}})},
      {"copied sell with stops", "POST", "/trade/order/open",
       [](auto d) {
         return T::openOrderWithSymbolCode(t("EURUSD"), 1, t("0.1"), t("1.1"), t("1.2"), t("1.0"), t("M9"), none, d);
       },
       with({{"symbol", "EURUSD"}, {"direction", "SELL"}, {"volume", "0.1"}, {"price", "1.1"}, {"sl", "1.2"},
             {"tp", "1.0"}, {"copyId", "M9"}})},
      {"side 2 buys, absent values left out", "POST", "/trade/order/open",
       [](auto d) { return T::openOrderWithSymbolCode(none, 2, none, none, none, none, none, none, d); },
       with({{"direction", "BUY"}})},
      {"close", "POST", "/trade/order/close",
       [](auto d) { return T::closePositionOrderWithOrderId(boost::json::value(42), t("0.1"), none, none, d); },
       with({{"orderId", "42"}, {"volume", "0.1"}})},
      {"stop change without take-profit", "PUT", "/trade/order/update",
       [](auto d) { return T::updateOrderWithOrderID(boost::json::value(42), t("1.05"), none, none, d); },
       with({{"orderId", "42"}, {"sl", "1.05"}, {"tp", "0"}})},
      {"pending with an empty stop-loss", "POST", "/trade/pending/add",
       [](auto d) { return T::addPendingOrderWithSymbolCode(t("XAUUSD"), 1, t("1"), t("2000"), t(""), none, none, d); },
       with({{"symbol", "XAUUSD"}, {"direction", "SELL"}, {"volume", "1"}, {"pendingPrice", "2000"}, {"sl", ""}})},
      {"pending cancel", "PUT", "/trade/pending/cancel",
       [](auto d) { return T::cancelPendingOrderWithOrderId(boost::json::value(7), none, d); }, with({{"orderId", "7"}})},
      {"pending update", "PUT", "/trade/pending/update",
       [](auto d) { return T::updatePendingOrderWithOrderId(boost::json::value(7), t("1990"), none, t("1800"), none, d); },
       with({{"orderId", "7"}, {"pendingPrice", "1990"}, {"tp", "1800"}})},
      {"positions", "GET", "/trade/query/holdPositionRealtime/list",
       [](auto d) { return Q::getHoldPositionListWithModelClass(none, d); }, acct},
      {"position detail without an id", "GET", "/trade/query/holdPosition/detail",
       [](auto d) { return Q::getHoldPositionDetail(none, none, d); }, with({{"orderId", ""}})},
      {"history without dates", "GET", "/trade/query/closePosition/list",
       [](auto d) { return Q::getClosePositionListFrom(0, 1, 20, 0, none, d); }, with({{"page", "1"}, {"pageSize", "20"}})},
      {"history with dates, default paging", "GET", "/trade/query/closePosition/list",
       [](auto d) { return Q::getClosePositionListFrom(1000, 0, 0, 2000, none, d); }, with({{"from", "1000"}, {"to", "2000"}})},
      {"deal detail", "GET", "/trade/query/closePosition/detail",
       [](auto d) { return Q::getClosePositionDetail(-3, none, d); }, with({{"dealId", "-3"}})},
      {"pending list", "GET", "/trade/query/pendingRealtime/list",
       [](auto d) { return Q::getPendingListWithModelClass(none, d); }, acct},
      {"funds records", "GET", "/trade/query/capitalFlow/list",
       [](auto d) { return Q::getCapitalListFrom(0, 2, 20, 0, none, d); }, with({{"page", "2"}, {"pageSize", "20"}})},
      {"no current account sends no account", "GET", "/trade/query/pendingRealtime/list",
       [](auto d) { return Q::getPendingListWithModelClass(none, d); }, {}, [] { useAccount(none); }},
  });
}

TEST_F(TradingServices, TradingAccountParameterShapes) {
  using A = OVTradeAccountNetService;
  expectShapes({
      {"list adds no account", "GET", "/trade/account/list", [](auto d) { return A::getMTAccountListWithClassModel(none, d); },
       {}},
      {"demo without leverage", "POST", "/trade/account/open",
       [](auto d) { return A::openMTAccountWithLiveStatus(t("DEMO"), t(""), none, d); }, {{"accountType", "DEMO"}}},
      {"live with leverage", "POST", "/trade/account/open",
       [](auto d) { return A::openMTAccountWithLiveStatus(t("LIVE"), t("200"), none, d); },
       {{"accountType", "LIVE"}, {"leverage", "200"}}},
      {"opening information", "GET", "/trade/account/open/info",
       [](auto d) { return A::getMTAccountOpenInfoWithClassModel(none, d); }, {}},
      {"capital without an id", "GET", "/trade/account/capital",
       [](auto d) { return A::getMTAccountCapital(none, none, d); }, {{"accountId", ""}}},
      {"capital of the given account, not the current one", "GET", "/trade/account/capital",
       [](auto d) { return A::getMTAccountCapital(t("L10001"), none, d); }, {{"accountId", "L10001"}}},
      {"password by e-mail", "GET", "/trade/account/password/sendEmail",
       [](auto d) { return A::getMTAccountPwdByEmailWithAccountID(t("D10001"), none, d); }, {{"accountId", "D10001"}}},
      {"password by SMS", "GET", "/trade/account/password/sendSms",
       [](auto d) { return A::getMTAccountPwdByPhoneWithAccountID(t("D10001"), none, d); }, {{"accountId", "D10001"}}},
      {"password change without the old one", "PUT", "/trade/account/password/change",
       [](auto d) { return A::changeMTAccountPwdWithAccountID(t("D10001"), none, t("Abc12345"), none, d); },
       {{"accountId", "D10001"}, {"oldPassword", ""}, {"newPassword", "Abc12345"}}},
      {"download link", "GET", "/trade/account/mt5/download/email",
       [](auto d) { return A::sendDownloadLinkToEmailWithAccountID(t("D10001"), d); }, {{"accountId", "D10001"}}},
      {"identity status", "GET", "/user/info/identity/status", [](auto d) { return A::getKycStatusWithModelClass(none, d); },
       {}},
  });
}

}  // namespace
