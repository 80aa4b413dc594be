#include "LIVE/VW/answer/OVLiveStreamingViewAllButton.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<ui::Button> ov_liveViewAllButton(const std::string& backgroundHex, OVButtonBlock block) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color ground = ui::Color::hexOr(backgroundHex, theme.backgroundColor);
  auto button = ov_buttonInitWithTitle(OVLocalizedString("Living_Answer_View_All"), theme.mainTextColorOn(ground),
                                       ui::Font::systemFont(16, ui::FontWeight::Semibold), std::move(block));
  button->setBackgroundColor(ground);
  button->setBorderColor(theme.mainColor);
  button->setBorderWidth(theme.separatorHeight);
  button->setCornerRadius(4);
  return button;
}
