#pragma once
// What the log-in and registration forms share: the page without a navigation bar (back button,
// link to the other form, title), the phone row under the title that remembers the number, the
// password rows' set-up, the help button and the invitation code row. A form derives from it and
// lays out the rest itself. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/UIKitForward.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

#include <memory>
#include <string>

class OVApplicationPhoneInputView;
class OVApplicationPwdInputView;
class OVApplicationInvitationCodeView;

class OVSignInFormController : public OVApplicationBaseViewController, public OVApplicationNormalInpoutViewDelegate {
 public:
  // Parts (made on first read, kept for the screen's life) ---
  const std::shared_ptr<OVApplicationPhoneInputView>& phoneInputView();
  const std::shared_ptr<ui::Button>& needHelpButton();
  const std::shared_ptr<ui::Button>& backButton();
  const std::shared_ptr<OVApplicationInvitationCodeView>& invitationView();
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }

  bool zud_navigationBarHidden() const override { return true; }
  // Lays the form out, fills in the remembered number and sets the submit button's state.
  void viewDidLoad() override;
  // Fills in the number remembered since (another form may have changed it).
  void viewWillAppear(bool animated) override;

  // Enables the submit button; whether every field it needs holds text.
  virtual bool p_checkInputValid() = 0;

 protected:
  virtual void p_setupViews() = 0;
  // After a new number is remembered; the submit button follows the fields.
  virtual void p_phoneChanged(const std::string& regionPhone);
  // The back button; the plain form just leaves.
  virtual void p_onBackAction();

  // A password row returning "Done", placeholder `placeholder` in `placeholderColor`, that
  // updates the submit button as it is typed in.
  std::shared_ptr<OVApplicationPwdInputView> p_makePasswordField(const std::string& placeholder,
                                                                 const ui::Color& placeholderColor);
  // The page with `link` at the top right and the title; the phone row under the title. The
  // content view, to lay the other rows in.
  std::shared_ptr<ui::View> p_buildPage(const std::shared_ptr<ui::Button>& link, const std::string& title);
  // Back to the other form `Form` when it is on the stack below, else opens `path` over this one.
  template <class Form>
  void p_switchToForm(const std::string& path);

 private:
  void p_openForm(const std::string& path);
  void p_fillRememberedPhone();

  std::shared_ptr<OVApplicationPhoneInputView> phoneInputView_;
  std::shared_ptr<ui::Button> needHelpButton_, backButton_;
  std::shared_ptr<OVApplicationInvitationCodeView> invitationView_;
  std::shared_ptr<ui::ScrollView> scrollView_;
};

template <class Form>
void OVSignInFormController::p_switchToForm(const std::string& path) {
  if (auto* navigation = navigationController()) {
    for (const auto& screen : navigation->viewControllers())
      if (std::dynamic_pointer_cast<Form>(screen)) {
        navigation->popToViewController(*screen, true);
        return;
      }
  }
  p_openForm(path);
}
