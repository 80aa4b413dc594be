#include "USER/LOGIN/VC/OVApplicationRegisterController.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "Services/ServiceKits.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/LinkLabel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/ScrollView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VC/OVPasswordRules.h"
#include "USER/LOGIN/VC/OVSessionAnswer.h"
#include "USER/LOGIN/VC/OVSignInFormParts.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/LOGIN/VW/POPUP/OVApplicationQuitRegisterPopup.h"
#include "USER/LOGIN/VW/POPUP/OVApplicationRegisterSuccessPopup.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

#include <algorithm>
#include <cstdio>

namespace {

using A = ui::LayoutAttribute;

// The session part of a successful registration, which holds whether or not the screen is still
// there. False when the answer carries no usable token: then nothing has changed.
bool openRegisteredSession(const OVResponse& response) {
  if (!OVSessionTakeToken(response)) return false;
  const std::string userId = OVSessionUserIdText(response.responseData);
  AttributionKit::setCustomerUserID(userId);
  const boost::json::object method{{"method", "phone"}};
  OVApplicationAnalytics::ov_logEvent("signUp", method);
  OVApplicationAnalytics::ov_logAppEvent("completedRegistration", method);
  char when[64];
  std::snprintf(when, sizeof when, "%.6f", foundation::Clock::current().secondsSince1970());
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setString(when, "kRegisterSuccessTimeKey_" + userId);
  defaults.synchronize();
  return true;
}

// The success popup, once the welcome-bonus summary has been asked again.
void greetAfterRegistration() {
  dispatch::main().after(0.5, [] {
    OVCustomerRewardInfoManager::sharedManager().getBonusWithCompletion(
        [] { OVApplicationRegisterSuccessPopup::popup()->ov_showAlertPopupOn(OVCommon::currentViewController()); });
  });
}

}  // namespace

// Parts ------------------------------------------------------------------------------------------

const std::shared_ptr<OVApplicationSMSCodeInputView>& OVApplicationRegisterController::smsCodeInputView() {
  if (!smsCodeInputView_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    smsCodeInputView_ = OVApplicationSMSCodeInputView::create();
    smsCodeInputView_->setDestInputView(phoneInputView());
    smsCodeInputView_->updateDest(std::string(), true);
    auto& field = smsCodeInputView_->textField();
    field->setPlaceholder(OVLocalizedString("Input_VerifiyCode_Title"));
    field->setPlaceholderColor(theme.subTitleColor_new_lighter);
    field->setKeyboardType(ui::KeyboardType::NumberPad);
    field->setAccessibilityIdentifier("verification code");
    auto weak = foundation::weakSelf(this);
    smsCodeInputView_->valueChangedBlock = [weak](const std::string&) {
      if (auto self = weak.lock()) self->p_checkInputValid();
    };
  }
  return smsCodeInputView_;
}

std::shared_ptr<OVApplicationPwdInputView> OVApplicationRegisterController::makePasswordRow(
    const std::string& placeholderKey) {
  auto row = p_makePasswordField(OVPwdPlaceholder(placeholderKey.c_str()),
                                 OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter);
  row->textLengthLimit = OVMaxPwdLength();
  return row;
}

const std::shared_ptr<OVApplicationPwdInputView>& OVApplicationRegisterController::pwdInputView() {
  if (!pwdInputView_) {
    pwdInputView_ = makePasswordRow("Register_Pwd_PlaceHolder");
    pwdInputView_->textField()->setAccessibilityIdentifier("password");
  }
  return pwdInputView_;
}

const std::shared_ptr<OVApplicationPwdInputView>& OVApplicationRegisterController::pwdConfirmInputView() {
  if (!pwdConfirmInputView_) {
    pwdConfirmInputView_ = makePasswordRow("Pwd_Reset_ConfirmPlaceHoler");
    // Both rows are password rows; a filled form keeps their titles, so the second says it repeats.
    pwdConfirmInputView_->nameLabel()->setText(OVLocalizedString("Pwd_Edit_Confirm_InputTitle"));
    pwdConfirmInputView_->textField()->setAccessibilityIdentifier("confirm password");
  }
  return pwdConfirmInputView_;
}

const std::shared_ptr<ui::Button>& OVApplicationRegisterController::checkButton() {
  if (!checkButton_) {
    auto weak = foundation::weakSelf(this);
    checkButton_ = OVSignInSubmitButton(OVLocalizedString("Register"), "register", [weak] {
      if (auto self = weak.lock()) self->p_onCheckAction();
    });
  }
  return checkButton_;
}

