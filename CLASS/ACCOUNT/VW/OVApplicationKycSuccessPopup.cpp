#include "ACCOUNT/VW/OVApplicationKycSuccessPopup.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVApplicationKycSuccessPopup::setupViews() {
  OVBasePopup::setupViews();
  backgoundTapDismissEnable = false;  // only the confirm button closes it
  constexpr double kWidth = 286;
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  p_addCard(true, 13);

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_kyc_success"));
  titleLabel = labelWithText(OVLocalizedString("Kyc_Success_Title"), ui::Font::systemFont(17, ui::FontWeight::Semibold),
                             theme.titleColor_new, ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);
  subtitleLabel = labelWithText(OVLocalizedString("Kyc_Success_Subtitle"), ui::Font::systemFont(14),
                                theme.subTitleColor_new_lighter, ui::TextAlignment::Center);
  subtitleLabel->setNumberOfLines(0);
  button = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.titleColor,
                                  ui::Font::systemFont(15, ui::FontWeight::Semibold));
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(15);
  button->setAccessibilityIdentifier("confirm");
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup([] {});
  });
  const double buttonWidth = button->sizeThatFits({kWidth, 30}).width + 70;

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{imageView, titleLabel, subtitleLabel, button})
    container->addSubview(v);

  p_pinCard(kWidth);
  p_pinTopPicture(*imageView, 159);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(20);
    m.right().equalTo(container).offset(-20);
    m.top().equalTo(ui::anchor(imageView, A::Bottom)).offset(18);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(8);
  });
  ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(30);
    m.width().equalTo(buttonWidth);
    m.top().equalTo(ui::anchor(subtitleLabel, A::Bottom)).offset(18);
    m.centerX().equalTo(container);
    m.bottom().equalTo(container).offset(-20);
  });
  p_fitToCard(kWidth);
}
