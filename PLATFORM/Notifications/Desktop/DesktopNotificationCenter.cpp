#include "Notifications/Desktop/DesktopNotificationCenter.h"

#include "Foundation/Log.h"
#include "Notifications/NotificationText.h"

#include <libnotify/notify.h>

#include <memory>
#include <string>

namespace notifications {

namespace {

// What a click on a shown notification needs: the centre (if still there) and what was shown.
struct Shown {
  DesktopNotificationCenter* centre;
  std::weak_ptr<bool> alive;
  Notification notification;
};

// Whether the service reads the body as markup (its links and pictures included).
bool serviceReadsMarkup() {
  GList* caps = notify_get_server_caps();
  bool markup = false;
  for (GList* at = caps; at; at = at->next)
    if (std::string_view(static_cast<const char*>(at->data)) == "body-markup") markup = true;
  g_list_free_full(caps, g_free);
  return markup;
}

}  // namespace

std::string DesktopNotificationCenter::bodyFor(std::string_view text, bool serviceReadsMarkup) {
  const std::string body = shownBody(text);
  return serviceReadsMarkup ? markupEscaped(body) : body;
}

DesktopNotificationCenter::DesktopNotificationCenter() {
  service_ = notify_is_initted() || notify_init("vuvuz");
  if (!service_) foundation::log::warn("no desktop notification service: notifications will not show");
  setAuthorizationAnswer(service_);
}

DesktopNotificationCenter::~DesktopNotificationCenter() = default;

void DesktopNotificationCenter::show(size_t deliveryIndex) {
  if (!service_ || deliveryIndex >= deliveries().size()) return;
  const Notification& notification = deliveries()[deliveryIndex].notification;
  const auto& content = notification.request.content;
  // The summary is plain text on every service; the body is escaped where the service reads markup.
  const std::string title = shownTitle(content.title);
  const std::string body = bodyFor(content.body, serviceReadsMarkup());
  NotifyNotification* shown = notify_notification_new(title.c_str(), body.c_str(), nullptr);
  auto* data = new Shown{this, alive(), notification};
  notify_notification_add_action(
      shown, "default", "Open",
      [](NotifyNotification*, char*, gpointer user) {
        auto* s = static_cast<Shown*>(user);
        if (s->alive.expired()) return;
        auto delegate = s->centre->delegate();
        if (!delegate) return;
        delegate->didReceiveNotificationResponse(*s->centre, NotificationResponse{s->notification}, [] {});
      },
      data, [](gpointer user) { delete static_cast<Shown*>(user); });
  g_signal_connect(shown, "closed", G_CALLBACK(+[](NotifyNotification* n, gpointer) { g_object_unref(n); }), nullptr);
  GError* error = nullptr;
  if (!notify_notification_show(shown, &error)) {
    foundation::log::warn("the desktop did not show a notification: {}", error ? error->message : "no reason given");
    if (error) g_error_free(error);
    g_object_unref(shown);
  }
}

}  // namespace notifications
