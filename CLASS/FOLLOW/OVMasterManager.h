#pragma once
// The two copy-trading flows that start outside the copy screens: copying one published order
// (log-in, market and account checks, the one-time risk notice, then the copy sheet) and
// publishing one of the user's open positions after a confirmation; and whether the user is a
// master. Class operations keep no state; the notice's "no more tips" choice lives in the defaults
// store for the whole device. Main thread only.

#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <memory>
#include <string>

struct OVMasterFollowListModel;

inline constexpr const char* kGeniusFollowAlertKey = "kGeniusFollowAlertKey";
// Posted on the main thread once the back end took a published order.
inline constexpr const char* kMasterOrderPublishedNotification = "kMasterOrderPublishedNotification";

class OVMasterManager {
 public:
  static OVMasterManager& sharedManager();
  OVMasterManager(const OVMasterManager&) = delete;
  OVMasterManager& operator=(const OVMasterManager&) = delete;

  // The signed-in user holds master status; false when nobody is signed in.
  static bool isGenius();
  // Starts copying `followModel` from `controller` with the order's side (0 buy, 1 sell) and
  // lots; nothing without an order.
  static void follow(const std::shared_ptr<ui::ViewController>& controller,
                     const std::shared_ptr<OVMasterFollowListModel>& followModel, int64_t side,
                     const std::string& volume);
  // Asks, then publishes the open position `orderId`; `completion` gets the publish answer, and
  // is never called when the user cancels.
  static void showPublishAlert(const std::shared_ptr<ui::ViewController>& controller, const std::string& orderId,
                               OVCompletionClosure completion);
  // Publishes the open position `orderId`; a taken order is posted as
  // kMasterOrderPublishedNotification before `completion` runs.
  static void publish(const std::string& orderId, OVCompletionClosure completion);

 private:
  OVMasterManager() = default;
};
