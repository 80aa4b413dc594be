#pragma once
// The notification centre of the desktop host: scheduling, the foreground question and the
// records are the headless centre's; what the system would show as a banner goes to the
// desktop's notification service (libnotify), and clicking it opens the notification in the
// application. Without a notification service the permission is refused and nothing shows.
// Main thread only; needs the GLib main loop running.

#include "Notifications/HeadlessNotificationCenter.h"

#include <string>
#include <string_view>

namespace notifications {

class DesktopNotificationCenter : public HeadlessNotificationCenter {
 public:
  DesktopNotificationCenter();
  ~DesktopNotificationCenter() override;

  // Whether the desktop's notification service answered.
  bool hasService() const { return service_; }
  // The body the service is sent for `text`: one banner's worth of plain text, escaped for a
  // service that reads markup.
  static std::string bodyFor(std::string_view text, bool serviceReadsMarkup);

 protected:
  void show(size_t deliveryIndex) override;

 private:
  bool service_ = false;
};

}  // namespace notifications
