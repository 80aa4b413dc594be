#pragma once
// The origins a web view may reach: every load at the top and in any frame, every redirect and
// every request of its pages (pictures, fetches, sockets, beacons) goes only to these. An empty
// list object (the default) allows everything, as a web view without one did; text of no network
// (about:, data:, blob:) is always allowed, since it reaches no host. A socket goes where its
// page's scheme would ("ws" with "http", "wss" with "https"). Engines enforce it below the page's
// scripts and log what they refuse (the origin only: an address may carry a token). A value;
// main thread.

#include "WebKit/WebKitTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webkit {

class OriginAllowList {
 public:
  OriginAllowList() = default;  // allows everything
  explicit OriginAllowList(std::vector<SecurityOrigin> origins) : origins_(std::move(origins)) {}

  bool restricts() const { return origins_.has_value(); }
  const std::vector<SecurityOrigin>& origins() const;
  bool allows(std::string_view url) const;
  // An address the application may hand to the system rather than load (a phone number, a mail
  // address, a store or payment app): the web view's delegate still hears of it.
  static bool isHandOff(std::string_view url);
  // Writes the refusal to the log: `what` is "page", "frame", "redirect" or "request".
  static void logRefused(std::string_view what, std::string_view url);

 private:
  std::optional<std::vector<SecurityOrigin>> origins_;
};

}  // namespace webkit
