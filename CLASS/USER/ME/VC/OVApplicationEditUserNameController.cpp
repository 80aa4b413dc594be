#include "USER/ME/VC/OVApplicationEditUserNameController.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Label.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
using A = ui::LayoutAttribute;
constexpr size_t kMaxUnits = 24;
constexpr size_t kMinUnits = 2;
}  // namespace

std::optional<std::string> OVApplicationEditUserNameController::refusalOf(const std::string& name) const {
  if (name.empty() || name == userName) return std::string();
  const size_t units = ui::utf16Length(name);
  if (units < kMinUnits || units > kMaxUnits) return std::string("UserName_Edit_Length_Limit");
  if (containSpecialCharacters(name) || containEmoji(name)) return std::string("UserName_Edit_Special_Characters_Tip");
  return std::nullopt;
}

void OVApplicationEditUserNameController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  onInitView();
  nameTextField->setText(userName);
  nameTextField->beginEditing();
}

void OVApplicationEditUserNameController::onInitView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  auto title = std::make_shared<ui::Label>();
  title->setText(OVLocalizedString("UserName_Edit_Title"));
  title->setFont(ui::Font::boldSystemFont(20));
  title->setTextColor(theme.titleColor);
  title->setTextAlignment(ui::TextAlignment::Center);
  auto hint = std::make_shared<ui::Label>();
  hint->setText(OVLocalizedString("UserName_Edit_RuleTip"));
  hint->setFont(ui::Font::boldSystemFont(10));
  hint->setTextColor(theme.subTitleColor);
  hint->setTextAlignment(ui::TextAlignment::Center);
  hint->setNumberOfLines(0);

  nameTextField = std::make_shared<ui::TextField>();
  nameTextField->setTextAlignment(ui::TextAlignment::Center);
  nameTextField->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  nameTextField->setTextColor(theme.titleColor);
  nameTextField->setPlaceholder(OVLocalizedString("UserName_Edit_PlaceHolder"));
  nameTextField->setPlaceholderColor(theme.subTitleColor);
  nameTextField->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  nameTextField->setReturnKeyType(ui::ReturnKeyType::Done);
  nameTextField->setAccessibilityIdentifier("nickname");
  nameTextField->setDelegate(std::static_pointer_cast<OVApplicationEditUserNameController>(shared_from_this()));
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor);
  warningLabel = std::make_shared<ui::Label>();
  warningLabel->setFont(ui::Font::systemFont(10));
  warningLabel->setTextColor(theme.redColor);
  warningLabel->setTextAlignment(ui::TextAlignment::Center);
  warningLabel->setHidden(true);

  checkButton = std::make_shared<TransitionButton>();
  checkButton->setTitle(OVLocalizedString("Btn_Save"), ui::ControlStateNormal);
  checkButton->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  checkButton->titleLabel()->setFont(ui::Font::boldSystemFont(16));
  checkButton->setBackgroundColor(theme.mainColor);
  checkButton->setCornerRadius(18);
  checkButton->setAccessibilityIdentifier("save");
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*checkButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onCheckAction();
  });

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{title, hint, nameTextField, line, warningLabel, checkButton})
    root->addSubview(v);
  ui::makeConstraints(*title, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(15);
    m.left().equalTo(24);
    m.right().equalTo(-24);
  });
  ui::makeConstraints(*hint, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(title);
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(5);
  });
  ui::makeConstraints(*nameTextField, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(title);
    m.top().equalTo(ui::anchor(hint, A::Bottom)).offset(40);
    m.height().equalTo(50);
  });
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(nameTextField);
    m.top().equalTo(ui::anchor(nameTextField, A::Bottom));
    m.height().equalTo(1);
  });
  ui::makeConstraints(*warningLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(ui::anchor(nameTextField, A::CenterX)).offset(-11.5);
    m.bottom().equalTo(ui::anchor(line, A::Top));
    m.height().equalTo(18);
  });
  ui::makeConstraints(*checkButton, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(nameTextField);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(80));
  });
}

void OVApplicationEditUserNameController::p_onCheckAction() {
  const std::string name = nameTextField->text();
  if (auto refusal = refusalOf(name)) {
    ui::shake(*nameTextField);
    if (!refusal->empty()) {
      warningLabel->setText(OVLocalizedString(*refusal));
      warningLabel->setHidden(false);
    }
    return;
  }
  checkButton->startBtnAnimation();
  auto self = std::static_pointer_cast<OVApplicationEditUserNameController>(shared_from_this());
  OVCustomerNetService::updateUserInfoWithLocal(
      std::nullopt, name, std::nullopt, std::nullopt, [self, name](const OVResponse& response) {
        if (response.responseCode == 200) {
          auto& session = OVCustomerManager::sharedManager();
          auto changed = std::make_shared<OVCustomerModel>(session.user() ? *session.user() : OVCustomerModel{});
          changed->nickname = name;
          session.updateUserInfo(changed);
          self->checkButton->stopSuccessActionAnimationWithCompletion([self, response] {
            if (auto* navigation = self->navigationController()) navigation->popViewController(true);
            if (self->saveAnswerBlock) self->saveAnswerBlock(response);
          });
          OVApplicationAnalytics::ov_logEvent("editUserName", std::nullopt);
          return;
        }
        self->checkButton->stopFailedActionAnimationWithCompletion([self, response] {
          ov_showHUDMessage(self->view(), response.responseMessage);
          if (self->saveAnswerBlock) self->saveAnswerBlock(response);
        });
      });
}

bool OVApplicationEditUserNameController::textFieldShouldReturn(ui::TextField&) {
  p_onCheckAction();
  return true;
}

bool OVApplicationEditUserNameController::shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range,
                                                                        const std::string& text) {
  std::string after = field.text();
  ui::replaceUtf16Range(after, range, text);
  return ui::utf16Length(after) <= kMaxUnits;
}
