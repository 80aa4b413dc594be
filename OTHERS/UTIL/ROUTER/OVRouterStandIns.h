#pragma once
// Stand-ins for the guards, handlers and screens that the route table names and whose features
// are not built yet. Guards let the route go on (the log-in guard asks for a session, as the real
// one does); handlers and screens show a placeholder page under the route's name. Each feature
// replaces its own entry in OVRouterClassList.cpp. Main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <string>

// YES with a session; otherwise opens the log-in route and answers NO.
class OVLoginRouterInterceptor : public OVRouterOpenInterceptor {
 public:
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& url,
                                            const OVRouterItem& item) override;
};

// A handler that pushes a placeholder page named `name` on the current screen.
class OVPlaceholderRouterHandler : public OVRouterOpenInterceptor {
 public:
  explicit OVPlaceholderRouterHandler(std::string name) : name_(std::move(name)) {}
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;

 private:
  std::string name_;
};