const std::shared_ptr<ui::Button>& OVApplicationRegisterController::loginButton() {
  if (!loginButton_) {
    auto weak = foundation::weakSelf(this);
    loginButton_ = OVSignInSwitchButton(OVLocalizedString("Login"), [weak] {
      if (auto self = weak.lock()) self->p_gotoLoginAction();
    });
  }
  return loginButton_;
}

const std::shared_ptr<ui::LinkLabel>& OVApplicationRegisterController::privceLabel() {
  if (!privceLabel_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    privceLabel_ = std::make_shared<ui::LinkLabel>();
    privceLabel_->setDetectsLinks(false);
    privceLabel_->setFont(ui::Font::systemFont(11));
    privceLabel_->setTextColor(theme.subTitleColor_new);
    privceLabel_->setNumberOfLines(0);
    privceLabel_->setLineBreakMode(ui::LineBreakMode::CharWrap);
    const std::string client = OVLocalizedString("Register_ClientAgreement");
    const std::string risk = OVLocalizedString("Register_RiskDisclosure");
    const std::string privacy = OVLocalizedString("Register_PrivacyPolicy");
    const std::string legal = OVLocalizedString("Register_LegialNotice");
    privceLabel_->setText(OVLocalizedString("Register_AgreementDisclosureTips") + ": " + client + ", " + risk + ", " +
                          privacy + OVLocalizedString("Register_AndOther") + legal);
    ui::TextAttributes link;
    link.foregroundColor = theme.mainTextColor;
    privceLabel_->setLinkAttributes(link);
    privceLabel_->addLinkToFirstOccurrence(OVH5::riskDisclosureUrl(), risk);
    privceLabel_->addLinkToFirstOccurrence(OVH5::privacyAndCookieDisclosureUrl(), privacy);
    privceLabel_->addLinkToFirstOccurrence(OVH5::legalNoticeUrl(), legal);
    privceLabel_->addLinkToFirstOccurrence(OVH5::clientAgreementUrl(), client);
    auto weak = foundation::weakSelf(this);
    privceLabel_->linkTapHandler = [weak](const ui::TextLink& link) {
      if (auto self = weak.lock()) self->p_onLinkTap(link);
    };
  }
  return privceLabel_;
}

// Life cycle -------------------------------------------------------------------------------------

void OVApplicationRegisterController::viewDidLoad() {
  OVSignInFormController::viewDidLoad();
  p_takeBackSwipe();
}

void OVApplicationRegisterController::viewWillDisappear(bool animated) {
  OVApplicationBaseViewController::viewWillDisappear(animated);
  auto* navigation = navigationController();
  // A popup over the screen (the quit popup itself) does not cover it; a pushed screen does.
  if (swipeDelegateCleared_ || !navigation || navigation->topViewController().get() == this) return;
  swipeDelegateCleared_ = true;
  p_giveUpBackSwipe();
}

void OVApplicationRegisterController::p_setupViews() {
  const auto content = p_buildPage(loginButton(), OVLocalizedString("Register") + " " + OVCommon::appName());
  auto& phone = phoneInputView();
  ui::ViewPtr above = phone;
  for (const ui::ViewPtr& row : std::vector<ui::ViewPtr>{smsCodeInputView(), pwdInputView(), pwdConfirmInputView()}) {
    content->addSubview(row);
    ui::makeConstraints(*row, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(ui::anchor(phone, A::Left));
      m.right().equalTo(ui::anchor(phone, A::Right));
      m.height().equalTo(ui::anchor(phone, A::Height));
      m.top().equalTo(ui::anchor(above, A::Bottom));
    });
    above = row;
  }

  auto& invitation = invitationView();
  content->addSubview(invitation);
  const double invitationWidth = invitation->frame().width();
  // Collapsed at first: the button below keeps its distance from the caption.
  ui::makeConstraints(*invitation, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(invitationWidth);
    m.height().equalTo(invitation->normalHeight());
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(above, A::Bottom)).offset(12);
  });

  auto& check = checkButton();
  content->addSubview(check);
  ui::makeConstraints(*check, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(invitation, A::Bottom)).offset(26);
    m.left().equalTo(ui::anchor(phone, A::Left));
    m.right().equalTo(ui::anchor(phone, A::Right));
    m.height().equalTo(42);
  });

  auto& agreement = privceLabel();
  content->addSubview(agreement);
  ui::makeConstraints(*agreement, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(check, A::Left));
    m.right().equalTo(ui::anchor(check, A::Right));
    m.top().equalTo(ui::anchor(check, A::Bottom)).offset(10);
  });

  auto& help = needHelpButton();
  content->addSubview(help);
  const ui::Size helpSize = help->frame().size;
  ui::makeConstraints(*help, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(agreement, A::Bottom)).offset(20);
    m.centerX().equalTo(0);
    if (helpSize.width > 0) m.size().equalTo(helpSize);
  });
}

