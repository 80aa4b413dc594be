#include "UTIL/NOTIFICATION/OVLocalNotification.h"

#include "Foundation/URLComponents.h"
#include "Notifications/NotificationText.h"
#include "Notifications/UserNotificationCenter.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <atomic>

namespace {

constexpr const char* kChatPrefix = "vuvuz://orv/app/im/chat/detail";
constexpr const char* kLocalIdentifier = "LOCATION_NOTIFICATION";

// The conversation a chat link names ("jsonParam" holds the message's JSON), or empty text.
std::string chatIdOf(const std::string& link) {
  const auto query = OVRouter::queryDicFromURL(foundation::URLComponents::fromString(link));
  if (!query) return "";
  const auto it = query->find("jsonParam");
  if (it == query->end()) return "";
  boost::system::error_code error;
  const auto message = boost::json::parse(it->second, error);
  if (error || !message.is_object()) return "";
  const auto* chatId = message.as_object().if_contains("chatId");
  if (!chatId) return "";
  if (chatId->is_string()) return std::string(chatId->as_string());
  if (chatId->is_int64() || chatId->is_uint64()) return boost::json::serialize(*chatId);
  return "";
}

std::string localIdentifierFor(const boost::json::object& userInfo) {
  std::string identifier = kLocalIdentifier;
  const std::string link = OVNotificationLink(userInfo);
  const std::string chatId = link.rfind(kChatPrefix, 0) == 0 ? chatIdOf(link) : std::string();
  if (!chatId.empty()) {
    identifier.append(".chat.").append(chatId);
    return identifier;
  }
  static std::atomic<uint64_t> serial{0};
  identifier.append(".").append(std::to_string(++serial));
  return identifier;
}

}  // namespace

std::string OVNotificationLink(const boost::json::object& userInfo) {
  const auto* value = userInfo.if_contains("aps");
  const auto* dictionary = value ? value->if_object() : nullptr;
  const auto* link = dictionary ? dictionary->if_contains("link") : nullptr;
  return link && link->is_string() ? std::string(link->as_string()) : std::string();
}

void OVPushLocalNotification(const std::string& title, const std::string& content,
                             const boost::json::object& userInfo) {
  notifications::NotificationRequest request;
  request.identifier = localIdentifierFor(userInfo);
  // A peer's name and text: plain, one banner's worth.
  request.content.title = notifications::shownTitle(title);
  request.content.body = notifications::shownBody(content);
  request.content.userInfo = userInfo;
  request.content.defaultSound = true;
  request.timeInterval = 0.25;
  request.repeats = false;
  notifications::UserNotificationCenter::current().addNotificationRequest(std::move(request));
}
