#include "Notifications/UserNotificationCenter.h"

#include "Notifications/HeadlessNotificationCenter.h"
#include "Notifications/NotificationText.h"

namespace notifications {

namespace {

struct Registry {
  UserNotificationCenter::Factory factory;
  std::unique_ptr<UserNotificationCenter> centre;
};

Registry& registry() {
  static Registry r;
  return r;
}

std::string textAt(const boost::json::object& object, const char* key) {
  const auto* value = object.if_contains(key);
  return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

}  // namespace

NotificationContent contentOfRemotePayload(const boost::json::object& payload) {
  NotificationContent content;
  content.userInfo = payload;
  const auto* aps = payload.if_contains("aps");
  if (!aps || !aps->is_object()) return content;
  const auto* alert = aps->get_object().if_contains("alert");
  if (!alert) return content;
  if (alert->is_string()) {
    content.body = shownBody(alert->get_string());
  } else if (alert->is_object()) {
    content.title = shownTitle(textAt(alert->get_object(), "title"));
    content.body = shownBody(textAt(alert->get_object(), "body"));
  }
  return content;
}

UserNotificationCenter& UserNotificationCenter::current() {
  auto& r = registry();
  if (!r.centre) {
    r.centre = r.factory ? r.factory() : nullptr;
    if (!r.centre) r.centre = std::make_unique<HeadlessNotificationCenter>();
  }
  return *r.centre;
}

void UserNotificationCenter::setFactory(Factory factory) {
  auto& r = registry();
  r.factory = std::move(factory);
  r.centre.reset();
}

}  // namespace notifications
