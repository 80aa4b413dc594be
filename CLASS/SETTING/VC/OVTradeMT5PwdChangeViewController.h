#pragma once
// Changing the live MT5 account's password: the current one, the new one twice, checked on the
// device and sent for the live account only. The passwords live only in the three fields and the
// one request. The target of "/app/mt5/setpwd" (behind the log-in and live-account gates). Main
// thread only.

#include "SETTING/VC/OVPwdChangeScreen.h"

#include <string_view>

class OVResponse;

class OVTradeMT5PwdChangeViewController : public OVPwdChangeScreen {
 public:
  OVTradeMT5PwdChangeViewController() : OVPwdChangeScreen("MT5_Pwd_Edit_Title", "MT5_Pwd_Edit_RuleTip") {}

  // 8 to 16 UTF-16 units holding at least two of: a decimal digit (any script), a lower-case and
  // an upper-case ASCII letter, and printable ASCII punctuation other than the backslash.
  static bool p_checkIsVaildPwdFormat(std::string_view password);

  void p_onNextAction() override;

 protected:
  Row rowAt(int64_t row) const override;

 private:
  void p_handleChangeResponse(const OVResponse& response);
};
