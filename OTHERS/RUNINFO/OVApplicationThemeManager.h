#pragma once
// The theme every screen reads its colours, standard margin and separator height from: the
// built-in theme table with the user's rise and fall colour scheme on top, the scheme's index kept
// in the defaults store under "kThemeRiseFallDefaultIndex". One shared instance made on first use
// and kept for the process; main thread only.

#include "RUNINFO/OVThemeConfig.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The trading core's name for the theme's colours, from before the view layer's colour existed.
using OVThemeColor = ui::Color;

// One rise and fall scheme: "increasePriceColor" and "decreasePriceColor".
using OVRiseFallScheme = std::map<std::string, ui::Color>;

// What applyDefaultTheme sets for every bar of the application: the navigation bar (its shared
// look and its standard and scroll-edge appearance), bar button titles, tab bar item titles and
// the tab bar. The screens that make bars apply it (applyDefaultBarAppearance). Main thread only.
struct OVDefaultBarAppearance {
  struct NavigationBar {
    ui::Color backgroundColor, tintColor, barTintColor;
    ui::ImagePtr shadowImage;  // empty image: no bottom line
    bool translucent = false;
    // The standard (and scroll-edge) appearance object.
    ui::Color standardBackgroundColor;
    ui::ImagePtr standardBackgroundImage, standardShadowImage;
  } navigationBar;
  struct BarButtonItem {
    double fontSize = 16;  // system font, normal state
    ui::Color titleColor;
  } barButtonItem;
  struct TabBarItem {
    ui::Color titleColor, selectedTitleColor;
  } tabBarItem;
  struct TabBar {
    ui::Color barTintColor;
    ui::ImagePtr shadowImage, backgroundImage;
    bool translucent = true;
  } tabBar;
  bool applied = false;  // set by applyDefaultTheme
};

class OVApplicationThemeManager {
 public:
  // Creation ---
  static OVApplicationThemeManager& sharedManager();
  // A manager filled from the theme table alone.
  static std::unique_ptr<OVApplicationThemeManager> themeManagerFormConfingSetting();
  // What sharedManager makes: the table, then the stored scheme in force (a restart, in tests).
  static std::unique_ptr<OVApplicationThemeManager> themeManagerWithStoredChoice();
  OVApplicationThemeManager(const OVApplicationThemeManager&) = delete;
  OVApplicationThemeManager& operator=(const OVApplicationThemeManager&) = delete;

  // Bars ---
  // Records the bar look from the shared manager's colours; start-up calls it once.
  static void applyDefaultTheme();
  static const OVDefaultBarAppearance& defaultBarAppearance();
  // Gives a new bar the recorded look; nothing before applyDefaultTheme ran.
  static void applyDefaultBarAppearance(ui::NavigationBar& bar);
  static void applyDefaultBarAppearance(ui::TabBar& bar);

  // Rise and fall schemes ---
  // The four schemes: green/red, red/green, blue/red, red/blue.
  const std::vector<OVRiseFallScheme>& riseFallArray();
  // Copies the chosen scheme's colours into the price colours; an index past the list changes nothing.
  void updateDefaultThemeRiseFallColor();
  // Makes a scheme current and stores the choice; the scheme already in force stores nothing.
  void updateAndSaveRiseFallSelectIndex(uint64_t index);
  uint64_t selectIndex = 0;

  // Metrics ---
  double xPadding = 0;
  double separatorHeight = 0;

  // Colours ---
  ui::Color mainColor, greenColor, blueColor, redColor, blackColor, darkColor, goldenColor;
  ui::Color backgroundColor, backgroundColor_new, darkBackgroundColor, disableColor;
  ui::Color themeTextColor, titleColor, titleColor_new;
  ui::Color subTitleColor, subTitleColor_new, subTitleColor_new_lighter, contentTextColor;
  ui::Color navigationBackgroundColor, navigationBackgroundColor_gray, navigationTitleColor;
  ui::Color tabbarBackgroundColor, tabbarTitleColor, tabbarTitleSelectColor;
  ui::Color errorTipColor;
  ui::Color increasePriceColor, decreasePriceColor, zeroPriceColor;
  ui::Color separatorColor, separatorColor_new;
  ui::Color btn_normal_backgroundColor, btn_select_backgroundColor, btn_normal_titleColor, btn_select_titleColor;
  // Text in the brand colour: mainColor's hue darkened until body text reads on every light ground
  // of the theme. Derived from the table, never read from it; fills, lines and icons keep mainColor.
  ui::Color mainTextColor;
  // mainTextColor, darkened further where `ground` (a tinted strip or card) needs it.
  ui::Color mainTextColorOn(const ui::Color& ground) const;
  // Figures and words in the rise and fall colours: the scheme's hue darkened the same way, kept in
  // step with the scheme in force. Fills, badges' grounds and chart lines keep the price colours.
  ui::Color increasePriceTextColor, decreasePriceTextColor;
  // A text tone of `color` (a price or side colour) that reads on `ground` (a tinted badge or strip).
  static ui::Color textToneOn(const ui::Color& color, const ui::Color& ground);
  // A text tone of `color` that reads on every light ground of the theme, as the price text tones do:
  // for text whose view may sit on a page, a card or a grey strip.
  static ui::Color textToneOnLightGrounds(const ui::Color& color);
  // A fill (a price box, a Buy or Sell button) darkened just as far as a white title on it needs.
  static ui::Color fillUnderWhiteText(const ui::Color& fill);

  // Side colours, derived on every read from the shared theme: buy and ask rise, sell and bid fall.
  ui::Color systemAskColor() const;
  ui::Color systemBidColor() const;
  ui::Color systemBuyColor() const { return systemAskColor(); }
  ui::Color systemSellColor() const { return systemBidColor(); }

 private:
  OVApplicationThemeManager() = default;
  // Takes each entry whose key names a property of the same kind; others are left out.
  void applyConfig(const OVThemeConfig& config);
  // The theme's light ground that text needs most contrast on.
  ui::Color darkestLightGround() const;
  void updatePriceTextColors();

  std::vector<OVRiseFallScheme> riseFallArray_;
};
