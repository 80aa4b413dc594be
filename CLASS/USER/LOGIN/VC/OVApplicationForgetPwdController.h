#pragma once
// The first step of resetting a forgotten password: the phone number with its calling code and
// the SMS code sent to it. The server checks the code; then the new-password step is pushed with
// the region-phone text and the code. Pushed by the log-in screen. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationPhoneInputView;
class OVApplicationSMSCodeInputView;
class OVResponse;

namespace ui {
class Button;
}

class OVApplicationForgetPwdController : public OVApplicationBaseViewController {
 public:
  OVApplicationForgetPwdController() = default;

  // Runs with every answer to the code check, after the screen has handled it.
  std::function<void(const OVResponse&)> verifyAnswerBlock;

  const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
  const std::string& phoneNumberString() const { return phoneNumberString_; }
  const std::string& smsCodeString() const { return smsCodeString_; }
  const std::shared_ptr<OVApplicationPhoneInputView>& phoneInputView();
  const std::shared_ptr<OVApplicationSMSCodeInputView>& smdCodeInputView();

  bool zud_navigationShadowImageHidden() const override { return false; }
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void buildBodyViews();
  bool p_checkInputValid();
  void p_onNextAction();
  void gotoResetPwdController();

 private:
  std::shared_ptr<ui::Button> nextButton_;
  std::string phoneNumberString_, smsCodeString_;
  std::shared_ptr<OVApplicationPhoneInputView> phoneInputView_;
  std::shared_ptr<OVApplicationSMSCodeInputView> smdCodeInputView_;
};
