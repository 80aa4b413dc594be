#pragma once
// The process-wide owner of the user's trading side: the MT5 accounts the back end holds for the
// signed-in user, the choice of the current one, the identity status and opening info, and the
// capital and open positions of the current account, kept current from the quote feed between
// 30-second polls. Also the account-opening entry points, closing positions and order submission.
// One shared instance for the life of the process; main thread only. Listeners are told on the
// main queue.

#include "ACCOUNT/ML/OVApplicationKycInfoModel.h"
#include "ACCOUNT/ML/OVTradeAccountModel.h"
#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "ACCOUNT/ML/OVTradeOpenAccountInfoModel.h"
#include "Foundation/Decimal.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Timer.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "MARKETS/ML/OVMarketsSubmitModel.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/UIKitForward.h"
#include "UTIL/GCDMulticastDelegate.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

inline constexpr const char* kSubmitOrderSuccessNotification = "kSubmitOrderSuccessNotification";

class OVTradeAccountManager : public OVMarketsWebSocketDelegate,
                              public std::enable_shared_from_this<OVTradeAccountManager> {
 public:
  // Made on first use: observes sign-in and sign-out and the application becoming active, and
  // listens to the shared quote feed.
  static OVTradeAccountManager& shardManager();

  using ResultBlock = std::function<void(bool success, const std::optional<std::string>& message)>;
  using PositionsBlock = std::function<void(const std::optional<OVTradePositionList>& positions)>;
  using CapitalBlock = std::function<void(bool success)>;

  // Start and end of a signed-in period ---
  // Signed in: loads accounts, opening info and identity status and starts the poll; else reset().
  void config();
  // Forgets accounts, capital and positions and stops the poll; answers still on their way are
  // dropped. The identity status and opening info stay until fetched again.
  void reset();

  // Listeners (held weakly, told on the main queue) ---
  void addDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate);
  void removeDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate);

  // Accounts, derived from accountList on every read (valid until the list changes) ---
  // The live account when usable, else the demo account when usable, else none.
  const OVTradeAccountModel* currentAccount() const;
  const OVTradeAccountModel* liveAccount() const { return accoutModelForLive(true); }
  const OVTradeAccountModel* demoAccout() const { return accoutModelForLive(false); }
  // The first "LIVE" (or "DEMO") account of the list.
  const OVTradeAccountModel* accoutModelForLive(bool live) const;
  // 2 a live account exists (whatever its review), 1 only a demo account, 0 none.
  int64_t status() const;
  // From the identity status: 3 approved, 1 pending review, 2 rejected, 0 otherwise.
  int64_t openInfoStatus() const;
  // The current account has an id and is not under review.
  bool hasAccount() const;

  // State ---
  std::vector<OVTradeAccountModel> accountList;
  // The back end has answered the list in this session (an empty list then means no account).
  bool accountListAnswered = false;
  std::optional<OVApplicationKycInfoModel> kycInfo;
  std::optional<OVTradeOpenAccountInfoModel> openInfo;
  // The current account's capital; none until it has loaded.
  std::shared_ptr<OVTradeCapitalModel> capitalModel;
  const OVTradePositionList& positionArray() const { return positionArray_; }
  // Replaces the open positions (the position answer does the same).
  void setPositionArray(OVTradePositionList positions);
  // A position or capital request is on its way.
  bool positionTask() const { return positionTask_ != nullptr; }
  bool capitalTask() const { return capitalTask_ != nullptr; }

  // Refreshes; every completion is called once, also when joining a request already running ---
  void getMTAccountList(ResultBlock completion);
  void getMTAccountListWithSendDelegate(bool send, ResultBlock completion);
  void getMTOpenUserInfoOnCompletionBlock(ResultBlock completion);
  void getMTOpenUserInfoWithSendDelegate(bool send, ResultBlock completion);
  void getKycStatusOnCompletionBlock(ResultBlock completion);
  void getKycStatusWithSendDelegate(bool send, ResultBlock completion);
  // The three above at once, with one announcement of each kind when all have answered.
  void syncOpenInfoAndAccountList();
  void asyncPositonListOnCompletionBlock(PositionsBlock completion);
  void getMTAccountCapitalOnCompletionBlock(CapitalBlock completion);
  // Positions and capital at once; nothing for an expired demo account.
  void asyncPositionAndCaipital();
  // Opens a live or demo account; `leverage` is sent only when not empty.
  void openMTAccountWithLiveStatus(bool live, const std::string& leverage, OVCompletionClosure completion);

  // Life cycle and poll ---
  void handleLoginStateChanged();
  void handleAppBecomeActive();
  void p_addTimer();
  void p_removeTimer();
  // Polls positions and capital when there is a usable account, then recomputes the totals.
  void p_handlerTimer(foundation::Timer* timer);
  bool isPolling() const { return timer_ != nullptr; }

  // Live recompute from the quote feed ---
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  void socket_onReceivedLatestRate(const OVLatestRateModel& model) override;
  // Floating profit, equity, free margin and margin level from the positions; tells the listeners.
  void p_calcuteTotalProfit();
  // Local edits after a close or a stop change; the next poll replaces them with the server's.
  void removePosition(const OVTradePositionModel& position);
  void updatePosition(int64_t orderId, const std::string& lots, const std::string& sl, const std::string& tp);

  // Account opening and verification entry points ---
  // `controller` is the navigation controller that pushes screens and shows the HUD and messages.
  void doOpenDemoAccountOnController(ui::NavigationController* controller);
  void doOpenLiveAccoutOnController(ui::NavigationController* controller);
  void kycOnController(ui::NavigationController* controller);
  // True for a usable live account; otherwise leads the user towards one and answers false.
  bool checkHasLiveAccessAndHanleOpenLiveAccess(const std::shared_ptr<ui::ViewController>& controller);
  static void showOpenLiveReviewSheet(std::function<void()> onDismiss);

  // Closing positions ---
  // Closes `lots` of `position` (empty: all of it) at its current price. The completion gets the
  // answer, or a failure when the user has no usable account; nothing when logged out (the log-in
  // screen opens).
  void close(const std::shared_ptr<OVTradePositionModel>& position, const std::string& lots,
             const std::shared_ptr<ui::ViewController>& controller, OVCompletionClosure completion);
  // Logged out opens the log-in route; logged in answers hasAccount().
  bool checkAndHandleEnableClose(const std::shared_ptr<ui::ViewController>& controller);

  // Order submission ---
  using GotoRecorderBlock = std::function<void()>;
  // Checks the user may trade and the free margin covers `margin`, sends the order and turns the
  // answer into the toast or alerts, a refresh, a notification and an analytics event. The
  // completion runs only when the order failed.
  // The model is shared, not copied: a confirmation sheet may still rewrite its price.
  void submit(const std::shared_ptr<OVMarketsSubmitModel>& model, const std::string& margin,
              const std::string& followOrderId, bool autoFollow, const std::string& version,
              const std::shared_ptr<ui::ViewController>& controller, OVCompletionClosure completion,
              GotoRecorderBlock onGotoRecorderBlock);
  void submit(const std::shared_ptr<OVMarketsSubmitModel>& model, const std::string& margin, bool autoFollow,
              const std::string& version, const std::shared_ptr<ui::ViewController>& controller,
              OVCompletionClosure completion, GotoRecorderBlock onGotoRecorderBlock);
  // Whether trading may go on; when not, the user has been led to the missing step.
  bool checkAndHandleEnableSubmit(const std::shared_ptr<ui::ViewController>& controller);
  // Whether the known free margin covers `margin`; unknown free margin leaves it to the server.
  bool p_checkMargin(const std::string& margin, const std::shared_ptr<ui::ViewController>& controller);
  void p_showInsufficientAmountAlertForLive(bool live, const std::shared_ptr<ui::ViewController>& controller);
  // Runs `send` at once when one-tap ordering is on, else after the confirmation sheet's confirm.
  void p_checkEnableQuickSubmit(const std::shared_ptr<OVMarketsSubmitModel>& model,
                                const std::shared_ptr<ui::ViewController>& aController, std::function<void()> send);

  // Test hook: makes `account` the whole account list (none: an empty list).
  void setCurrentAccountStandIn(std::optional<OVTradeAccountModel> account);
  // Test hook: tells the listeners as the manager's own work does (queued on the main queue).
  template <class... Params, class... Args>
  void tellStandIn(void (OVTradeAccountManagerProtocol::*operation)(Params...), Args&&... args) {
    p_tell(operation, std::forward<Args>(args)...);
  }

  OVTradeAccountManager(const OVTradeAccountManager&) = delete;
  OVTradeAccountManager& operator=(const OVTradeAccountManager&) = delete;
  ~OVTradeAccountManager() override = default;

 private:
  OVTradeAccountManager() = default;
  void p_observe();

  // A request on its way and everyone waiting for its answer.
  template <class Block>
  struct Pending {
    std::vector<Block> waiting;
  };
  using PositionsPending = Pending<PositionsBlock>;
  using CapitalPending = Pending<CapitalBlock>;

  bool p_isCurrentDemoExpired() const;
  // Opens the log-in route from `from`.
  static void p_openLogIn(const std::shared_ptr<ui::ViewController>& from);
  std::string p_currentAccountId() const;
  // After each account-list answer: a new current account drops the old one's data and reloads.
  void p_handleAccountListAnswered();
  void p_clearPositionsAndCapital();
  // Forgets the requests on their way: their answers only complete their callers.
  void p_detachRequests();
  void p_rebuildIndex();
  void p_applyTotals(const foundation::Decimal& total);
  bool sameSession(std::uint64_t generation) const { return generation == generation_; }
  template <class Model>
  void p_refreshUserInfo(QDLTask (*request)(const std::optional<OVModelClass>&, OVCompletionClosure),
                         std::optional<Model> OVTradeAccountManager::*field, bool send, ResultBlock completion);
  template <class... Params, class... Args>
  void p_tell(void (OVTradeAccountManagerProtocol::*operation)(Params...), Args&&... args) {
    if (mDelegate_) mDelegate_->call(operation, std::forward<Args>(args)...);
  }
  void p_tellCapital();
  void p_tellPositionList(std::optional<OVTradePositionList> positions);

  void p_sendOrder(const std::shared_ptr<OVMarketsSubmitModel>& model, const std::string& followOrderId,
                   const std::string& version, const std::shared_ptr<ui::ViewController>& controller,
                   OVCompletionClosure completion, GotoRecorderBlock onGotoRecorderBlock);
  void p_handleSubmitAnswer(const OVResponse& r, const OVMarketsSubmitModel& model, const std::string& version,
                            const std::shared_ptr<ui::ViewController>& controller, const OVCompletionClosure& completion,
                            const GotoRecorderBlock& onGotoRecorderBlock);
  void p_showSuccess(const OVMarketsSubmitModel& model, const std::shared_ptr<ui::ViewController>& controller,
                     const GotoRecorderBlock& onGotoRecorderBlock);
  void p_handleCloseAnswer(const OVTradePositionModel& before, const std::string& volume,
                           const std::shared_ptr<ui::ViewController>& controller);

  OVTradePositionList positionArray_;
  // Positions by symbol code and by profit currency, so a tick touches only its own positions.
  std::unordered_map<std::string, OVTradePositionList> positionsBySymbol_;
  std::unordered_map<std::string, OVTradePositionList> positionsByCurrency_;
  // The sum of the positions' profits, kept in step with every recompute.
  foundation::Decimal totalProfit_;
  // The capital's server terms as the totals read them, read again only once their texts changed.
  struct CapitalTerms {
    std::string balance, creadit, margin;
    foundation::Decimal funds;        // balance + creadit
    foundation::Decimal marginValue;
    bool marginInUse = false;  // the margin, read as a double, is above 0
    bool known = false;
  };
  const CapitalTerms& p_capitalTerms(const OVTradeCapitalModel& capital);
  CapitalTerms capitalTerms_;

  std::shared_ptr<PositionsPending> positionTask_;
  std::shared_ptr<CapitalPending> capitalTask_;
  // Bumped by reset(): answers from before a sign-out are dropped.
  std::uint64_t generation_ = 0;
  // Bumped by reset() and by a change of current account: older position and capital answers
  // belong to another account.
  std::uint64_t accountGeneration_ = 0;
  // The account that positions and capital belong to.
  std::string dataAccountId_;
  std::shared_ptr<foundation::Timer> timer_;
  std::unique_ptr<GCDMulticastDelegate<OVTradeAccountManagerProtocol>> mDelegate_;
  foundation::NotificationCenter::Token loginToken_;
  foundation::NotificationCenter::Token activeToken_;
};
