#include "USER/ME/VC/OVApplicationEmailEditController.h"

#include "ACCOUNT/VC/OVTradeActiveRealNameFillViewController.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEmailEmailSuccessController.h"
#include "USER/ME/VC/OVApplicationEmailFormParts.h"
#include "USER/ME/VC/OVCustomerInfoViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"

#include "UIKit/Text/TextUnits.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVApplicationEmailEditController> OVApplicationEmailEditController::initWithLocation(
    int64_t location, std::optional<std::string> code) {
  auto screen = std::make_shared<OVApplicationEmailEditController>();
  screen->location_ = location;
  screen->oldCode_ = std::move(code);
  return screen;
}

std::string OVApplicationEmailEditController::headViewTitle() const {
  switch (location_) {
    case 0:
    case 2:
      return "Email_Add_Title";
    case 1:
      return "Email_Edit_Title";
    case 3:
      return "Market_Analysize_Subscribe_Bind_Mail";
    default:
      return "";
  }
}

const ui::ViewPtr& OVApplicationEmailEditController::headView() {
  if (!headView_) {
    const std::string key = headViewTitle();
    headView_ = OVEmailFormHead(view()->bounds().width(), key.empty() ? "" : OVLocalizedString(key), std::nullopt, 40);
  }
  return headView_;
}

const std::shared_ptr<OVApplicationNomalInputView>& OVApplicationEmailEditController::emailInputView() {
  if (!emailInputView_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    emailInputView_ = OVApplicationNomalInputView::create();
    emailInputView_->nameLabel()->setText(OVLocalizedString("Input_Email_Title"));
    auto& field = emailInputView_->textField();
    field->setPlaceholder(OVLocalizedString("Email_Edit_NewEmailPlaceHolder"));
    field->setPlaceholderColor(theme.subTitleColor);
    field->setFont(field->font());
    field->setKeyboardType(ui::KeyboardType::EmailAddress);
    field->setAccessibilityIdentifier("e-mail address");
    auto weak = foundation::weakSelf(this);
    emailInputView_->valueChangedBlock = [weak](const std::string& text) {
      if (auto self = weak.lock()) self->codeInputView()->updateDest(text, false);
    };
  }
  return emailInputView_;
}

const std::shared_ptr<OVApplicationSMSCodeInputView>& OVApplicationEmailEditController::codeInputView() {
  if (!codeInputView_) {
    codeInputView_ = OVApplicationSMSCodeInputView::createWithType({}, false);
    codeInputView_->textField()->setPlaceholder(OVLocalizedString("Email_Edit_VerifyCodePlaceHolder"));
    codeInputView_->textField()->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
    codeInputView_->textField()->setAccessibilityIdentifier("e-mail code");
    codeInputView_->setDestInputView(emailInputView());
    codeInputView_->updateDest(std::string(), false);
  }
  return codeInputView_;
}

const std::shared_ptr<TransitionButton>& OVApplicationEmailEditController::nextButton() {
  if (!nextButton_) {
    nextButton_ = OVEmailFormButton(OVLocalizedString(location_ == 3 ? "Market_Analysize_Subscribe_Bind_Mail" : "Btn_Next"));
    nextButton_->setAccessibilityIdentifier("next");
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*nextButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onNextAction();
    });
  }
  return nextButton_;
}

const std::shared_ptr<ui::Button>& OVApplicationEmailEditController::needHelpButton() {
  if (!needHelpButton_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    auto weak = foundation::weakSelf(this);
    needHelpButton_ = ov_buttonInitWithTitle(OVLocalizedString("Register_Code_Btn_Help"), theme.titleColor,
                                             ui::Font::systemFont(14), [weak](ui::Button&) {
                                               if (auto self = weak.lock()) self->p_onNeedHelpAction();
                                             });
    needHelpButton_->setTitleColor(ui::Color::white(0.75), ui::ControlStateSelected);
    needHelpButton_->setImage(ui::Image::named("icon_needHelp"));
  }
  return needHelpButton_;
}

