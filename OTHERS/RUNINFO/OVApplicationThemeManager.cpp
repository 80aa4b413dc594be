#include "RUNINFO/OVApplicationThemeManager.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Views/TabBar.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSelectIndexKey = "kThemeRiseFallDefaultIndex";
constexpr const char* kIncreaseKey = "increasePriceColor";
constexpr const char* kDecreaseKey = "decreasePriceColor";

using Manager = OVApplicationThemeManager;

struct NumberField {
  const char* name;
  double Manager::*member;
};
struct ColorField {
  const char* name;
  ui::Color Manager::*member;
};

constexpr NumberField kNumberFields[] = {{"xPadding", &Manager::xPadding}, {"separatorHeight", &Manager::separatorHeight}};

constexpr ColorField kColorFields[] = {
    {"mainColor", &Manager::mainColor},
    {"greenColor", &Manager::greenColor},
    {"blueColor", &Manager::blueColor},
    {"redColor", &Manager::redColor},
    {"blackColor", &Manager::blackColor},
    {"darkColor", &Manager::darkColor},
    {"goldenColor", &Manager::goldenColor},
    {"backgroundColor", &Manager::backgroundColor},
    {"backgroundColor_new", &Manager::backgroundColor_new},
    {"darkBackgroundColor", &Manager::darkBackgroundColor},
    {"disableColor", &Manager::disableColor},
    {"themeTextColor", &Manager::themeTextColor},
    {"titleColor", &Manager::titleColor},
    {"titleColor_new", &Manager::titleColor_new},
    {"subTitleColor", &Manager::subTitleColor},
    {"subTitleColor_new", &Manager::subTitleColor_new},
    {"subTitleColor_new_lighter", &Manager::subTitleColor_new_lighter},
    {"contentTextColor", &Manager::contentTextColor},
    {"navigationBackgroundColor", &Manager::navigationBackgroundColor},
    {"navigationBackgroundColor_gray", &Manager::navigationBackgroundColor_gray},
    {"navigationTitleColor", &Manager::navigationTitleColor},
    {"tabbarBackgroundColor", &Manager::tabbarBackgroundColor},
    {"tabbarTitleColor", &Manager::tabbarTitleColor},
    {"tabbarTitleSelectColor", &Manager::tabbarTitleSelectColor},
    {"errorTipColor", &Manager::errorTipColor},
    {"increasePriceColor", &Manager::increasePriceColor},
    {"decreasePriceColor", &Manager::decreasePriceColor},
    {"zeroPriceColor", &Manager::zeroPriceColor},
    {"separatorColor", &Manager::separatorColor},
    {"separatorColor_new", &Manager::separatorColor_new},
    {"btn_normal_backgroundColor", &Manager::btn_normal_backgroundColor},
    {"btn_select_backgroundColor", &Manager::btn_select_backgroundColor},
    {"btn_normal_titleColor", &Manager::btn_normal_titleColor},
    {"btn_select_titleColor", &Manager::btn_select_titleColor},
};

OVDefaultBarAppearance& barAppearance() {
  static OVDefaultBarAppearance appearance;
  return appearance;
}

}  // namespace

// Creation ---

OVApplicationThemeManager& OVApplicationThemeManager::sharedManager() {
  static const std::unique_ptr<OVApplicationThemeManager> manager = themeManagerWithStoredChoice();
  return *manager;
}

std::unique_ptr<OVApplicationThemeManager> OVApplicationThemeManager::themeManagerFormConfingSetting() {
  std::unique_ptr<OVApplicationThemeManager> manager(new OVApplicationThemeManager);
  manager->applyConfig(OVApplicationConfigSetting::themeConfig());
  return manager;
}

std::unique_ptr<OVApplicationThemeManager> OVApplicationThemeManager::themeManagerWithStoredChoice() {
  auto manager = themeManagerFormConfingSetting();
  // A negative stored number is no scheme, like any index past the list.
  const std::int64_t stored = foundation::UserDefaults::standardUserDefaults().integerForKey(kSelectIndexKey);
  manager->selectIndex = stored < 0 ? UINT64_MAX : static_cast<uint64_t>(stored);
  manager->updateDefaultThemeRiseFallColor();
  return manager;
}

