#pragma once
// Changing the password of the signed-in user: the current password, the new one twice. Success
// ends the session on the device and leaves the stack as [root, a fresh log-in screen]. The target
// of "/app/setpwd" (behind the log-in guard); no route query sets anything. Main thread only.

#include "SETTING/VC/OVPwdChangeScreen.h"

#include <functional>

class OVResponse;

class OVApplicationEditPwdController : public OVPwdChangeScreen {
 public:
  OVApplicationEditPwdController() : OVPwdChangeScreen("Pwd_Edit_Title", "Pwd_Edit_RuleTip") {}

  // Runs with every answer to the change, once the screen has handled it (after the button's
  // animation).
  std::function<void(const OVResponse&)> modifyAnswerBlock;

  void p_onNextAction() override;

 protected:
  Row rowAt(int64_t row) const override;

 private:
  void p_handleModifyResponse(const OVResponse& response);
};