void OVApplicationEmailEditController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto table = tableView();
  OVEmailFormTable(*table);
  table->setTableHeaderView(headView());
  auto root = view();
  auto& next = nextButton();
  root->addSubview(next);
  ui::makeConstraints(*next, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.right().equalTo(-24);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(40));
  });
  auto& help = needHelpButton();
  root->addSubview(help);
  ui::makeConstraints(*help, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.bottom().equalTo(ui::anchor(next, A::Top)).offset(-10);
  });
  table->reloadData();
}

ui::TableViewCellPtr OVApplicationEmailEditController::cellForRowAtIndexPath(ui::TableView&,
                                                                             const ui::IndexPath& indexPath) {
  const int row = indexPath.row == 0 ? 0 : 1;
  if (!cells_[row])
    cells_[row] = OVEmailFormCell(row == 0 ? emailInputView()
                                           : std::static_pointer_cast<OVApplicationNomalInputView>(codeInputView()));
  return cells_[row];
}

void OVApplicationEmailEditController::p_onNextAction() {
  const std::string address = emailInputView()->textField()->text();
  const std::string code = codeInputView()->textField()->text();
  if (address.find('@') == std::string::npos) {
    emailInputView()->showWarnMessage(OVLocalizedString("Email_Msg_Invalid"));
    return;
  }
  if (ui::utf16Length(code) < 3) {
    codeInputView()->showWarnMessage(OVLocalizedString("Login_Msg_CodeLength_Min"));
    return;
  }
  nextButton()->startBtnAnimation();
  std::optional<std::string> old;
  if (oldCode_ && !oldCode_->empty()) old = oldCode_;
  auto self = std::static_pointer_cast<OVApplicationEmailEditController>(shared_from_this());
  OVCustomerNetService::updateEmail(address, code, old, std::nullopt, [self](const OVResponse& response) {
    auto tell = [self, response] {
      if (self->saveAnswerBlock) self->saveAnswerBlock(response);
    };
    if (response.responseCode == 200) {
      self->nextButton()->stopSuccessActionAnimationWithCompletion([self, tell] {
        self->p_afterSaved();
        tell();
      });
      return;
    }
    const bool codeRefused = response.responseCode == 630 || response.responseCode == 632;
    if (codeRefused) self->codeInputView()->showRedErrorLineAndShake();
    auto show = [self, tell, message = response.responseMessage] {
      ov_showHUDMessage(self->view(), message);
      tell();
    };
    if (codeRefused) self->nextButton()->stopSuccessActionAnimationWithCompletion(show);
    else self->nextButton()->stopFailedActionAnimationWithCompletion(show);
  });
}

void OVApplicationEmailEditController::p_afterSaved() {
  OVTradeAccountManager::shardManager().getMTOpenUserInfoOnCompletionBlock([](bool, const std::optional<std::string>&) {});
  OVApplicationAnalytics::ov_logEvent("editUserEmail");
  auto* navigation = navigationController();
  if (!navigation) return;
  auto pushSuccess = [navigation] {
    auto success = std::make_shared<OVApplicationEmailEmailSuccessController>();
    success->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(success, true);
  };
  switch (location_) {
    case 0:
      pushSuccess();
      break;
    case 3:
      OVCustomerManager::updateUserInfoOnCompletionBlock(nullptr);
      pushSuccess();
      break;
    case 1: {
      for (const auto& screen : navigation->viewControllers())
        if (std::dynamic_pointer_cast<OVCustomerInfoViewController>(screen)) {
          navigation->popToViewController(*screen, true);
          return;
        }
      navigation->popToRootViewController(true);
      break;
    }
    case 2: {
      auto form = std::make_shared<OVTradeActiveRealNameFillViewController>();
      form->setHidesBottomBarWhenPushed(true);
      auto stack = navigation->viewControllers();
      std::erase_if(stack, [this](const ui::ViewControllerPtr& s) { return s.get() == this; });
      stack.push_back(form);
      navigation->setViewControllers(stack, true);
      break;
    }
    default:
      break;
  }
}

void OVApplicationEmailEditController::p_onNeedHelpAction() { gotoDefaultCustomServiceController(*this); }
