#pragma once
// A registration step after the phone number and password were chosen: where the SMS code went,
// the four-digit code, a resend after a 60-second countdown (counting from the start, since the
// page opens right after a code was sent) and the registration itself. The phone number and the
// password come only in memory from the step before (no route opens this page). A registration
// whose answer carries a token logs in and returns to the stack's root. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVCodeBoxInputView;
class OVResponse;
class TransitionButton;
namespace foundation {
class Timer;
}

class OVApplicationSmsCodeVerifyController : public OVApplicationBaseViewController {
 public:
  OVApplicationSmsCodeVerifyController(std::string phone, std::string pwd)
      : phone_(std::move(phone)), pwd_(std::move(pwd)) {}
  static std::shared_ptr<OVApplicationSmsCodeVerifyController> initPhone(const std::string& phone,
                                                                         const std::string& pwd) {
    return std::make_shared<OVApplicationSmsCodeVerifyController>(phone, pwd);
  }
  ~OVApplicationSmsCodeVerifyController() override;

  std::shared_ptr<ui::Label> infoLabel, phoneLabel;
  std::shared_ptr<OVCodeBoxInputView> unitFiled;
  std::shared_ptr<ui::Button> sendButton, helpButton;
  std::shared_ptr<TransitionButton> submitButton;
  const std::string& phone() const { return phone_; }
  int64_t currentTime() const { return currentTime_; }
  bool isCounting() const { return timer_ != nullptr; }
  // Runs with every answer to the registration, once the page has handled it.
  std::function<void(const OVResponse&)> registerAnswerBlock;

  void viewDidLoad() override;
  void onInitView();
  void p_startTimer();
  void p_handleTimer();
  void p_stopTimer();
  void p_onSendAction();
  void p_onSubmitAction();
  void p_helpAction();

 private:
  // Counting: selected, ignoring touches, the seconds left in the title.
  void showCounting();

  std::string phone_, pwd_;
  std::shared_ptr<foundation::Timer> timer_;
  int64_t currentTime_ = 0;
};
