// The copy-trading service's requests as the back end receives them: methods, paging keys, keys
// left out when empty, and the current account of a publish.
#include "ServiceShapesFixture.h"

#include "FOLLOW/API/OVMasterNetwork.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "support/TradeAccounts.h"

namespace followservices {

using N = OVMasterNetwork;

class FollowServices : public resttest::ServiceShapesTest {
 protected:
  struct Case : Shape {
    std::optional<const char*> account = "D10001";
  };

  void expectShapes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      OVTradeAccountManager::shardManager().setCurrentAccountStandIn(
          c.account ? std::optional(testsupport::account(*c.account, "DEMO")) : std::nullopt);
      control().clearRequests();
      expectArrives(c);
    }
  }
};

const std::nullopt_t none = std::nullopt;

TEST_F(FollowServices, PublishedOrderRequests) {
  expectShapes({
      {"feed without category or sort", "GET", "/follow/order/orderList",
       [](auto d) { return N::followListWithModelClass(none, "", "", 1, 20, d); }, {{"pageNum", "1"}, {"pageSize", "20"}}},
      {"feed with both", "GET", "/follow/order/orderList",
       [](auto d) { return N::followListWithModelClass(none, "FX", "SCORE", 2, 20, d); },
       {{"pageNum", "2"}, {"pageSize", "20"}, {"category", "FX"}, {"orderCondition", "SCORE"}}},
      {"feed with a sort only", "GET", "/follow/order/orderList",
       [](auto d) { return N::followListWithModelClass(none, "", "TIME", 1, 20, d); },
       {{"pageNum", "1"}, {"pageSize", "20"}, {"orderCondition", "TIME"}}},
      {"symbol mode sends an empty code", "GET", "/follow/order/orderListBySymbolCode",
       [](auto d) { return N::followListWithModelClass(none, std::optional<std::string>(""), 1, 20, d); },
       {{"pageNum", "1"}, {"pageSize", "20"}, {"symbolCode", ""}}},
      {"symbol mode without a code sends none", "GET", "/follow/order/orderListBySymbolCode",
       [](auto d) { return N::followListWithModelClass(none, std::optional<std::string>(), 1, 20, d); },
       {{"pageNum", "1"}, {"pageSize", "20"}}},
      {"a master's open orders", "GET", "/follow/order/masterOrderList",
       [](auto d) { return N::geniusLatestOrderListWithModelClass(none, 1, 20, "20001", d); },
       {{"pageNum", "1"}, {"pageSize", "20"}, {"masterUserId", "20001"}, {"type", "NEW"}}},
      {"a master's closed orders", "GET", "/follow/order/masterOrderList",
       [](auto d) { return N::geniusHistoryOrderListWithModelClass(none, 3, 20, "20001", d); },
       {{"pageNum", "3"}, {"pageSize", "20"}, {"masterUserId", "20001"}, {"type", "HISTORY"}}},
      {"one order", "GET", "/follow/order/orderDetail",
       [](auto d) { return N::geniusOrderDetailWithModelClass(none, "FO1000", d); }, {{"followOrderId", "FO1000"}}},
      {"my published orders", "POST", "/follow/order/mineOrder",
       [](auto d) { return N::geniusMyOrderListWithModelClass(none, true, 1, 20, d); },
       {{"mineOrderType", "PUBLISH"}, {"pageNum", "1"}, {"pageSize", "20"}}},
      {"my copied orders", "POST", "/follow/order/mineOrder",
       [](auto d) { return N::geniusMyOrderListWithModelClass(none, false, 2, 20, d); },
       {{"mineOrderType", "FOLLOW"}, {"pageNum", "2"}, {"pageSize", "20"}}},
      {"publish names the current account", "POST", "/follow/order/publishOrder",
       [](auto d) { return N::geniusPushOrderWithId("501", d); }, {{"openOrderId", "501"}, {"accountId", "D10001"}}},
      {"publish without an account", "POST", "/follow/order/publishOrder",
       [](auto d) { return N::geniusPushOrderWithId("501", d); }, {{"openOrderId", "501"}, {"accountId", ""}}, none},
      {"bonus by volume", "GET", "/follow/order/followBonus", [](auto d) { return N::geniusBonusWithVolume("0.5", d); },
       {{"volume", "0.5"}}},
  });
}

TEST_F(FollowServices, MasterAndRankingRequests) {
  expectShapes({
      {"weekly ranking", "GET", "/follow/master/masterRankingList",
       [](auto d) { return N::geniusRankingList(none, "WEEK", d); }, {{"rankingRequest", "WEEK"}}},
      {"ranking days", "GET", "/follow/master/profitRankingDate",
       [](auto d) { return N::getProfitTimeWithModelClass(none, d); }, {}},
      {"a day's ranking", "GET", "/follow/master/profitRankingList",
       [](auto d) { return N::profitRankingList(none, -2, 1, 20, d); },
       {{"pageNum", "1"}, {"pageSize", "20"}, {"daysAgo", "-2"}}},
      {"profile with a period", "GET", "/follow/master/masterInfo",
       [](auto d) { return N::geniusGeniusInfo(none, std::string("20001"), std::string("MONTH"), d); },
       {{"masterUserId", "20001"}, {"masterType", "MONTH"}}},
      {"profile without id or period", "GET", "/follow/master/masterInfo",
       [](auto d) { return N::geniusGeniusInfo(none, none, std::string(""), d); }, {{"masterUserId", ""}}},
      {"became master", "GET", "/follow/master/masterEject", [](auto d) { return N::geniusEjectWithModelClass(none, d); }, {}},
      {"profit popup", "GET", "/follow/master/profitRankingPopup",
       [](auto d) { return N::getProfitRankingPopupWithModelClass(none, d); }, {}},
      {"monthly records", "GET", "/follow/master/beMasterHistory",
       [](auto d) { return N::beGeniusHistoryWithModelClass(none, true, 2, 20, d); },
       {{"masterType", "MONTH"}, {"pageNum", "2"}, {"pageSize", "20"}}},
      {"weekly records", "GET", "/follow/master/beMasterHistory",
       [](auto d) { return N::beGeniusHistoryWithModelClass(none, false, 1, 20, d); },
       {{"masterType", "WEEK"}, {"pageNum", "1"}, {"pageSize", "20"}}},
      {"progress", "GET", "/follow/master/masterAlternativeProgress",
       [](auto d) { return N::geniusAlternativeProgressWithModelClass(none, d); }, {}},
      {"my master flags", "GET", "/follow/master/mine", [](auto d) { return N::geniusInfoMineWithModelClass(none, d); }, {}},
      {"watch list", "GET", "/follow/likeMaster/followList",
       [](auto d) { return N::focusListWithModelClass(none, 1, 20, d); }, {{"pageNum", "1"}, {"pageSize", "20"}}},
      {"watch", "GET", "/follow/likeMaster/follow",
       [](auto d) { return N::focusGeniusWithfollowFlag(true, "20001", d); }, {{"followFlag", "1"}, {"masterUserId", "20001"}}},
      {"stop watching", "GET", "/follow/likeMaster/follow",
       [](auto d) { return N::focusGeniusWithfollowFlag(false, "20001", d); }, {{"followFlag", "0"}, {"masterUserId", "20001"}}},
  });
}

}  // namespace followservices