void OVApplicationThemeManager::applyConfig(const OVThemeConfig& config) {
  for (const auto& [key, value] : config) {
    if (const double* number = std::get_if<double>(&value)) {
      for (const auto& field : kNumberFields)
        if (key == field.name) this->*field.member = *number;
    } else if (const ui::Color* color = std::get_if<ui::Color>(&value)) {
      for (const auto& field : kColorFields)
        if (key == field.name) this->*field.member = *color;
    }
  }
  const ui::Color darkestGround = darkestLightGround();
  mainTextColor = ui::darkenedToContrast(mainColor, darkestGround, ui::kTextContrast);
  // The table's text greys are drawn on those grounds too: each keeps its hue, darkened where it is too faint to read.
  for (ui::Color* grey : {&subTitleColor, &subTitleColor_new, &subTitleColor_new_lighter}) {
    *grey = ui::darkenedToContrast(*grey, darkestGround, ui::kTextContrast);
  }
  updatePriceTextColors();
}

ui::Color OVApplicationThemeManager::darkestLightGround() const {
  ui::Color darkest = backgroundColor;
  for (const ui::Color& ground : {backgroundColor_new, darkBackgroundColor, navigationBackgroundColor_gray}) {
    if (ui::relativeLuminance(ground) < ui::relativeLuminance(darkest)) darkest = ground;
  }
  return darkest;
}

void OVApplicationThemeManager::updatePriceTextColors() {
  const ui::Color ground = darkestLightGround();
  increasePriceTextColor = ui::darkenedToContrast(increasePriceColor, ground, ui::kTextContrast);
  decreasePriceTextColor = ui::darkenedToContrast(decreasePriceColor, ground, ui::kTextContrast);
}

ui::Color OVApplicationThemeManager::mainTextColorOn(const ui::Color& ground) const {
  return ui::darkenedToContrast(mainTextColor, ground, ui::kTextContrast);
}

ui::Color OVApplicationThemeManager::textToneOn(const ui::Color& color, const ui::Color& ground) {
  // A translucent tint lies on a card or page: taken over the theme's darkest light ground, the tone reads on any.
  return ui::darkenedToContrast(color, ui::compositeOver(ground, sharedManager().darkestLightGround()), ui::kTextContrast);
}

ui::Color OVApplicationThemeManager::textToneOnLightGrounds(const ui::Color& color) {
  return ui::darkenedToContrast(color, sharedManager().darkestLightGround(), ui::kTextContrast);
}

// Bars ---

void OVApplicationThemeManager::applyDefaultTheme() {
  const auto& theme = sharedManager();
  OVDefaultBarAppearance& look = barAppearance();
  look.navigationBar.backgroundColor = theme.navigationBackgroundColor;
  look.navigationBar.tintColor = theme.navigationTitleColor;
  look.navigationBar.barTintColor = theme.navigationBackgroundColor;
  look.navigationBar.shadowImage = mx_imageWithPureColor(ui::Color::clear(), {0, 0});
  look.navigationBar.translucent = false;
  look.navigationBar.standardBackgroundColor = theme.navigationBackgroundColor;
  look.navigationBar.standardBackgroundImage = mx_imageWithPureColor(theme.navigationBackgroundColor);
  look.navigationBar.standardShadowImage = mx_imageWithPureColor(theme.navigationBackgroundColor);
  look.barButtonItem = {16, theme.navigationTitleColor};
  look.tabBarItem = {theme.tabbarTitleColor, theme.tabbarTitleSelectColor};
  look.tabBar.barTintColor = theme.tabbarBackgroundColor;
  look.tabBar.shadowImage = mx_imageWithPureColor(colorWithHexStringOrClear("E9EAEC"));
  look.tabBar.backgroundImage = mx_imageWithPureColor(theme.tabbarBackgroundColor);
  look.tabBar.translucent = true;
  look.applied = true;
}

