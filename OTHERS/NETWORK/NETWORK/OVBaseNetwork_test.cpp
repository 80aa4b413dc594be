#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(OVBaseNetwork, TradingAccountParametersLetTheCallerWin) {
  auto& accounts = OVTradeAccountManager::shardManager();
  struct Case {
    const char* name;
    std::optional<std::string> accountId;  // no current account when absent
    std::optional<QDLParams> params;
    QDLParams expected;
  };
  const Case cases[] = {
      {"account and parameters", std::string("A1"), QDLParams{{"leverage", "200"}},
       {{"accountId", "A1"}, {"leverage", "200"}}},
      {"the caller's own account id", std::string("A1"), QDLParams{{"accountId", "B2"}}, {{"accountId", "B2"}}},
      {"an account without an id", std::string(""), std::nullopt, {}},
      {"no account, no parameters", std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    std::optional<OVTradeAccountModel> account;
    if (c.accountId) {
      account.emplace();
      account->accountId = *c.accountId;
      account->accountType = "LIVE";
    }
    accounts.setCurrentAccountStandIn(account);
    EXPECT_EQ(OVBaseNetwork::assembleAccountWithParms(c.params), c.expected) << c.name;
  }
  accounts.setCurrentAccountStandIn(std::nullopt);
}

TEST(OVBaseNetwork, URLsFollowTheRunTimeBase) {
  ::setenv("VUVUZ_FRONT_DOMAIN", "https://api.example.com", 1);
  OVApplicationRunInfo::sharedManager().reset();
  EXPECT_EQ(OVBaseNetwork::urlWithSuffixPath("user/info"), "https://api.example.com/user/info");
  EXPECT_EQ(OVBaseNetwork::urlWithSuffixPath(""), std::nullopt);
  ::unsetenv("VUVUZ_FRONT_DOMAIN");
  OVApplicationRunInfo::sharedManager().reset();
}

TEST(OVBaseNetwork, AMissingURLIsTheCallersBug) {
  EXPECT_THROW(OVBaseNetwork::doRequestWithUrl(std::nullopt, std::nullopt, OVGETMODE, std::nullopt, nullptr),
               std::logic_error);
}

}  // namespace
