#pragma once
// Which web pages may talk to the application through the script bridge, and with which
// messages. A page is the broker's own when the frame that sent a message is the main frame and
// its origin is that of the setting webDomain or of one of the further broker origins
// ($VUVUZ_BROKER_WEB_HOSTS), over https (plain http only for a loopback host, as for base URLs).
// Foreign pages may send only presentation messages (closing the browser is not one); payment
// pages ($VUVUZ_PAYMENT_WEB_HOSTS) may also report a deposit. Read anew on every question; main thread.

#include "WebKit/WebKitTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OVBrowerOriginPolicy {
 public:
  OVBrowerOriginPolicy() = delete;

  // The broker's own origins: webDomain's, then the configured ones, in order.
  static std::vector<webkit::SecurityOrigin> brokerOrigins();
  static std::vector<webkit::SecurityOrigin> paymentOrigins();

  // Where a browser page may load and send requests at all: the broker's own origins, the payment
  // pages', and that of the page the browser was opened on (`openedURL`, when it is a web page).
  static std::vector<webkit::SecurityOrigin> reachableOrigins(const std::optional<std::string>& openedURL);

  // An origin of the broker's own pages (any frame).
  static bool isBrokerOrigin(const webkit::SecurityOrigin& origin);
  // A message from this frame may carry or receive session data.
  static bool isBrokerFrame(const webkit::FrameInfo& frame);
  // Whether a message of `name` from `frame` is acted upon at all.
  static bool allowsMessage(std::string_view name, const webkit::FrameInfo& frame);
  // Whether a link from outside the application's own screens (a route, a notification, a page)
  // may be loaded: a web page over https, or plain http on a loopback host. Never a file, a script,
  // inline data or any other scheme.
  static bool isLoadableFromLink(std::string_view url);
  // Messages any page may send: toasts, loading indicators, theme and name queries.
  static bool isPresentationMessage(std::string_view name);

  // "https://host[:port]" or a bare host (taken as https), comma-separated; bad entries skipped.
  static std::vector<webkit::SecurityOrigin> originsFromList(std::string_view list);
};
