#pragma once
// The headless notification centre: nothing leaves the process. It answers the permission
// question with a settable answer, delivers local requests when their trigger falls due on the
// main clock (a replaced request is never delivered), takes remote payloads that tests or a
// script hand it, asks the delegate how to present what arrives while the application is in the
// foreground, answers the settings question from the permission answer (or a status a test sets),
// and records every delivery with how it was presented, so a test can tap it. Like the device it
// answers the settings question on a worker thread, so callers must hop to the main queue.
// Main thread only.

#include "Notifications/UserNotificationCenter.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace notifications {

class HeadlessNotificationCenter : public UserNotificationCenter {
 public:
  struct Delivery {
    Notification notification;
    bool foreground = false;
    // Foreground: the delegate's answer (none while it has not answered). In the background the
    // system shows the notification with alert, badge and sound.
    std::optional<uint32_t> presentationOptions;
    bool presented() const { return presentationOptions && (*presentationOptions & PresentationOptionAlert); }
  };

  // The headless centre behind current(), or none when the host installed another.
  static HeadlessNotificationCenter* current();

  // UserNotificationCenter ---
  void requestAuthorization(uint32_t options,
                            std::function<void(bool, std::optional<std::string>)> completion) override;
  void addNotificationRequest(NotificationRequest request,
                              std::function<void(std::optional<std::string>)> completion = {}) override;
  void getNotificationSettingsWithCompletionHandler(std::function<void(NotificationSettings)> completion) override;
  std::vector<NotificationRequest> pendingNotificationRequests() const override;
  void removePendingNotificationRequests(const std::vector<std::string>& identifiers) override;

  // Driving it ---
  void setAuthorizationAnswer(bool granted) { grant_ = granted; }
  // Not determined until a permission request was answered; a set status wins over the answer.
  void setAuthorizationStatus(std::optional<AuthorizationStatus> status) { status_ = status; }
  // The options of every permission request, in order.
  const std::vector<uint32_t>& authorizationRequests() const { return authorizationRequests_; }
  // Every request handed to addNotificationRequest, in order (replaced ones included).
  const std::vector<NotificationRequest>& scheduledRequests() const { return scheduled_; }
  // A remote notification arrives with `payload`.
  void deliverRemoteNotification(const boost::json::object& payload);
  const std::vector<Delivery>& deliveries() const { return deliveries_; }
  // The user opens delivery `index` (the default action); false when there is no such delivery
  // or no delegate.
  bool tapDelivery(size_t index);
  void clearRecords();

 protected:
  // A delivery the system shows as a banner now (in the background always, in the foreground when
  // the delegate asked for an alert). A desktop centre puts it on the screen; headless shows nothing.
  virtual void show(size_t /*deliveryIndex*/) {}
  // Expires with the centre: callbacks that may outlive it check it first.
  std::weak_ptr<bool> alive() const { return alive_; }

 private:
  struct Pending {
    NotificationRequest request;
    uint64_t serial;
  };
  void deliver(Notification notification);

  bool grant_ = true;
  std::optional<AuthorizationStatus> status_, answered_;
  std::vector<uint32_t> authorizationRequests_;
  std::vector<NotificationRequest> scheduled_;
  std::vector<Pending> pending_;
  std::vector<Delivery> deliveries_;
  uint64_t nextSerial_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace notifications
