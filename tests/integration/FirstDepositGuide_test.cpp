// The next-step guide signed in against the simulated back end: a user who funded his live account
// (his deposits arrived, or the account holds money) is never asked for a first deposit, nor
// offered the promotion that no longer applies to him; one who did not is told the step before it.
#include "RestFixture.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "USER/ME/MANAGER/OVIntroducerModel.h"
#include "support/WelcomeBonus.h"

#include <gtest/gtest.h>

namespace {

using Card = OVIntroducerModel;

class FirstDepositGuide : public resttest::RestTest {
 protected:
  void TearDown() override {
    OVIntroducerManager::reset();
    testsupport::settledWelcomeBonusCache();
    testsupport::forgetWelcomeBonus();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& accounts() { return OVTradeAccountManager::shardManager(); }
  // Signs in, waits until the user's account list is in (his live account the current one, when
  // he has one) and lets the guide decide from the summary the back end gave this user.
  static void signIn(const std::string& mobile, const std::string& liveAccount) {
    OVIntroducerManager::shared();  // made before the sign-in, so it hears it
    logIn(mobile);
    ASSERT_TRUE(waitFor([&] {
      const auto* account = accounts().currentAccount();
      return accounts().accountListAnswered && (liveAccount.empty() ? !account : account && account->accountId == liveAccount);
    })) << "the user's accounts never arrived";
    decide();
  }
  static void decide() {
    OVIntroducerManager::reset();
    testsupport::settledWelcomeBonusCache();
    foundation::RunLoop::main().runPending();
  }
};

TEST_F(FirstDepositGuide, OnlyAUserWhoNeverFundedHisAccountIsAskedToDeposit) {
  struct Case {
    const char* name;
    const char* mobile;
    const char* liveAccount;  // "": none
    bool funded;
    std::optional<std::uint64_t> card;  // none: no card
  } cases[] = {
      {"demo user, deposits arrived", "81-13800000001", "L10001", true, std::nullopt},
      {"trader, money in his live account", "81-13800000002", "L10002", true, std::nullopt},
      {"newcomer, no account yet", "81-13800000004", "", false, Card::kOpenLive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(signIn(c.mobile, c.liveAccount));
    if (c.funded) {
      // Both trade on the live account, the step the guide asks for before a deposit.
      const OVResponse opened = answer([](auto done) {
        return OVTradeNetwork::openOrderWithSymbolCode(std::string("EURUSD"), 0, std::string("0.10"), std::string(""),
                                                       std::string(""), std::string(""), std::string(""), std::nullopt,
                                                       done);
      });
      ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage;
      decide();
    }
    const auto* summary = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel.get();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->finishFirstDeposit, c.funded);
    const auto& card = OVIntroducerManager::shared().model();
    EXPECT_EQ(card ? std::optional<std::uint64_t>(card->type) : std::nullopt, c.card);
    OVCustomerManager::sharedManager().logout();
    foundation::RunLoop::main().runPending();
  }
}

}  // namespace
