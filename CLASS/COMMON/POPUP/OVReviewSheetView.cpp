#include "COMMON/POPUP/OVReviewSheetView.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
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
  auto weak = foundation::weakSelf(this);
  const double width = p_addSheetCard();
  titleLabel = p_addSheetTitle(titleText());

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

  p_pinCard(width);
  p_pinSheetTitle(*titleLabel);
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
  p_fitAndRoundTop(width);
}
