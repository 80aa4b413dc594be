#pragma once
// Where a page shown in the in-app browser may navigate. A frame inside the page whose origin is
// not the top page's may not navigate the top (a foreign frame must not replace the broker's page);
// a navigation of the top goes only where a link from outside may lead (https, or plain http on
// a loopback host), or to an empty page. Frames inside the page load what the web view allows;
// the web view's allowed origins (OVBrowerOriginPolicy::reachableOrigins) narrow all of it.
// Plain functions; main thread.

#include "WebKit/WebKitTypes.h"

#include <string_view>

class OVBrowerNavigationPolicy {
 public:
  OVBrowerNavigationPolicy() = delete;

  // `topPageURL` is the address the top frame shows now (empty before the first page).
  static bool allows(const webkit::NavigationAction& action, std::string_view topPageURL);
  // A frame inside the page, of another origin than the top page, navigating the top.
  static bool isForeignFrameReplacingTheTop(const webkit::NavigationAction& action, std::string_view topPageURL);
  // The navigation replaces what the top frame shows (a new window included).
  static bool targetsTop(const webkit::NavigationAction& action);
};
