#pragma once
// The log-in screen: calling code and number, password, log-in, links to registration, the
// forgotten password and help. A successful log-in hands the token to the session and closes
// the screen (from [..., A, registration, log-in] it returns to A). `deallocBlock` runs once when
// the screen object is destroyed, whatever the outcome. The target of "/app/login"; pushed,
// without the navigation bar. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

#include <functional>
#include <memory>

class OVApplicationPhoneInputView;
class OVApplicationPwdInputView;
class OVApplicationInvitationCodeView;
class OVResponse;

namespace ui {
class Button;
class ScrollView;
}  // namespace ui

class OVApplicationLogInController : public OVApplicationBaseViewController,
                                     public OVApplicationNormalInpoutViewDelegate {
 public:
  OVApplicationLogInController() = default;
  ~OVApplicationLogInController() override;

  // Runs once when the screen is destroyed.
  std::function<void()> deallocBlock;
  // Runs with every answer to the log-in request, after the screen has handled it (a script
  // that logs in through the screen reports a refusal's code from it).
  std::function<void(const OVResponse&)> loginAnswerBlock;

  // Parts (made on first read, kept for the screen's life) ---
  const std::shared_ptr<OVApplicationPhoneInputView>& phoneInputView();
  const std::shared_ptr<OVApplicationPwdInputView>& pwdInputView();
  const std::shared_ptr<ui::Button>& loginButton();
  const std::shared_ptr<ui::Button>& forgetPwdButton();
  const std::shared_ptr<ui::Button>& registerButton();
  const std::shared_ptr<ui::Button>& needHelpButton();
  const std::shared_ptr<ui::Button>& backButton();
  const std::shared_ptr<OVApplicationInvitationCodeView>& invitationView();
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }

  bool zud_navigationBarHidden() const override { return true; }
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Actions ---
  // Enables the log-in button; whether both fields hold text.
  bool p_checkInputValid();
  void p_onLoginAction();
  void p_gotoRegister();
  void p_OnForgetPassword();
  bool textFieldShouldReturn(ui::TextField& field) override;

 private:
  void p_setupViews();
  void p_handleLoginResponse(const OVResponse& response);
  // The server's message as a toast under the form's buttons.
  void p_showMessage(const std::string& text);
  // Pops this screen, or this one and the registration screen under it.
  void p_close();

  std::shared_ptr<OVApplicationPhoneInputView> phoneInputView_;
  std::shared_ptr<OVApplicationPwdInputView> pwdInputView_;
  std::shared_ptr<ui::Button> loginButton_, forgetPwdButton_, registerButton_, needHelpButton_, backButton_;
  std::shared_ptr<OVApplicationInvitationCodeView> invitationView_;
  std::shared_ptr<ui::ScrollView> scrollView_;
};
