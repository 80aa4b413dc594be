#include "SETTING/VW/OVPwdEditParts.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

ui::ViewPtr OVPwdEditHeadView(const char* titleKey, const char* ruleKey, double width) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto head = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
  head->setBackgroundColor(theme.backgroundColor);
  auto title = std::make_shared<ui::Label>();
  title->setText(OVLocalizedString(titleKey));
  title->setFont(ui::Font::systemFont(20, ui::FontWeight::Medium));
  title->setTextColor(theme.titleColor);
  title->setTextAlignment(ui::TextAlignment::Center);
  title->setNumberOfLines(0);
  auto rule = std::make_shared<ui::Label>();
  rule->setText(OVLocalizedString(ruleKey));
  rule->setFont(ui::Font::systemFont(11));
  rule->setTextColor(theme.subTitleColor);
  rule->setTextAlignment(ui::TextAlignment::Center);
  rule->setNumberOfLines(0);
  head->addSubview(title);
  head->addSubview(rule);
  ui::makeConstraints(*title, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(20);
  });
  ui::makeConstraints(*rule, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(title);
    m.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(5);
    m.bottom().equalTo(-50);
  });
  head->setFrame({0, 0, width, ui::fittingHeight(*head, width).value_or(0)});
  return head;
}

std::shared_ptr<TransitionButton> OVPwdEditSaveButton(std::function<void()> action) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<TransitionButton>();
  button->setTitle(OVLocalizedString("Btn_Save"), ui::ControlStateNormal);
  button->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  button->titleLabel()->setFont(ui::Font::boldSystemFont(16));
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(18);
  button->setClipsToBounds(true);
  button->setAccessibilityIdentifier("save");
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [action = std::move(action)](ui::Button&) {
    if (action) action();
  });
  return button;
}
