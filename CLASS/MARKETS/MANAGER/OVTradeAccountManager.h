#pragma once
// Stand-in for the trading-account manager until the trading core lands: the current and live
// accounts and the capital, set by whoever knows them (tests, for now), plus the order submission.
// One shared instance, main thread only.

#include "ACCOUNT/ML/OVTradeAccountModel.h"
#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "MARKETS/ML/OVMarketsSubmitModel.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UTIL/GCDMulticastDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Listener of the trading-account manager; called on the main queue.
class OVTradeAccountManagerProtocol {
 public:
  virtual ~OVTradeAccountManagerProtocol() = default;
  virtual void onMTAccountManagerOpenAccountStatusChanged() {}
  virtual void onMTAccountManagerOpenUserInfoChanged() {}
  virtual void onMTAccountManagerCurrentAccountChanged() {}
};

namespace ui {
class ViewController;
class NavigationController;
}  // namespace ui

inline constexpr const char* kSubmitOrderSuccessNotification = "kSubmitOrderSuccessNotification";

class OVTradeAccountManager {
 public:
  static OVTradeAccountManager& shardManager();

  const std::optional<OVTradeAccountModel>& currentAccount() const { return currentAccount_; }
  // Stand-in only.
  void setCurrentAccountStandIn(std::optional<OVTradeAccountModel> account) { currentAccount_ = std::move(account); }

  void addDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate) {
    delegates_.addDelegate(delegate, &dispatch::main());
  }
  void removeDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate) {
    delegates_.removeDelegate(delegate);
  }
  // Stand-in only: tells the listeners that the account state changed.
  void announceOpenAccountStatusChangedStandIn() {
    delegates_.call(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  }
  // Accounts and capital (stand-in state) ---

  std::optional<OVTradeAccountModel> liveAccount;
  // The current account's capital; none until it has loaded.
  std::optional<OVTradeCapitalModel> capitalModel;
  // A current account with an id, not under review.
  bool hasAccount() const { return currentAccount_ && !currentAccount_->accountId.empty() && !currentAccount_->underReview; }
  // Refreshes the current account's positions and capital; nothing for an expired demo account.
  void asyncPositionAndCaipital();
  // Leads the user into the live-account opening.
  void doOpenLiveAccoutOnController(ui::NavigationController* controller);
  // Opens a demo account for the signed-in user.
  void doOpenDemoAccountOnController(ui::NavigationController* controller);
  // Stand-in only: how often each was asked for.
  int refreshesStandIn = 0;
  int liveOpeningsStandIn = 0;
  int demoOpeningsStandIn = 0;
  // Stand-in only: tells the listeners that the current account changed.
  void announceCurrentAccountChangedStandIn() {
    delegates_.call(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
  }

  // Order submission ---

  using GotoRecorderBlock = std::function<void()>;
  // Checks the user may trade and the free margin covers `margin`, sends the order and turns the
  // answer into the toast or alerts, a refresh, a notification and an analytics event. The
  // completion runs only when the order failed.
  void submit(const OVMarketsSubmitModel& model, const std::string& margin, const std::string& followOrderId,
              bool autoFollow, const std::string& version, const std::shared_ptr<ui::ViewController>& controller,
              OVCompletionClosure completion, GotoRecorderBlock onGotoRecorderBlock);
  void submit(const OVMarketsSubmitModel& model, const std::string& margin, bool autoFollow, const std::string& version,
              const std::shared_ptr<ui::ViewController>& controller, OVCompletionClosure completion,
              GotoRecorderBlock onGotoRecorderBlock);
  // Whether trading may go on; when not, the user has been led to the missing step.
  bool checkAndHandleEnableSubmit(const std::shared_ptr<ui::ViewController>& controller);
  // Whether the known free margin covers `margin`; unknown free margin leaves it to the server.
  bool p_checkMargin(const std::string& margin, const std::shared_ptr<ui::ViewController>& controller);
  void p_showInsufficientAmountAlertForLive(bool live, const std::shared_ptr<ui::ViewController>& controller);

  OVTradeAccountManager(const OVTradeAccountManager&) = delete;
  OVTradeAccountManager& operator=(const OVTradeAccountManager&) = delete;

 private:
  OVTradeAccountManager() = default;
  void p_handleSubmitAnswer(const OVResponse& r, const OVMarketsSubmitModel& model, const std::string& version,
                            const std::shared_ptr<ui::ViewController>& controller, const OVCompletionClosure& completion,
                            const GotoRecorderBlock& onGotoRecorderBlock);
  void p_showSuccess(const OVMarketsSubmitModel& model, const std::shared_ptr<ui::ViewController>& controller,
                     const GotoRecorderBlock& onGotoRecorderBlock);
  std::optional<OVTradeAccountModel> currentAccount_;
  GCDMulticastDelegate<OVTradeAccountManagerProtocol> delegates_;
};