// Leaving ----------------------------------------------------------------------------------------

void OVApplicationRegisterController::p_onBackAction() { navigationShouldPopOnBackButton(); }

bool OVApplicationRegisterController::navigationShouldPopOnBackButton() {
  return !OVApplicationQuitRegisterPopup::shouldShowOn(shared_from_this());
}

void OVApplicationRegisterController::p_showQuitAlert() { OVApplicationQuitRegisterPopup::shouldShowOn(shared_from_this()); }

// Actions ----------------------------------------------------------------------------------------

void OVApplicationRegisterController::p_phoneChanged(const std::string& regionPhone) {
  p_checkInputValid();
  smsCodeInputView()->updateDest(regionPhone, true);
}

bool OVApplicationRegisterController::p_checkInputValid() {
  const bool valid = !phoneInputView()->phone().empty() && !pwdInputView()->textField()->text().empty() &&
                     !pwdConfirmInputView()->textField()->text().empty() &&
                     !smsCodeInputView()->textField()->text().empty();
  checkButton()->setEnabled(valid);
  return valid;
}

void OVApplicationRegisterController::p_onCheckAction() {
  auto& phone = phoneInputView();
  const std::string code = smsCodeInputView()->textField()->text();
  const std::string password = pwdInputView()->textField()->text();
  if (int64_t(phone->phone().size()) < OVPhoneLength()) {
    phone->showWarnMessage(OVLocalizedString("Login_Msg_Phone_InValid"));
    return;
  }
  if (code.empty()) {
    smsCodeInputView()->showWarnMessage(OVLocalizedString("Login_Msg_Code_Null"));
    return;
  }
  if (!OVPwdLengthInBounds(password)) {
    pwdInputView()->showWarnMessage(OVLocalizedString("Login_Msg_PwdLength_Min"));
    return;
  }
  if (!isValidPwd(password)) {
    pwdInputView()->showWarnMessage(OVLocalizedString("Register_Pwd_RuleTips"));
    return;
  }
  if (pwdConfirmInputView()->textField()->text() != password) {
    pwdConfirmInputView()->showWarnMessage(OVLocalizedString("Pwd_Reset_NotSame_Tips"));
    return;
  }
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::registerWithMobile(
      phone->regionPhone(), password, code, invitationView()->code(), std::nullopt, [weak](const OVResponse& response) {
        const bool opened = openRegisteredSession(response);
        if (opened) greetAfterRegistration();
        auto self = weak.lock();
        if (!self) return;
        ov_dismissHUDLoading(self->view());
        if (opened) {
          if (auto* navigation = self->navigationController()) navigation->popToRootViewController(true);
        } else {
          self->p_handleRegisterResponse(response);
        }
        if (self->registerAnswerBlock) self->registerAnswerBlock(response);
      });
}

void OVApplicationRegisterController::p_handleRegisterResponse(const OVResponse& response) {
  if (response.responseCode == 200) {
    // A 200 without a usable token registered nobody on this device: the screen stays.
    ov_showHUDMessage(view(), OVLocalizedString("Net_Error"));
    return;
  }
  if (response.responseCode == 513) phoneInputView()->showRedErrorLineAndShake();
  if (response.responseCode == 630 || response.responseCode == 631) smsCodeInputView()->showRedErrorLineAndShake();
  ov_showHUDMessage(view(), response.responseMessage);
}

void OVApplicationRegisterController::p_gotoLoginAction() {
  p_switchToForm<OVApplicationLogInController>("/app/login");
}

void OVApplicationRegisterController::p_onLinkTap(const ui::TextLink& link) {
  if (link.url.empty()) return;
  auto* navigation = navigationController();
  if (!navigation) return;
  auto browser = OVBrowerController::initWithURL(link.url, "");
  browser->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(browser, true);
}

bool OVApplicationRegisterController::textFieldShouldReturn(ui::TextField& field) {
  if (&field != pwdInputView()->textField().get()) return true;
  if (p_checkInputValid()) field.endEditing();
  p_onCheckAction();
  // Handled here: moving on to the next field would clear the warning just shown.
  return false;
}
