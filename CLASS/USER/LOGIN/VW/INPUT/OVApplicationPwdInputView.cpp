#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Image.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVApplicationPwdInputView::onInitView() {
  OVApplicationNomalInputView::onInitView();
  auto& field = textField();
  field->setPlaceholder(OVLocalizedString("Login_Pwd_PlaceHolder"));
  field->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter);

  visibleButton_ = std::make_shared<ui::Button>();
  visibleButton_->setImage(ui::Image::named("zud_icon_unvisable"), ui::ControlStateNormal);
  visibleButton_->setImage(ui::Image::named("zud_icon_visable"), ui::ControlStateSelected);
  visibleButton_->setAccessibilityLabel(OVLocalizedString("Pwd_Visible_Toggle"));
  visibleButton_->setFrame({0, 0, 30, 25});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*visibleButton_, ui::ControlEventTouchUpInside, [weak](ui::Button& button) {
    if (auto self = weak.lock()) self->p_onChangePwdVisable(button);
  });
  field->setRightView(visibleButton_, ui::TextFieldViewMode::Always);
  field->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  field->setSecureTextEntry(true);
  nameLabel()->setText(OVLocalizedString("Input_Pwd_Title"));
}

void OVApplicationPwdInputView::p_onChangePwdVisable(ui::Button& button) {
  button.setSelected(!button.isSelected());
  textField()->setSecureTextEntry(!button.isSelected());
}