const OVDefaultBarAppearance& OVApplicationThemeManager::defaultBarAppearance() { return barAppearance(); }

void OVApplicationThemeManager::applyDefaultBarAppearance(ui::NavigationBar& bar) {
  const OVDefaultBarAppearance& look = barAppearance();
  if (!look.applied) return;
  const auto& nav = look.navigationBar;
  bar.setBackgroundColor(nav.backgroundColor);
  bar.setTintColor(nav.tintColor);
  bar.setBarTintColor(nav.barTintColor);
  bar.setShadowImage(nav.shadowImage);
  bar.setTranslucent(nav.translucent);
  ui::NavigationBarAppearance standard;
  standard.backgroundColor = nav.standardBackgroundColor;
  standard.backgroundImage = nav.standardBackgroundImage;
  standard.shadowImage = nav.standardShadowImage;
  bar.setStandardAppearance(standard);
  bar.setScrollEdgeAppearance(standard);
}

void OVApplicationThemeManager::applyDefaultBarAppearance(ui::TabBar& bar) {
  const OVDefaultBarAppearance& look = barAppearance();
  if (!look.applied) return;
  bar.setBarTintColor(look.tabBar.barTintColor);
  bar.setShadowImage(look.tabBar.shadowImage);
  bar.setBackgroundImage(look.tabBar.backgroundImage);
  bar.setTranslucent(look.tabBar.translucent);
  bar.setTintColor(look.tabBarItem.selectedTitleColor);
  bar.setUnselectedItemTintColor(look.tabBarItem.titleColor);
}

// Rise and fall schemes ---

const std::vector<OVRiseFallScheme>& OVApplicationThemeManager::riseFallArray() {
  if (riseFallArray_.empty()) {
    const ui::Color green = colorWithHexStringOrClear("00B15F");
    const ui::Color red = colorWithHexStringOrClear("F9453F");
    const ui::Color blue = colorWithHexStringOrClear("4479FC");
    riseFallArray_ = {
        {{kIncreaseKey, green}, {kDecreaseKey, red}},
        {{kIncreaseKey, red}, {kDecreaseKey, green}},
        {{kIncreaseKey, blue}, {kDecreaseKey, red}},
        {{kIncreaseKey, red}, {kDecreaseKey, blue}},
    };
  }
  return riseFallArray_;
}

void OVApplicationThemeManager::updateDefaultThemeRiseFallColor() {
  const auto& schemes = riseFallArray();
  if (selectIndex >= schemes.size()) return;
  const OVRiseFallScheme& scheme = schemes[selectIndex];
  if (auto it = scheme.find(kIncreaseKey); it != scheme.end()) increasePriceColor = it->second;
  if (auto it = scheme.find(kDecreaseKey); it != scheme.end()) decreasePriceColor = it->second;
  updatePriceTextColors();
}

void OVApplicationThemeManager::updateAndSaveRiseFallSelectIndex(uint64_t index) {
  if (index == selectIndex) return;
  selectIndex = index;
  updateDefaultThemeRiseFallColor();
  foundation::UserDefaults::standardUserDefaults().setInteger(static_cast<std::int64_t>(index), kSelectIndexKey);
}

// Side colours ---

ui::Color OVApplicationThemeManager::systemAskColor() const { return OVMarketsUtil::colorForSide(0); }
ui::Color OVApplicationThemeManager::systemBidColor() const { return OVMarketsUtil::colorForSide(1); }

ui::Color OVApplicationThemeManager::fillUnderWhiteText(const ui::Color& fill) {
  // Quote rows ask on every tick, and the fills are a handful of side colours: the tones
  // found last are kept (searching for one takes dozens of luminance steps).
  struct Tone {
    ui::Color fill, tone;
  };
  static thread_local std::vector<Tone> found;
  for (const Tone& t : found)
    if (t.fill == fill) return t.tone;
  if (found.size() >= 16) found.erase(found.begin());
  found.push_back({fill, ui::darkenedToContrast(fill, ui::Color::whiteColor(), ui::kTextContrast)});
  return found.back().tone;
}
