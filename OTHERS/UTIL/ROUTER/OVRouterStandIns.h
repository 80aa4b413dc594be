#pragma once
// Stand-ins for the handlers and screens that the route table names and whose features are not
// built yet: they show a placeholder page under the route's name. Each feature
// replaces its own entry in OVRouterClassList.cpp. Main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <string>

// A handler that pushes a placeholder page named `name` on the current screen.
class OVPlaceholderRouterHandler : public OVRouterOpenInterceptor {
 public:
  explicit OVPlaceholderRouterHandler(std::string name) : name_(std::move(name)) {}
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;

 private:
  std::string name_;
};
