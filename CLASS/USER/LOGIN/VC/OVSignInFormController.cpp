#include "USER/LOGIN/VC/OVSignInFormController.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "USER/LOGIN/VC/OVSignInFormParts.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"

// Parts ------------------------------------------------------------------------------------------

const std::shared_ptr<OVApplicationPhoneInputView>& OVSignInFormController::phoneInputView() {
  if (!phoneInputView_) {
    phoneInputView_ = OVApplicationNomalInputView::create<OVApplicationPhoneInputView>();
    phoneInputView_->textField()->setAccessibilityIdentifier("phone number");
    auto weak = foundation::weakSelf(this);
    phoneInputView_->setInputValueChangeBlock(
        [weak](const std::string& regionPhone, const std::string&, const std::string&) {
          OVCustomerManager::sharedManager().setLoginMobile(regionPhone);
          if (auto self = weak.lock()) self->p_phoneChanged(regionPhone);
        });
  }
  return phoneInputView_;
}

const std::shared_ptr<ui::Button>& OVSignInFormController::needHelpButton() {
  if (!needHelpButton_) needHelpButton_ = questionStyle();
  return needHelpButton_;
}

const std::shared_ptr<ui::Button>& OVSignInFormController::backButton() {
  if (!backButton_) {
    backButton_ = OVSignInBackButton();
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*backButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onBackAction();
    });
  }
  return backButton_;
}

const std::shared_ptr<OVApplicationInvitationCodeView>& OVSignInFormController::invitationView() {
  if (!invitationView_) invitationView_ = OVApplicationInvitationCodeView::create();
  return invitationView_;
}

std::shared_ptr<OVApplicationPwdInputView> OVSignInFormController::p_makePasswordField(
    const std::string& placeholder, const ui::Color& placeholderColor) {
  auto row = OVApplicationNomalInputView::create<OVApplicationPwdInputView>();
  auto& field = row->textField();
  field->setPlaceholder(placeholder);
  field->setPlaceholderColor(placeholderColor);
  field->setReturnKeyType(ui::ReturnKeyType::Done);
  row->delegate = foundation::weakSelf(this);
  auto weak = foundation::weakSelf(this);
  row->valueChangedBlock = [weak](const std::string&) {
    if (auto self = weak.lock()) self->p_checkInputValid();
  };
  return row;
}

// Life cycle -------------------------------------------------------------------------------------

void OVSignInFormController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
  p_fillRememberedPhone();
  p_checkInputValid();
}

void OVSignInFormController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  p_fillRememberedPhone();
}

void OVSignInFormController::p_fillRememberedPhone() {
  if (auto* navigation = navigationController())
    phoneInputView()->setWeakNaigationController(
        std::static_pointer_cast<ui::NavigationController>(navigation->shared_from_this()));
  // A copy: setting the row replaces the remembered phone as it goes.
  const std::string remembered = OVCustomerManager::sharedManager().loginMobile();
  if (!remembered.empty()) phoneInputView()->setRegionPhone(remembered);
}

std::shared_ptr<ui::View> OVSignInFormController::p_buildPage(const std::shared_ptr<ui::Button>& link,
                                                              const std::string& title) {
  using A = ui::LayoutAttribute;
  const OVSignInPage page = OVBuildSignInPage(*this, backButton(), link, title);
  scrollView_ = page.scrollView;
  auto& phone = phoneInputView();
  page.content->addSubview(phone);
  ui::makeConstraints(*phone, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(page.title, A::Left));
    m.top().equalTo(ui::anchor(page.title, A::Bottom)).offset(20);
    m.right().equalTo(-24);
  });
  return page.content;
}

// Actions ----------------------------------------------------------------------------------------

void OVSignInFormController::p_phoneChanged(const std::string&) { p_checkInputValid(); }

void OVSignInFormController::p_onBackAction() {
  if (auto* navigation = navigationController()) navigation->popViewController(true);
}

void OVSignInFormController::p_openForm(const std::string& path) {
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", path), shared_from_this());
}
