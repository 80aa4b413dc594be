#include "TOPUP/VW/OVFundsCopyButton.h"

#include "CATEGORY/UIButton+Common.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<ui::Button> ov_fundsCopyButton() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = ov_buttonInitWithTitle(OVLocalizedString("Btn_Copy"), theme.themeTextColor, ui::Font::systemFont(10));
  button->setBackgroundColor(theme.mainColor);
  button->setContentEdgeInsets({0, 5, 0, 5});
  button->setCornerRadius(8);
  button->setClipsToBounds(true);
  return button;
}
