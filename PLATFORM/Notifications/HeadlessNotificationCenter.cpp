#include "Notifications/HeadlessNotificationCenter.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Application/Application.h"

#include <algorithm>

namespace notifications {

HeadlessNotificationCenter* HeadlessNotificationCenter::current() {
  return dynamic_cast<HeadlessNotificationCenter*>(&UserNotificationCenter::current());
}

void HeadlessNotificationCenter::requestAuthorization(
    uint32_t options, std::function<void(bool, std::optional<std::string>)> completion) {
  authorizationRequests_.push_back(options);
  answered_ = grant_ ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
  if (!completion) return;
  dispatch::main().async([completion = std::move(completion), granted = grant_] { completion(granted, std::nullopt); });
}

void HeadlessNotificationCenter::addNotificationRequest(NotificationRequest request,
                                                        std::function<void(std::optional<std::string>)> completion) {
  scheduled_.push_back(request);
  std::optional<std::string> error;
  if (request.identifier.empty()) error = "a notification request needs an identifier";
  if (request.repeats && request.timeInterval < 60) error = "a repeating trigger needs at least 60 seconds";
  if (!error) {
    std::erase_if(pending_, [&](const Pending& p) { return p.request.identifier == request.identifier; });
    const uint64_t serial = nextSerial_++;
    const std::string identifier = request.identifier;
    const double delay = std::max(0.0, request.timeInterval);
    pending_.push_back({std::move(request), serial});
    std::weak_ptr<bool> alive = alive_;
    dispatch::main().after(delay, [this, alive, identifier, serial] {
      if (alive.expired()) return;
      auto it = std::find_if(pending_.begin(), pending_.end(),
                             [&](const Pending& p) { return p.request.identifier == identifier && p.serial == serial; });
      if (it == pending_.end()) return;  // replaced or removed meanwhile
      Notification notification{it->request, false};
      pending_.erase(it);
      deliver(std::move(notification));
    });
  }
  if (completion) dispatch::main().async([completion = std::move(completion), error] { completion(error); });
}

void HeadlessNotificationCenter::getNotificationSettingsWithCompletionHandler(
    std::function<void(NotificationSettings)> completion) {
  if (!completion) return;
  NotificationSettings settings;
  settings.authorizationStatus = status_.value_or(answered_.value_or(AuthorizationStatus::NotDetermined));
  // The platform answers on a queue of its own, never the main thread: callers must hop back.
  dispatch::background().async([completion = std::move(completion), settings] { completion(settings); });
}

std::vector<NotificationRequest> HeadlessNotificationCenter::pendingNotificationRequests() const {
  std::vector<NotificationRequest> list;
  for (const auto& p : pending_) list.push_back(p.request);
  return list;
}

void HeadlessNotificationCenter::removePendingNotificationRequests(const std::vector<std::string>& identifiers) {
  std::erase_if(pending_, [&](const Pending& p) {
    return std::find(identifiers.begin(), identifiers.end(), p.request.identifier) != identifiers.end();
  });
}

void HeadlessNotificationCenter::deliverRemoteNotification(const boost::json::object& payload) {
  Notification notification;
  notification.remote = true;
  notification.request.identifier = "remote-" + std::to_string(nextSerial_++);
  notification.request.content = contentOfRemotePayload(payload);
  deliver(std::move(notification));
}

void HeadlessNotificationCenter::deliver(Notification notification) {
  const bool foreground = ui::Application::sharedApplication().applicationState() != ui::ApplicationState::Background;
  const size_t index = deliveries_.size();
  deliveries_.push_back({notification, foreground, std::nullopt});
  if (!foreground) {
    deliveries_[index].presentationOptions =
        PresentationOptionAlert | PresentationOptionBadge | PresentationOptionSound;
    show(index);
    return;
  }
  auto delegate = this->delegate();
  if (!delegate) {
    deliveries_[index].presentationOptions = PresentationOptionNone;
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  auto answered = std::make_shared<bool>(false);
  delegate->willPresentNotification(*this, deliveries_[index].notification,
                                    [this, alive, answered, index](uint32_t options) {
                                      if (alive.expired() || *answered) return;
                                      *answered = true;
                                      if (index >= deliveries_.size()) return;
                                      deliveries_[index].presentationOptions = options;
                                      if (options & PresentationOptionAlert) show(index);
                                    });
}

bool HeadlessNotificationCenter::tapDelivery(size_t index) {
  auto delegate = this->delegate();
  if (index >= deliveries_.size() || !delegate) return false;
  NotificationResponse response{deliveries_[index].notification, NotificationDefaultActionIdentifier};
  delegate->didReceiveNotificationResponse(*this, response, [] {});
  return true;
}

void HeadlessNotificationCenter::clearRecords() {
  authorizationRequests_.clear();
  scheduled_.clear();
  deliveries_.clear();
}

}  // namespace notifications
