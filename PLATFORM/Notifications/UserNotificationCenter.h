#pragma once
// Local and remote user notifications: permission, local requests with a time-interval trigger,
// the foreground presentation question and the tap on a notification. The application talks to
// `UserNotificationCenter::current()`; which implementation stands behind it is the host's choice
// through `setFactory` (headless by default, a desktop one where a notification service exists).
// Main thread only; delegate calls arrive on the main thread (the settings answer does not).

#include <boost/json/object.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace notifications {

// What the application may ask permission for, and how a notification may be presented.
enum AuthorizationOption : uint32_t {
  AuthorizationOptionBadge = 1u << 0,
  AuthorizationOptionSound = 1u << 1,
  AuthorizationOptionAlert = 1u << 2,
};
enum PresentationOption : uint32_t {
  PresentationOptionNone = 0,
  PresentationOptionBadge = 1u << 0,
  PresentationOptionSound = 1u << 1,
  PresentationOptionAlert = 1u << 2,  // a banner
};

// Contents ---------------------------------------------------------------------------------------

struct NotificationContent {
  std::string title;
  std::string body;
  boost::json::object userInfo;
  bool defaultSound = false;
};

struct NotificationRequest {
  std::string identifier;
  NotificationContent content;
  double timeInterval = 0;  // seconds from scheduling to delivery
  bool repeats = false;
};

// A delivered notification. A remote one's content is read from its payload ("aps" / "alert"
// with "title" and "body", or plain text as the body) and its user info is the whole payload.
struct Notification {
  NotificationRequest request;
  bool remote = false;
};

inline constexpr const char* NotificationDefaultActionIdentifier = "com.apple.UNNotificationDefaultActionIdentifier";

struct NotificationResponse {
  Notification notification;
  std::string actionIdentifier = NotificationDefaultActionIdentifier;
};

// Whether the user lets the application notify them.
enum class AuthorizationStatus { NotDetermined, Denied, Authorized, Provisional };
struct NotificationSettings {
  AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
};

// The content a remote payload shows.
NotificationContent contentOfRemotePayload(const boost::json::object& payload);

// Delegate ---------------------------------------------------------------------------------------

class UserNotificationCenter;

// The application's side. Each completion must be called once; the defaults present nothing and
// complete at once.
class UserNotificationCenterDelegate {
 public:
  virtual ~UserNotificationCenterDelegate() = default;
  // A notification arrives while the application is in the foreground: answer how to present it.
  virtual void willPresentNotification(UserNotificationCenter&, const Notification&,
                                       std::function<void(uint32_t presentationOptions)> completion) {
    completion(PresentationOptionNone);
  }
  // The user opened a notification.
  virtual void didReceiveNotificationResponse(UserNotificationCenter&, const NotificationResponse&,
                                              std::function<void()> completion) {
    completion();
  }
};

// Centre -----------------------------------------------------------------------------------------

class UserNotificationCenter {
 public:
  using Factory = std::function<std::unique_ptr<UserNotificationCenter>()>;

  // The process's centre, made by the factory on first use.
  static UserNotificationCenter& current();
  // Replaces the factory (an empty one restores the headless default) and drops the current
  // centre, so the next current() makes a new one.
  static void setFactory(Factory factory);

  UserNotificationCenter() = default;
  virtual ~UserNotificationCenter() = default;
  UserNotificationCenter(const UserNotificationCenter&) = delete;
  UserNotificationCenter& operator=(const UserNotificationCenter&) = delete;

  // Held weakly.
  void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<UserNotificationCenterDelegate> delegate() const { return delegate_.lock(); }

  // Asks the user once; the completion runs on a later main-queue turn with the answer.
  virtual void requestAuthorization(uint32_t options,
                                    std::function<void(bool granted, std::optional<std::string> error)> completion) = 0;
  // Schedules `request`; a pending request with the same identifier is replaced. The completion
  // (may be empty) runs on a later main-queue turn; an error text when the request was refused.
  virtual void addNotificationRequest(NotificationRequest request,
                                      std::function<void(std::optional<std::string> error)> completion = {}) = 0;
  // The current settings; the completion runs later, never inside the call, and on a queue of
  // the platform's own, not the main thread.
  virtual void getNotificationSettingsWithCompletionHandler(std::function<void(NotificationSettings)> completion) = 0;
  // The requests scheduled and not yet delivered.
  virtual std::vector<NotificationRequest> pendingNotificationRequests() const = 0;
  virtual void removePendingNotificationRequests(const std::vector<std::string>& identifiers) = 0;

 private:
  std::weak_ptr<UserNotificationCenterDelegate> delegate_;
};

}  // namespace notifications
