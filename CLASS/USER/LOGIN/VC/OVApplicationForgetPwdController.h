#pragma once
// Stand-in for the forgotten-password screen until the password flows land: a placeholder page
// under the class's own name, pushed by the log-in screen. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVApplicationForgetPwdController : public OVPlaceholderController {
 public:
  OVApplicationForgetPwdController() : OVPlaceholderController("Forgot password") {}
};
