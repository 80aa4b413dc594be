#include "ACCOUNT/VW/OVQuitCardPopup.h"

#include "ACCOUNT/VW/OVQuitCardLayout.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <vector>

namespace {

std::shared_ptr<ui::Label> quitCardLabel(const ui::AttributedString& text) {
  auto label = std::make_shared<ui::Label>();
  label->setNumberOfLines(0);
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setAttributedText(text);
  return label;
}

}  // namespace

void OVQuitCardPopup::p_buildQuitCard(QuitCardContent content) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(13);
  container->setClipsToBounds(true);
  addSubview(container);

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_open_account_flow_bg"));
  imageView->setHidden(!content.showsPicture);

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named(content.closeImage), ui::ControlStateNormal);
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });

  titleLabel = quitCardLabel(content.title);
  subTitleLabel = quitCardLabel(content.bullets);

  continueButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Continue"), theme.themeTextColor,
                                          ui::Font::systemFont(16, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                            if (auto s = weak.lock()) s->ov_dismissPopup();
                                          });
  continueButton->setBackgroundColor(theme.mainColor);
  continueButton->setCornerRadius(4);
  continueButton->setAccessibilityIdentifier("continue");

  giveupButton = ov_buttonInitWithTitle(
      content.giveupTitle, theme.subTitleColor_new, ui::Font::systemFont(14, ui::FontWeight::Semibold),
      [weak, after = std::move(content.afterGiveup)](ui::Button&) {
        if (auto s = weak.lock()) s->ov_dismissPopup(after);
      });
  giveupButton->setAccessibilityIdentifier("give up");

  for (const ui::ViewPtr& v :
       std::vector<ui::ViewPtr>{imageView, closeButton, titleLabel, subTitleLabel, continueButton, giveupButton})
    container->addSubview(v);
}

void OVQuitCardPopup::p_layoutQuitCard() {
  const double giveupWidth = giveupButton->sizeThatFits({kQuitCardWidth, 20}).width;
  ov_layoutQuitCard(
      {shared_from_this(), container, imageView, closeButton, titleLabel, subTitleLabel, continueButton, giveupButton},
      kQuitCardWidth, giveupWidth);
}
