#pragma once
// Shared parts of the tests that open an order sheet (the order ticket, the copy sheet) against the
// simulated broker: the demo user signed in with a live and a demo account, a fixed quote on
// demand, and what a sheet's HUD says. Test thread (the main thread).

#include "RestFixture.h"
#include "support/ListedPopups.h"
#include "support/TradeAccounts.h"
#include "support/WelcomeBonus.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace resttest {

class QuickTicketTest : public RestTest {
 protected:
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  // Signs in and lets the sheets see the live account L10001 and the demo account D10001.
  void signInWithLiveAndDemo() {
    logIn();
    m().reset();
    m().accountList = {testsupport::account("L10001", "LIVE"), testsupport::account("D10001", "DEMO")};
    testsupport::forgetWelcomeBonus();
    testsupport::clearListedPopups();
  }
  // The words every order sheet shows, with the case's own: a sheet's labels read as plain words.
  static void standInSheetWords(std::map<std::string, std::string> more) {
    more.insert({{"Net_Error", "Network error"}, {"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}, {"Deal_Lot", "Lots"},
                 {"Deal_StopLoss", "Stop loss"}, {"Deal_TakeProfit", "Take profit"}, {"Market_Bid", "Bid"},
                 {"Market_Ask", "Ask"}, {"Deal_Margin", "Margin"}, {"Capital_FreeMargin", "Free margin"},
                 {"Deal_InvalidLots", "Invalid lots"}, {"Deal_InvalidStopLoss", "Invalid stop loss"},
                 {"Deal_InvalidTakeProfit", "Invalid take profit"}});
    OVSetLocalizedStringsStandIn(std::move(more));
  }
  static void quoteIs(const char* data) { control().fault({{"path", "/market/symbol/price"}, {"data", boost::json::parse(data)}}); }
  static bool waitFor(const std::function<bool()>& done, double seconds = 10) {
    return foundation::RunLoop::main().runUntil(done, seconds);
  }
  static std::optional<std::string> hudMessage(const ui::View& on) {
    auto h = ui::ProgressHUD::forView(on);
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }
};

}  // namespace resttest
