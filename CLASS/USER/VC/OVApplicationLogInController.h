#pragma once
// Stand-in for the log-in screen until sign-in lands: a placeholder page that runs its release
// closure when it goes away (logged in or backed out). Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <functional>

class OVApplicationLogInController : public OVPlaceholderController {
 public:
  OVApplicationLogInController() : OVPlaceholderController("Log in") {}
  ~OVApplicationLogInController() override {
    if (releaseBlock) releaseBlock();
  }
  std::function<void()> releaseBlock;
};
