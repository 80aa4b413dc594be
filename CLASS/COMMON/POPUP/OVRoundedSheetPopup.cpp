#include "COMMON/POPUP/OVRoundedSheetPopup.h"

#include "CATEGORY/UIView+LSCore.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

double OVRoundedSheetPopup::p_addSheetCard() {
  setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  p_addCard(true);
  return shorterScreenSide() * widthAdaptePercent();
}

std::shared_ptr<ui::Label> OVRoundedSheetPopup::p_addSheetTitle(const std::string& text) {
  auto title = std::make_shared<ui::Label>();
  title->setText(text);
  title->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  title->setTextColor(OVApplicationThemeManager::sharedManager().titleColor_new);
  title->setTextAlignment(ui::TextAlignment::Left);
  title->setNumberOfLines(0);
  container->addSubview(title);
  return title;
}

void OVRoundedSheetPopup::p_pinSheetTitle(ui::View& title) {
  ui::makeConstraints(title, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(20);
    m.right().equalTo(container).offset(-20);
    m.top().equalTo(container).offset(30);
  });
}

void OVRoundedSheetPopup::p_fitAndRoundTop(double width) {
  p_fitToCard(width);
  layoutIfNeeded();
  // The mask needs the laid-out bounds: round the top corners on the next turn.
  auto weak = foundation::weakSelf(this);
  dispatch::main().async([weak] {
    if (auto s = weak.lock()) mx_addRoundedCorners(*s, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
  });
}
