#pragma once
// Test support for the account cards: a fixture with the manual clock, a fresh data root, a
// signed-out session and a trading-account manager whose requests go nowhere, and a fake of the
// manager's announcements: it sets the real manager's state and sends the callbacks of each of
// its refreshes in the manager's order, queued, then runs the queue. Main thread only.

#include "Foundation/RunLoop.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"
#include "support/TemporaryDataRoot.h"
#include "support/TradeAccounts.h"
#include "support/WelcomeBonus.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace cardtesting {

class FakeTradeAccountManager {
 public:
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  void set(std::vector<OVTradeAccountModel> accounts, std::optional<std::string> kycStatus) {
    m().accountList = std::move(accounts);
    m().kycInfo.reset();
    if (kycStatus) {
      m().kycInfo = OVApplicationKycInfoModel{};
      m().kycInfo->status = *kycStatus;
    }
  }
  // The combined refresh of list, opening info and identity status.
  void refresh() {
    m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenUserInfoChanged);
    m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
    m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
    settle();
  }
  // An account-list refresh that tells the listeners.
  void listRefresh() {
    m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
    m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
    settle();
  }
  void capital(std::shared_ptr<OVTradeCapitalModel> capital) {
    m().capitalModel = capital;
    m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, capital);
    settle();
  }
  // The manager's own sign-out handling (the session is signed out already).
  void signOut() {
    m().handleLoginStateChanged();
    settle();
  }
  static void settle() { foundation::RunLoop::main().runPending(); }
};

class CardTest : public testsupport::ManualClockTest {
 protected:
  CardTest() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().logout();
    OVTradeAccountManager::shardManager().reset();
    testsupport::forgetWelcomeBonus();
    settle();
  }
  ~CardTest() override {
    auto& m = OVTradeAccountManager::shardManager();
    m.reset();
    m.kycInfo.reset();
    m.capitalModel.reset();
    testsupport::forgetWelcomeBonus();
    OVSetLocalizedStringsStandIn({});
    settle();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  static void settle() { foundation::RunLoop::main().runPending(); }

  testsupport::TemporaryDataRoot root_;
  FakeTradeAccountManager fake;
};

}  // namespace cardtesting
