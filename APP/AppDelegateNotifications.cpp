// The application delegate's notification and link entry points: every one ends as a route.
#include "APP/AppDelegate.h"

#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/NotificationCenter.h"
#include "NETWORK/OVCommonNetwork.h"
#include "Services/ServiceKits.h"
#include "UTIL/NOTIFICATION/OVLocalNotification.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

constexpr const char* kPriceAlertPrefix = "vuvuz://orv/market/alarm/detail";
constexpr const char* kDepositArrivedPrefix = "vuvuz://orv/deposit/arrived";
constexpr const char* kChatPrefix = "vuvuz://orv/app/im/chat/detail";
constexpr uint32_t kBannerOptions = notifications::PresentationOptionBadge | notifications::PresentationOptionAlert;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool isLocal(const boost::json::object& userInfo) {
  const auto* flag = userInfo.if_contains("isLocal");
  return flag && flag->is_string() && flag->as_string() == "1";
}

// Re-posts a remote notification as a local one that carries "isLocal" "1".
void repostAsLocal(const notifications::Notification& notification) {
  boost::json::object userInfo = notification.request.content.userInfo;
  userInfo["isLocal"] = "1";
  AppDelegate::pushLocalNotificationWithName(notification.request.content.title,
                                             notification.request.content.body, userInfo);
}

}  // namespace

void AppDelegate::registeNotifications() {
  auto& center = notifications::UserNotificationCenter::current();
  center.setDelegate(weak_from_this());
  // The answer changes nothing: remote registration happens either way.
  center.requestAuthorization(notifications::AuthorizationOptionBadge | notifications::AuthorizationOptionSound |
                                  notifications::AuthorizationOptionAlert,
                              [](bool, std::optional<std::string>) {});
  ui::Application::sharedApplication().registerForRemoteNotifications();
}

void AppDelegate::messagingDidReceiveRegistrationToken(const std::optional<std::string>& token) {
  if (!token || token->empty()) return;
  foundation::NotificationCenter::defaultCenter().post("FCMToken", nullptr, boost::json::object{{"token", *token}});
  // A failed upload waits for the client's next token.
  OVCommonNetwork::updateFCMToken(*token, [](const OVResponse&) {});
}

void AppDelegate::willPresentNotification(notifications::UserNotificationCenter&,
                                          const notifications::Notification& notification,
                                          std::function<void(uint32_t)> completion) {
  const auto& userInfo = notification.request.content.userInfo;
  const std::string link = OVNotificationLink(userInfo);
  if (startsWith(link, kPriceAlertPrefix)) {
    if (isLocal(userInfo)) return completion(kBannerOptions);
    handleWithURLString(link, OVRouteSource::remoteNotification);
    repostAsLocal(notification);
    return completion(notifications::PresentationOptionNone);
  }
  if (startsWith(link, kDepositArrivedPrefix)) {
    handleWithURLString(link, OVRouteSource::remoteNotification);
    return completion(notifications::PresentationOptionNone);
  }
  if (startsWith(link, kChatPrefix)) {
    if (isLocal(userInfo)) return completion(kBannerOptions);
    repostAsLocal(notification);
    return completion(notifications::PresentationOptionNone);
  }
  completion(kBannerOptions);
}

void AppDelegate::didReceiveNotificationResponse(notifications::UserNotificationCenter&,
                                                 const notifications::NotificationResponse& response,
                                                 std::function<void()> completion) {
  std::string link = OVNotificationLink(response.notification.request.content.userInfo);
  // A tapped price alert opens the symbol's quotation page instead of the popup.
  if (startsWith(link, kPriceAlertPrefix)) link = OVRouter::generateURLWithPattern(link, {{"detailFlag", "1"}});
  if (!link.empty()) handleWithURLString(link, OVRouteSource::remoteNotification);
  completion();
}

void AppDelegate::didReceiveRemoteNotification(ui::Application&, const boost::json::object& userInfo,
                                               std::function<void(ui::BackgroundFetchResult)> completion) {
  const std::string link = OVNotificationLink(userInfo);
  if (startsWith(link, kChatPrefix)) handleWithURLString(link, OVRouteSource::remoteNotification);
  completion(ui::BackgroundFetchResult::NewData);
}

void AppDelegate::pushLocalNotificationWithName(const std::string& title, const std::string& content,
                                                const boost::json::object& userInfo) {
  OVPushLocalNotification(title, content, userInfo);
}

void AppDelegate::handleWithURLString(const std::string& url, OVRouteSource source) {
  if (window_ && std::dynamic_pointer_cast<OVApplicationRootViewController>(window_->rootViewController())) {
    OVRouter::openURLStringFromSource(url, source);
    return;
  }
  // Kept until the hand-over has registered the routes; a later link replaces an earlier one.
  toJumpUrl_ = url;
  toJumpSource_ = source;
}

bool AppDelegate::openURL(ui::Application&, const std::string& url, const boost::json::object& options) {
  if (startsWith(url, "vuvuz://")) handleWithURLString(url, OVRouteSource::outsideLink);
  AppEventsKit::openURL(url, options);
  AttributionKit::handleOpenURL(url, options);
  return true;
}

bool AppDelegate::continueUserActivity(ui::Application&, const ui::UserActivity& activity) {
  AttributionKit::continueUserActivity(activity.activityType, activity.webpageURL);
  if (activity.activityType == ui::NSUserActivityTypeBrowsingWeb)
    handleWithURLString(activity.webpageURL, OVRouteSource::outsideLink);
  return true;
}
