#include "FOLLOW/VW/OVMasterWatchButtons.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OVMasterWatchButtons ov_makeMasterWatchButtons(std::function<void()> watch, std::function<void()> unwatch) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Font font = ui::Font::systemFont(11, ui::FontWeight::Medium);
  OVMasterWatchButtons pair;
  pair.watchB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Genius_Info_FocusOn"), theme.themeTextColor,
                                                   font, [watch](ui::Button&) { watch(); });
  pair.watchB->setImage(mx_imageTintedWithColor(ui::Image::named("icon_add_white"), theme.themeTextColor));
  pair.watchB->setBackgroundImage(mx_imageWithPureColor(theme.mainColor));
  const ui::Color watchedGround = ui::Color::hexOr("F2F2F2", theme.backgroundColor_new);
  pair.watchedB = ov_buttonInitWithTitle<ui::Button>(
      OVLocalizedString("Genius_Info_Focused"), ui::darkenedToContrast(theme.subTitleColor, watchedGround, ui::kTextContrast),
      font, [unwatch](ui::Button&) { unwatch(); });
  pair.watchedB->setBackgroundColor(watchedGround);
  for (const auto& button : {pair.watchB, pair.watchedB}) {
    button->setCornerRadius(9.5);
    button->setClipsToBounds(true);
    if (auto title = button->titleLabel()) title->setAdjustsFontSizeToFitWidth(true);
  }
  return pair;
}

void ov_arrangeMasterWatchButton(ui::Button& watchB) {
  watchB.setFrame({{0, 0}, {58, 19}});
  watchB.layoutIfNeeded();
  mx_horizontalCenterImageAndTitle(watchB, 4);
}
