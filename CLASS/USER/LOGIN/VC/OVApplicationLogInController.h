#pragma once
// The log-in screen: calling code and number, password, log-in, links to registration, the
// forgotten password and help. A successful log-in hands the token to the session and closes
// the screen (from [..., A, registration, log-in] it returns to A). `deallocBlock` runs once when
// the screen object is destroyed, whatever the outcome. The target of "/app/login"; pushed,
// without the navigation bar. Main thread only.

#include "USER/LOGIN/VC/OVSignInFormController.h"

#include <functional>
#include <memory>

class OVApplicationPwdInputView;
class OVResponse;

class OVApplicationLogInController : public OVSignInFormController {
 public:
  OVApplicationLogInController() = default;
  ~OVApplicationLogInController() override;

  // Runs once when the screen is destroyed.
  std::function<void()> deallocBlock;
  // Runs with every answer to the log-in request, after the screen has handled it (a script
  // that logs in through the screen reports a refusal's code from it).
  std::function<void(const OVResponse&)> loginAnswerBlock;

  // Parts (made on first read, kept for the screen's life; the phone, help, back and invitation
  // rows are the form's) ---
  const std::shared_ptr<OVApplicationPwdInputView>& pwdInputView();
  const std::shared_ptr<ui::Button>& loginButton();
  const std::shared_ptr<ui::Button>& forgetPwdButton();
  const std::shared_ptr<ui::Button>& registerButton();

  // Actions ---
  // Enables the log-in button; whether both fields hold text.
  bool p_checkInputValid() override;
  void p_onLoginAction();
  void p_gotoRegister();
  void p_OnForgetPassword();
  bool textFieldShouldReturn(ui::TextField& field) override;

 private:
  void p_setupViews() override;
  void p_handleLoginResponse(const OVResponse& response);
  // The server's message as a toast under the form's buttons.
  void p_showMessage(const std::string& text);
  // Pops this screen, or this one and the registration screen under it.
  void p_close();

  std::shared_ptr<OVApplicationPwdInputView> pwdInputView_;
  std::shared_ptr<ui::Button> loginButton_, forgetPwdButton_, registerButton_;
};
