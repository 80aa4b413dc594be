#include "USER/REDPACKAGE/VW/OVRedpackageTipAlertView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

namespace {

constexpr double kMargin = 20;
constexpr double kCloseSide = 25;
constexpr double kCloseInset = 10;

}  // namespace

std::shared_ptr<OVRedpackageTipAlertView> OVRedpackageTipAlertView::viewWithTitle(
    const std::string& title, const ui::AttributedString& contentAttributeText) {
  using A = ui::LayoutAttribute;
  auto popup = create<OVRedpackageTipAlertView>();
  const double width = popup->frame().width();  // the base sized it from widthAdaptePercent
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(popup.get());
  popup->setBackgroundColor(ui::Color::whiteColor());
  popup->setCornerRadius(8);
  popup->setClipsToBounds(true);
  popup->titleLabel = labelWithText(title, ui::Font::systemFont(16, ui::FontWeight::Medium), theme.titleColor,
                                    ui::TextAlignment::Center);
  popup->titleLabel->setNumberOfLines(0);
  popup->contentLabel = std::make_shared<ui::Label>();
  popup->contentLabel->setNumberOfLines(0);
  popup->contentLabel->setAttributedText(contentAttributeText);
  popup->closeButton = std::make_shared<ui::Button>();
  popup->closeButton->setImage(ui::Image::named("icon_close"));
  popup->closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*popup->closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{popup->titleLabel, popup->contentLabel, popup->closeButton})
    popup->addSubview(v);
  ui::makeConstraints(*popup->closeButton, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(popup).offset(kCloseInset);
    m.right().equalTo(popup).offset(-kCloseInset);
    m.width().height().equalTo(kCloseSide);
  });
  // The title keeps clear of the close icon on both sides, so it stays centred on the card.
  ui::makeConstraints(*popup->titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(popup).offset(kMargin);
    m.left().equalTo(popup).offset(kCloseInset + kCloseSide + 5);
    m.right().equalTo(popup).offset(-(kCloseInset + kCloseSide + 5));
  });
  ui::makeConstraints(*popup->contentLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(popup->titleLabel, A::Bottom)).offset(15);
    m.left().equalTo(popup).offset(kMargin);
    m.right().equalTo(popup).offset(-kMargin);
    m.bottom().equalTo(popup).offset(-kMargin);
  });
  popup->setFrame({{0, 0}, {width, ui::fittingHeight(*popup, width).value_or(0)}});
  return popup;
}
