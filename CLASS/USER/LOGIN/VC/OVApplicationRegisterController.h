#pragma once
// Stand-in for the registration screen until registration lands: a placeholder page under the
// class's own name, the target of "/app/login/register" (the log-in screen looks for it in the
// stack). Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVApplicationRegisterController : public OVPlaceholderController {
 public:
  OVApplicationRegisterController() : OVPlaceholderController("Register") {}
};
