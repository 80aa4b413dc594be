#pragma once
// The start-up popup queue of the Home tab: five checks (update, push-permission reminder, new
// master, daily profit ranking, promotional picture) run one after the other, each waiting for its
// answer; a check whose popup is due queues a popup operation, and the popups show strictly one at
// a time, each after the previous one has gone away. Show-once flags of the ranking popups and the
// reminder's back-off live in the defaults store. One instance for the process; main thread only.

#include "HOME/OTHER/OVPreLoadWaitOperation.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <functional>
#include <memory>

inline constexpr const char* kNotificationInfoKey = "kNotificationInfoKey";
// The link that opens the application's own page of the system settings.
inline constexpr const char* kOpenSettingsURLString = "app-settings:";

class OVHomeAlertManager {
 public:
  using Completion = std::function<void()>;
  enum CheckType : std::uint64_t { Update = 1, Notification = 2, Genius = 3, RedPackage = 4, Profit = 5 };

  static OVHomeAlertManager& sharedManager();
  OVHomeAlertManager(const OVHomeAlertManager&) = delete;
  OVHomeAlertManager& operator=(const OVHomeAlertManager&) = delete;

  // Queues the checks 1, 2, 3, 5 and 4, in this order.
  void checkAll();
  // Appends one check; a type outside 1 to 5 finishes at once.
  void check(std::uint64_t type);

  // The checks; each calls its completion exactly once.
  void checkUpdate(Completion completion);
  void checkNotification(Completion completion);
  void checkGenius(Completion completion);
  void checkProfit(Completion completion);
  void checkRedPackage(Completion completion);

  // The screen popups show over, held weakly: unset or gone, each popup takes the screen on top.
  ui::ViewControllerPtr parentViewController() const;
  void setParentViewController(const ui::ViewControllerPtr& controller) { parent_ = controller; }

  const std::shared_ptr<OVPreLoadWaitQueue>& checkQueue() const { return checkQueue_; }
  const std::shared_ptr<OVPreLoadWaitQueue>& queue() const { return queue_; }

  // Tests: new queues and no host, as at creation.
  void resetForTesting();

 private:
  OVHomeAlertManager();
  // Queues a popup operation whose block gets the completion that finishes it.
  void addPopup(OVPreLoadWaitOperation::Block block);

  std::weak_ptr<ui::ViewController> parent_;
  std::shared_ptr<OVPreLoadWaitQueue> checkQueue_, queue_;
};
