#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "Foundation/WeakSelf.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextUnits.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;
}  // namespace

std::shared_ptr<OVApplicationInvitationCodeView> OVApplicationInvitationCodeView::create() {
  auto view = std::make_shared<OVApplicationInvitationCodeView>();
  view->build();
  return view;
}

void OVApplicationInvitationCodeView::build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({0, 0, OVScreenShortSide(), selectedHeight_});
  auto weak = foundation::weakSelf(this);
  auto toggle = [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_selectAction();
  };

  selectButton_ = std::make_shared<ui::Button>();
  selectButton_->setImage(ui::Image::named("icon_login_invitation_normal"), ui::ControlStateNormal);
  selectButton_->setImage(ui::Image::named("icon_login_invitation_selected"), ui::ControlStateSelected);
  selectButton_->setAccessibilityLabel(OVLocalizedString("Enter_Invitation_Code"));
  ov_addEvent(*selectButton_, ui::ControlEventTouchUpInside, toggle);
  addSubview(selectButton_);

  enterCodeButton_ = std::make_shared<ui::Button>();
  enterCodeButton_->setTitle(OVLocalizedString("Enter_Invitation_Code"));
  enterCodeButton_->setTitleColor(colorWithHexString("000613").value_or(theme.titleColor));
  enterCodeButton_->titleLabel()->setFont(ui::Font::systemFont(14));
  ov_addEvent(*enterCodeButton_, ui::ControlEventTouchUpInside, toggle);
  addSubview(enterCodeButton_);

  bottomContentView_ = std::make_shared<ui::View>();
  bottomContentView_->setBackgroundColor(colorWithHexString("F6F6F6").value_or(theme.backgroundColor_new));
  bottomContentView_->setCornerRadius(2);
  bottomContentView_->setClipsToBounds(true);
  bottomContentView_->setAlpha(0);
  addSubview(bottomContentView_);

  textField_ = std::make_shared<ui::TextField>();
  textField_->setTextColor(theme.titleColor_new);
  textField_->setFont(ui::Font::systemFont(13));
  textField_->setDelegate(foundation::weakSelf(this));
  textField_->setPlaceholder(OVLocalizedString("Please_Enter_Invitation_Code"));
  textField_->setPlaceholderColor(theme.subTitleColor_new_lighter);
  textField_->setClearButtonMode(ui::TextFieldViewMode::Never);
  auto clear = std::make_shared<ui::Button>();
  clear->setImage(ui::Image::named("icon_clear"));
  clear->setFrame({{0, 0}, clear->intrinsicContentSize()});
  ov_addEvent(*clear, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->textField_->clear();
  });
  textField_->setRightView(clear, ui::TextFieldViewMode::WhileEditing);
  bottomContentView_->addSubview(textField_);

  // 6 right of the toggle: with the 24 to the screen's edge, the toggle's reach is a whole touch
  // target's width.
  ui::makeConstraints(*enterCodeButton_, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.height().equalTo(16);
    m.left().equalTo(ui::anchor(selectButton_, A::Right)).offset(6);
  });
  ui::makeConstraints(*selectButton_, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{14, 14});
    m.left().equalTo(24);
    m.centerY().equalTo(ui::anchor(enterCodeButton_, A::CenterY));
  });
  ui::makeConstraints(*bottomContentView_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.right().equalTo(-24);
    m.top().equalTo(ui::anchor(enterCodeButton_, A::Bottom)).offset(12);
    m.height().equalTo(30);
  });
  ui::makeConstraints(*textField_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().equalTo(0);
    m.bottom().equalTo(0);
  });
}

void OVApplicationInvitationCodeView::p_selectAction() {
  selectButton_->setSelected(!selectButton_->isSelected());
  const bool expanded = selectButton_->isSelected();
  // Only this field's own editing ends; an owner's field keeps the keyboard.
  if (textField_->isEditing()) textField_->endEditing();
  ui::updateConstraints(*this, [&](ui::ConstraintMaker& m) { m.height().equalTo(expanded ? selectedHeight_ : normalHeight_); });
  bottomContentView_->setAlpha(expanded ? 1 : 0);
  ui::animate(0.25, 0, ui::AnimationOptionCurveLinear, [this] { layoutIfNeeded(); });
}

bool OVApplicationInvitationCodeView::shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range,
                                                                   const std::string& text) {
  std::string after = field.text();
  ui::replaceUtf16Range(after, range, text);
  return int64_t(ui::utf16Length(after)) <= kCodeLengthLimit;
}
