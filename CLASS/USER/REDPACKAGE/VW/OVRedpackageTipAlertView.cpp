#include "USER/REDPACKAGE/VW/OVRedpackageTipAlertView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

std::shared_ptr<OVRedpackageTipAlertView> OVRedpackageTipAlertView::viewWithTitle(
    const std::string& title, const ui::AttributedString& contentAttributeText) {
  constexpr double kWidth = 300;
  using A = ui::LayoutAttribute;
  auto popup = create<OVRedpackageTipAlertView>();
  auto& theme = OVApplicationThemeManager::sharedManager();
  std::weak_ptr<OVRedpackageTipAlertView> weak = popup;
  popup->setBackgroundColor(ui::Color::whiteColor());
  popup->setCornerRadius(10);
  popup->setClipsToBounds(true);
  popup->titleLabel = labelWithText(title, ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor,
                                    ui::TextAlignment::Center);
  popup->titleLabel->setNumberOfLines(0);
  popup->contentLabel = labelWithText("", ui::Font::systemFont(12), theme.titleColor, ui::TextAlignment::Left);
  popup->contentLabel->setNumberOfLines(0);
  popup->contentLabel->setAttributedText(contentAttributeText);
  auto close = ov_buttonInitWithTitle("×", theme.subTitleColor, ui::Font::systemFont(20), [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });
  close->setAccessibilityLabel("close");
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{popup->titleLabel, popup->contentLabel, close})
    popup->addSubview(v);
  ui::makeConstraints(*close, [&](ui::ConstraintMaker& m) {
    m.top().right().equalTo(popup);
    m.width().height().equalTo(36);
  });
  ui::makeConstraints(*popup->titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(popup).offset(20);
    m.left().equalTo(popup).offset(36);
    m.right().equalTo(popup).offset(-36);
  });
  ui::makeConstraints(*popup->contentLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(popup->titleLabel, A::Bottom)).offset(15);
    m.left().equalTo(popup).offset(20);
    m.right().equalTo(popup).offset(-20);
    m.bottom().equalTo(popup).offset(-20);
  });
  popup->setFrame({{0, 0}, {kWidth, ui::fittingHeight(*popup, kWidth).value_or(0)}});
  return popup;
}
