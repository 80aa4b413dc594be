#include "ACCOUNT/VW/OVTradeActiveAccountFlowEmailView.h"

#include "ACCOUNT/VW/OVFlowStepTitle.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/EMAIL/OVApplicationEmailTipView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"

namespace {
using A = ui::LayoutAttribute;

void styleRow(OVApplicationNomalInputView& row, const std::string& titleKey, const std::string& placeholderKey) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  row.nameLabel()->setText(OVLocalizedString(titleKey));
  row.nameLabel()->setFont(ui::Font::systemFont(12));
  row.nameLabel()->setTextColor(theme.titleColor_new);
  auto& field = row.textField();
  field->setFont(ui::Font::systemFont(16));
  field->setTextColor(theme.titleColor);
  field->setPlaceholder(OVLocalizedString(placeholderKey));
  field->setPlaceholderColor(theme.subTitleColor_new_lighter);
}
}  // namespace

std::shared_ptr<OVTradeActiveAccountFlowEmailView> OVTradeActiveAccountFlowEmailView::create() {
  auto view = std::make_shared<OVTradeActiveAccountFlowEmailView>();
  view->p_setupViews();
  return view;
}

void OVTradeActiveAccountFlowEmailView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);

  titleLabel = ov_addFlowStepTitle(*this, OVLocalizedString("Email_Add_Title"), theme.titleColor);

  emailInputView = OVApplicationNomalInputView::create();
  styleRow(*emailInputView, "Input_Email_Title", "Email_Edit_NewEmailPlaceHolder");
  emailInputView->textField()->setKeyboardType(ui::KeyboardType::EmailAddress);
  emailInputView->textField()->setAccessibilityIdentifier("e-mail address");
  emailInputView->setNameLabelAlwaysShow(true);
  emailInputView->valueChangedBlock = [weak](const std::string& text) {
    if (auto s = weak.lock()) s->p_emailChanged(text);
  };
  addSubview(emailInputView);
  ui::makeConstraints(*emailInputView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(20);
    m.height().equalTo(80);
  });

  codeInputView = OVApplicationSMSCodeInputView::createWithType({}, false, true);
  styleRow(*codeInputView, "Input_VerifiyCode_Title", "Email_Edit_VerifyCodePlaceHolder");
  codeInputView->textField()->setKeyboardType(ui::KeyboardType::NumberPad);
  codeInputView->textField()->setAccessibilityIdentifier("e-mail code");
  codeInputView->setNameLabelAlwaysShow(true);
  codeInputView->setDestInputView(emailInputView);
  codeInputView->updateDest(std::string(), false);
  codeInputView->valueChangedBlock = [weak](const std::string&) {
    if (auto s = weak.lock()) s->p_handleNextButtonStatus();
  };
  codeInputView->setSendCodeSuccessBlock([weak] {
    auto s = weak.lock();
    if (!s) return;
    s->bubbleImageView->setHidden(false);
    s->tipLabel->setHidden(false);
  });
  addSubview(codeInputView);
  ui::makeConstraints(*codeInputView, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(emailInputView);
    m.top().equalTo(ui::anchor(emailInputView, A::Bottom)).offset(20);
    m.height().equalTo(80);
  });

  bubbleImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_email_bubble"));
  bubbleImageView->setHidden(true);
  addSubview(bubbleImageView);

  const std::string tip = OVLocalizedString("Open_Add_Email_Tip");
  tipLabel = OVEdgeLabel::ov_createEdgeLabelWith({16, 12, 10, 12}, tip, ui::Color::whiteColor(),
                                                 ui::Font::systemFont(11), ui::TextAlignment::Left);
  tipLabel->setNumberOfLines(0);
  tipLabel->setHidden(true);
  if (const auto at = tip.find("Spam"); at != std::string::npos) {
    ui::TextAttributes plain;
    plain.font = tipLabel->font();
    plain.foregroundColor = ui::Color::whiteColor();
    ui::AttributedString text(tip, plain);
    ui::TextAttributes underlined = plain;
    underlined.underline = ui::UnderlineStyle::Single;
    text.setAttributes({at, 4}, underlined);
    tipLabel->setAttributedText(text);
  }
  addSubview(tipLabel);
  ui::makeConstraints(*tipLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(codeInputView, A::Bottom)).offset(8);
    m.left().equalTo(15);
    m.right().equalTo(-15);
  });
  ui::makeConstraints(*bubbleImageView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(tipLabel); });

  nextButton = plainStyle(OVLocalizedString("Btn_Next"));
  nextButton->setEnabled(false);
  nextButton->setAccessibilityIdentifier("next");
  ov_addEvent(*nextButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_nextAction();
  });
  addSubview(nextButton);
  ui::makeConstraints(*nextButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(25);
    m.right().equalTo(-25);
    m.height().equalTo(44);
    m.top().equalTo(ui::anchor(bubbleImageView, A::Bottom)).offset(10);
  });

  emailTipView = OVApplicationEmailTipView::create();
  emailTipView->setHidden(true);
  emailTipView->block = [weak](const std::string& address) {
    if (auto s = weak.lock()) s->p_suggestionChosen(address);
  };
  const ui::Size tipSize = emailTipView->frame().size;
  addSubview(emailTipView);
  ui::makeConstraints(*emailTipView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(emailInputView, A::Left));
    m.size().equalTo(tipSize);
    m.top().equalTo(ui::anchor(emailInputView, A::Bottom)).offset(12);
  });

  serviceButton = questionStyle();
  const ui::Size helpSize = serviceButton->frame().size;
  addSubview(serviceButton);
  ui::makeConstraints(*serviceButton, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(nextButton, A::Bottom)).offset(20);
    if (helpSize.width > 0) m.size().equalTo(helpSize);
  });
}

void OVTradeActiveAccountFlowEmailView::p_emailChanged(const std::string& text) {
  p_handleNextButtonStatus();
  codeInputView->updateDest(text, false);
  emailTipView->setText(text);
}

void OVTradeActiveAccountFlowEmailView::p_suggestionChosen(const std::string& address) {
  emailInputView->textField()->setText(address);
  p_handleNextButtonStatus();
  codeInputView->updateDest(address, false);
}

void OVTradeActiveAccountFlowEmailView::p_handleNextButtonStatus() {
  nextButton->setEnabled(!emailInputView->textField()->text().empty() && !codeInputView->textField()->text().empty());
}

void OVTradeActiveAccountFlowEmailView::p_nextAction() {
  const std::string address = emailInputView->textField()->text();
  const std::string code = codeInputView->textField()->text();
  if (address.find('@') == std::string::npos) {
    emailInputView->showWarnMessage(OVLocalizedString("Email_Msg_Invalid"));
    return;
  }
  if (ui::utf16Length(code) < 3) {
    codeInputView->showWarnMessage(OVLocalizedString("Login_Msg_CodeLength_Min"));
    return;
  }
  if (auto top = OVCommon::currentViewController()) ov_showHUDLoading(top->view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::updateEmail(trim(address), code, std::string(), std::nullopt, [weak](const OVResponse& r) {
    auto top = OVCommon::currentViewController();
    if (top) ov_dismissHUDLoading(top->view());
    auto self = weak.lock();
    if (!self) return;
    if (r.responseCode == 200) {
      OVApplicationAnalytics::ov_logEvent("bindEmailSuccess");
      OVApplicationAnalytics::ov_logEvent("editUserEmail");
      if (self->block) self->block();
      return;
    }
    if (r.responseCode == 630 || r.responseCode == 632) self->codeInputView->showRedErrorLineAndShake();
    if (top) ov_showHUDMessage(top->view(), r.responseMessage);
  });
}
