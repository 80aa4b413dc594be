#pragma once
// Test support: the back end's base address (VUVUZ_FRONT_DOMAIN) for one scope, read afresh by the
// run-time settings at both ends; the earlier value comes back afterwards. Main thread.

#include "RUNINFO/OVApplicationRunInfo.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class ScopedFrontDomain {
 public:
  explicit ScopedFrontDomain(const std::string& base) {
    if (const char* old = std::getenv("VUVUZ_FRONT_DOMAIN")) previous_ = old;
    ::setenv("VUVUZ_FRONT_DOMAIN", base.c_str(), 1);
    OVApplicationRunInfo::sharedManager().reset();
  }
  ~ScopedFrontDomain() {
    if (previous_) ::setenv("VUVUZ_FRONT_DOMAIN", previous_->c_str(), 1);
    else ::unsetenv("VUVUZ_FRONT_DOMAIN");
    OVApplicationRunInfo::sharedManager().reset();
  }
  ScopedFrontDomain(const ScopedFrontDomain&) = delete;
  ScopedFrontDomain& operator=(const ScopedFrontDomain&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace testsupport
