#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputGenderCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuthInputGenderCell);

using A = ui::LayoutAttribute;

void OVApplicationWithdrawAuthInputGenderCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(ui::Color::whiteColor());
  setBackgroundColor(ui::Color::whiteColor());
  genderLabel = std::make_shared<ui::Label>();
  genderLabel->setText(OVLocalizedString("WithDraw_Auth_Other_Gender"));
  genderLabel->setFont(ui::Font::systemFont(12));
  genderLabel->setTextColor(theme.titleColor);
  genderLabel->setTextAlignment(ui::TextAlignment::Left);
  contentView()->addSubview(genderLabel);
  ui::makeConstraints(*genderLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(theme.xPadding);
    m.top().equalTo(14);
    m.height().equalTo(17);
  });
  auto female = femalButton();
  auto male = mealButton();
  ui::makeConstraints(*female, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-theme.xPadding);
    m.centerY().equalTo(ui::anchor(genderLabel, A::CenterY));
    m.height().equalTo(20);
    m.width().greaterThanOrEqualTo(30);
  });
  ui::makeConstraints(*male, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(female, A::Left)).offset(-20);
    m.centerY().equalTo(ui::anchor(female, A::CenterY));
    m.height().equalTo(ui::anchor(female, A::Height));
    m.width().greaterThanOrEqualTo(30);
  });
}

std::shared_ptr<ui::Button> OVApplicationWithdrawAuthInputGenderCell::makeButton(const std::string& key) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setTitle(OVLocalizedString(key), ui::ControlStateNormal);
  button->titleLabel()->setFont(ui::Font::systemFont(10));
  button->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  button->setContentEdgeInsets({0, 5, 0, 5});
  button->setCornerRadius(10);
  button->setClipsToBounds(true);
  button->setBackgroundImage(mx_imageWithPureColor(theme.mainColor.withAlpha(0.4)), ui::ControlStateNormal);
  button->setBackgroundImage(mx_imageWithPureColor(theme.mainColor), ui::ControlStateSelected);
  button->setAccessibilityLabel(key);
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<ui::Button> weakButton = button;
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak, weakButton](ui::Button&) {
    auto self = weak.lock();
    auto tapped = weakButton.lock();
    if (self && tapped) self->p_onGenderButtonAction(tapped);
  });
  contentView()->addSubview(button);
  return button;
}

const std::shared_ptr<ui::Button>& OVApplicationWithdrawAuthInputGenderCell::femalButton() {
  if (!femalButton_) femalButton_ = makeButton("WithDraw_Auth_Other_Gender_Femal");
  return femalButton_;
}

const std::shared_ptr<ui::Button>& OVApplicationWithdrawAuthInputGenderCell::mealButton() {
  if (!mealButton_) mealButton_ = makeButton("WithDraw_Auth_Other_Gender_Meal");
  return mealButton_;
}

void OVApplicationWithdrawAuthInputGenderCell::setGender(const std::string& value) {
  gender = value;
  if (value == "MALE") {
    p_onGenderButtonAction(mealButton());
  } else if (value == "FEMALE") {
    p_onGenderButtonAction(femalButton());
  } else {
    mealButton()->setSelected(false);
    femalButton()->setSelected(false);
  }
}

void OVApplicationWithdrawAuthInputGenderCell::p_onGenderButtonAction(const std::shared_ptr<ui::Button>& sender) {
  const bool male = sender == mealButton();
  mealButton()->setSelected(male);
  femalButton()->setSelected(!male);
  genderLabel->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  if (genderChangedBlock) genderChangedBlock(male ? "MALE" : "FEMALE");
}

void OVApplicationWithdrawAuthInputGenderCell::shakeAndShowRedTitle() {
  genderLabel->setTextColor(OVApplicationThemeManager::sharedManager().errorTipColor);
  ui::shake(*contentView());
}
