#pragma once
// Test support: binds route patterns to a closure that writes down every route text opened on
// them, in a registry emptied before and after. Main thread only.

#include "Foundation/URLPatternRegistry.h"

#include <string>
#include <vector>

namespace testsupport {

class RouteRecorder {
 public:
  explicit RouteRecorder(const std::vector<std::string>& patterns) {
    auto& registry = foundation::URLPatternRegistry::shared();
    registry.removeAllForTesting();
    for (const auto& pattern : patterns)
      registry.registerURLPattern(
          pattern, [this](const foundation::URLPatternRegistry::Request& r) { opened.push_back(r.url); });
  }
  ~RouteRecorder() { foundation::URLPatternRegistry::shared().removeAllForTesting(); }
  RouteRecorder(const RouteRecorder&) = delete;
  RouteRecorder& operator=(const RouteRecorder&) = delete;

  std::vector<std::string> opened;
};

}  // namespace testsupport
