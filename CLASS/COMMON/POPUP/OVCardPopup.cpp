#include "COMMON/POPUP/OVCardPopup.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Style.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVCardPopup::p_addCard(bool filled, double cornerRadius) {
  container = std::make_shared<ui::View>();
  if (filled) container->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  if (cornerRadius > 0) setCorner(*container, cornerRadius);
  addSubview(container);
}

void OVCardPopup::p_pinCard(double width) {
  auto self = shared_from_this();
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.edges().equalTo(self);
    m.width().equalTo(width);
  });
}

void OVCardPopup::p_pinTopPicture(ui::View& picture, double height) {
  ui::makeConstraints(picture, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(container);
    m.height().equalTo(height);
  });
}

std::shared_ptr<ui::Button> OVCardPopup::p_closeCross(const std::string& imageName, const std::string& accessibilityLabel) {
  auto cross = std::make_shared<ui::Button>();
  cross->setImage(ui::Image::named(imageName));
  cross->setAccessibilityLabel(accessibilityLabel.empty() ? OVLocalizedString("Btn_Close") : accessibilityLabel);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*cross, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });
  return cross;
}

void OVCardPopup::p_pinCloseCrossTopRight(ui::View& cross) {
  ui::makeConstraints(cross, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{24, 24});
    m.top().equalTo(container).offset(10);
    m.right().equalTo(container).offset(-10);
  });
}

void OVCardPopup::p_fitToCard(double width) {
  setFrame({frame().origin, {width, ui::fittingHeight(*this, width).value_or(0)}});
}

std::shared_ptr<ui::Button> OVCardPopup::p_depositButton() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto button = ov_buttonInitWithTitle(OVLocalizedString("Capital_Deposit"), theme.themeTextColor,
                                       ui::Font::systemFont(16, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                         if (auto s = weak.lock()) s->p_onDepositAction();
                                       });
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(22);
  button->setClipsToBounds(true);
  return button;
}

void OVCardPopup::p_onDepositAction() {
  ov_dismissPopup([] { OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"), nullptr); });
}

ui::AttributedString OVCardPopup::p_sentenceWithAmount(const std::string& key, const std::string& amount,
                                                       const ui::Font& font) {
  std::string sentence = OVLocalizedString(key);
  const auto placeholder = sentence.find("%@");
  if (placeholder == std::string::npos) return toAttrMWith(sentence, std::nullopt);
  sentence.replace(placeholder, 2, amount);
  ui::AttributedString text = toAttrMWith(sentence, std::nullopt);
  ui::TextAttributes highlight;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  highlight.foregroundColor = OVApplicationThemeManager::textToneOn(ui::Color::hexOr("0BB8E0", theme.mainColor), theme.backgroundColor);
  highlight.underline = ui::UnderlineStyle::Single;
  highlight.underlineColor = highlight.foregroundColor;
  highlight.font = font;
  changeWithText(text, amount, highlight);
  return text;
}
