#pragma once
// The second step of resetting a forgotten password: the new password twice, sent with the phone
// and code of step 1 (held in memory only). Success returns to the log-in screen below, or to the
// stack's root; it does not log in. A refused or expired code offers the way back to step 1 for a
// new one. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationPwdInputView;
class OVResponse;

namespace ui {
class Button;
}

class OVApplicationSetNewPwdController : public OVApplicationBaseViewController {
 public:
  OVApplicationSetNewPwdController(std::string phone, std::string code)
      : phone_(std::move(phone)), code_(std::move(code)) {}
  static std::shared_ptr<OVApplicationSetNewPwdController> initWithPhone(const std::string& phone,
                                                                         const std::string& code) {
    return std::make_shared<OVApplicationSetNewPwdController>(phone, code);
  }

  // Runs with every answer to the reset, after the screen has handled it.
  std::function<void(const OVResponse&)> resetAnswerBlock;

  const std::shared_ptr<OVApplicationPwdInputView>& pwdInputView();
  const std::shared_ptr<OVApplicationPwdInputView>& confirmPwdInputView();
  const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }
  const std::string& phone() const { return phone_; }
  const std::string& code() const { return code_; }

  bool zud_navigationShadowImageHidden() const override { return false; }
  void viewDidLoad() override;

  void buildBodyViews();
  void textFieldDidTextValueChanged();
  void p_onSaveAction();

 private:
  void p_handleResetResponse(const OVResponse& response);
  std::shared_ptr<OVApplicationPwdInputView> makeRow(const char* placeholderKey);

  std::shared_ptr<OVApplicationPwdInputView> pwdInputView_, confirmPwdInputView_;
  std::shared_ptr<ui::Button> saveButton_;
  std::string phone_, code_;
};
