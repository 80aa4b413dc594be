#pragma once
// The registration screen: calling code and number, SMS code, password twice and the optional
// invitation code. A registration whose answer carries a token logs the user in, stores the
// registration time, closes the whole stack and greets with the success popup half a second
// later. Leaving by the back button or a quick right swipe asks first (the quit popup). The
// target of "/app/login/register"; pushed, without the navigation bar. Main thread only.

#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "COMMON/NAVIGATION/OVQuitSwipeScreen.h"
#include "UIKit/UIKitForward.h"
#include "USER/LOGIN/VC/OVSignInFormController.h"

#include <functional>
#include <memory>

class OVApplicationPwdInputView;
class OVApplicationSMSCodeInputView;
class OVResponse;

class OVApplicationRegisterController : public OVQuitSwipeScreen<OVSignInFormController>,
                                        public BackButtonHandlerProtocol {
 public:
  OVApplicationRegisterController() = default;

  // Runs with every answer to the registration request, after the screen has handled it.
  std::function<void(const OVResponse&)> registerAnswerBlock;

  // Parts (made on first read, kept for the screen's life; the phone, help, back and invitation
  // rows are the form's) ---
  const std::shared_ptr<OVApplicationPwdInputView>& pwdInputView();
  const std::shared_ptr<OVApplicationPwdInputView>& pwdConfirmInputView();
  const std::shared_ptr<ui::Button>& checkButton();
  const std::shared_ptr<ui::Button>& loginButton();
  const std::shared_ptr<ui::LinkLabel>& privceLabel();
  const std::shared_ptr<OVApplicationSMSCodeInputView>& smsCodeInputView();

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  // Leaving ---
  // Always no: the quit popup shows instead.
  bool navigationShouldPopOnBackButton() override;
  // The quit popup, for the back swipe.
  void p_showQuitAlert() override;

  // Actions ---
  // Enables the register button; whether the number, the code and both passwords hold text.
  bool p_checkInputValid() override;
  void p_onCheckAction();
  void p_gotoLoginAction();
  void p_onLinkTap(const ui::TextLink& link);
  bool textFieldShouldReturn(ui::TextField& field) override;

 private:
  void p_setupViews() override;
  // The SMS row sends its code to the number now typed.
  void p_phoneChanged(const std::string& regionPhone) override;
  // Asks first (the quit popup).
  void p_onBackAction() override;
  void p_handleRegisterResponse(const OVResponse& response);
  std::shared_ptr<OVApplicationPwdInputView> makePasswordRow(const std::string& placeholderKey);

  std::shared_ptr<OVApplicationPwdInputView> pwdInputView_, pwdConfirmInputView_;
  std::shared_ptr<ui::Button> checkButton_, loginButton_;
  std::shared_ptr<ui::LinkLabel> privceLabel_;
  std::shared_ptr<OVApplicationSMSCodeInputView> smsCodeInputView_;
  // The back swipe asks this screen only until the screen is first covered.
  bool swipeDelegateCleared_ = false;
};
