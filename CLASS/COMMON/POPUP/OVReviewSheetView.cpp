#include "COMMON/POPUP/OVReviewSheetView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
using A = ui::LayoutAttribute;
}

void OVReviewSheetView::setupViews() {
  OVBasePopup::setupViews();

  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  const double width = shorterScreenSide() * widthAdaptePercent();
  setBackgroundColor(theme.backgroundColor);
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  addSubview(container);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(titleText());
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  titleLabel->setNumberOfLines(0);
  container->addSubview(titleLabel);

  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setText(contentText());
  contentLabel->setFont(ui::Font::systemFont(13));
  contentLabel->setTextColor(theme.subTitleColor_new);
  contentLabel->setTextAlignment(ui::TextAlignment::Left);
  contentLabel->setNumberOfLines(0);
  container->addSubview(contentLabel);

  confirmButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.themeTextColor,
                                         ui::Font::systemFont(16, ui::FontWeight::Medium), [weak](ui::Button&) {
                                           if (auto s = weak.lock()) s->ov_dismissPopup();
                                         });
  confirmButton->setBackgroundColor(theme.mainColor);
  confirmButton->setCornerRadius(4);
  confirmButton->setClipsToBounds(true);
  container->addSubview(confirmButton);

  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.edges().equalTo(self);
    m.width().equalTo(width);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(20);
    m.right().equalTo(container).offset(-20);
    m.top().equalTo(container).offset(30);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().width().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(15);
  });
  ui::makeConstraints(*confirmButton, [&](ui::ConstraintMaker& m) {
    m.left().right().width().equalTo(titleLabel);
    m.height().equalTo(42);
    m.top().equalTo(ui::anchor(contentLabel, A::Bottom)).offset(20);
    m.bottom().equalTo(container).offset(-QDLDeviceInfo::safeAreaBottomAdapter(20));
  });
  setFrame({frame().origin, {width, ui::fittingHeight(*this, width).value_or(0)}});
  layoutIfNeeded();
  // The mask needs the laid-out bounds: round the top corners on the next turn.
  dispatch::main().async([weak] {
    if (auto s = weak.lock()) mx_addRoundedCorners(*s, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
  });
}
