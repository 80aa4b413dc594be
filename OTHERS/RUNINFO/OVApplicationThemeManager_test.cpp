#include "RUNINFO/OVApplicationThemeManager.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "Foundation/UserDefaults.h"
#include "support/TemporaryDataRoot.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/TabBar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

namespace {

constexpr const char* kIndexKey = "kThemeRiseFallDefaultIndex";

ui::Color hex(const char* text) { return *colorWithHexString(text); }

foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }

class ThemeManager : public ::testing::Test {
 protected:
  testsupport::TemporaryDataRoot root;
};

TEST_F(ThemeManager, StoredSchemeChoosesTheRiseAndFallColours) {
  const struct {
    std::optional<int64_t> stored;
    const char *rise, *fall;
  } cases[] = {
      {std::nullopt, "00B15F", "F9453F"}, {0, "00B15F", "F9453F"}, {1, "F9453F", "00B15F"},
      {2, "4479FC", "F9453F"},            {3, "F9453F", "4479FC"}, {4, "20B26C", "DA3030"},
      {7, "20B26C", "DA3030"},            {-1, "20B26C", "DA3030"},  // past the list: the table's own
  };
  for (const auto& c : cases) {
    if (c.stored) {
      defaults().setInteger(*c.stored, kIndexKey);
    } else {
      defaults().removeObjectForKey(kIndexKey);
    }
    auto theme = OVApplicationThemeManager::themeManagerWithStoredChoice();
    const std::string label = c.stored ? std::to_string(*c.stored) : "none";
    EXPECT_EQ(theme->increasePriceColor, hex(c.rise)) << label;
    EXPECT_EQ(theme->decreasePriceColor, hex(c.fall)) << label;
  }
}

TEST_F(ThemeManager, AChosenSchemeIsStoredAndSurvivesARestart) {
  auto theme = OVApplicationThemeManager::themeManagerWithStoredChoice();
  theme->updateAndSaveRiseFallSelectIndex(0);
  EXPECT_FALSE(defaults().objectForKey(kIndexKey)) << "the scheme in force is not stored again";

  theme->updateAndSaveRiseFallSelectIndex(1);
  EXPECT_EQ(theme->increasePriceColor, hex("F9453F"));
  EXPECT_EQ(theme->decreasePriceColor, hex("00B15F"));
  EXPECT_EQ(defaults().integerForKey(kIndexKey), 1);

  auto restarted = OVApplicationThemeManager::themeManagerWithStoredChoice();
  EXPECT_EQ(restarted->selectIndex, 1u);
  EXPECT_EQ(restarted->increasePriceColor, hex("F9453F"));
}

TEST_F(ThemeManager, SideColoursFollowTheSharedScheme) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const uint64_t index = theme.selectIndex;
  const ui::Color rise = theme.increasePriceColor, fall = theme.decreasePriceColor;

  theme.updateAndSaveRiseFallSelectIndex(index == 0 ? 2 : 0);
  for (auto scheme : {0u, 1u}) {
    theme.updateAndSaveRiseFallSelectIndex(scheme);
    const ui::Color up = hex(scheme == 0 ? "00B15F" : "F9453F"), down = hex(scheme == 0 ? "F9453F" : "00B15F");
    EXPECT_EQ(theme.systemBuyColor(), up) << scheme;
    EXPECT_EQ(theme.systemAskColor(), up) << scheme;
    EXPECT_EQ(theme.systemSellColor(), down) << scheme;
    EXPECT_EQ(theme.systemBidColor(), down) << scheme;
  }

  theme.selectIndex = index;
  theme.increasePriceColor = rise;
  theme.decreasePriceColor = fall;
}

TEST_F(ThemeManager, SeparatorIsOnePixelOfTheMainScreen) {
  const struct {
    double scale, height;
  } cases[] = {{1, 1}, {2, 0.5}, {3, 1 / 3.0}};
  for (const auto& c : cases) {
    ui::ScopedMainScreen screen({{375, 812}, c.scale, {}});
    EXPECT_DOUBLE_EQ(OVApplicationThemeManager::themeManagerFormConfingSetting()->separatorHeight, c.height) << c.scale;
  }
}

TEST_F(ThemeManager, EveryTableEntryReachesItsProperty) {
  auto theme = OVApplicationThemeManager::themeManagerFormConfingSetting();
  EXPECT_EQ(theme->xPadding, 15);
  EXPECT_EQ(theme->separatorColor, ui::Color::black().withAlpha(0.1));
  // The entries past the first two are colours, none of them clear: a role left at its default
  // would show as clear.
  const ui::Color* roles[] = {&theme->mainColor, &theme->goldenColor, &theme->backgroundColor_new,
                              &theme->subTitleColor_new_lighter, &theme->navigationBackgroundColor_gray,
                              &theme->tabbarTitleSelectColor, &theme->zeroPriceColor, &theme->separatorColor_new,
                              &theme->btn_select_titleColor};
  for (const ui::Color* role : roles) EXPECT_FALSE(role->isClear());
}

TEST_F(ThemeManager, TextTonesOfTheBrandColourAndTheGreysReadOnEveryLightGround) {
  auto theme = OVApplicationThemeManager::themeManagerFormConfingSetting();
  for (const ui::Color& ground : {theme->backgroundColor, theme->backgroundColor_new, theme->darkBackgroundColor,
                                  theme->navigationBackgroundColor_gray, theme->navigationBackgroundColor}) {
    SCOPED_TRACE(testing::Message() << std::hex << ground.argb32());
    EXPECT_LT(ui::contrastRatio(theme->mainColor, ground), ui::kLargeTextContrast);
    EXPECT_GE(ui::contrastRatio(theme->mainTextColor, ground), ui::kTextContrast);
  }
  for (const ui::Color& grey : {theme->subTitleColor, theme->subTitleColor_new, theme->subTitleColor_new_lighter}) {
    EXPECT_GE(ui::contrastRatio(grey, theme->darkBackgroundColor), ui::kTextContrast) << std::hex << grey.argb32();
  }
  // A darker tone of the same colour, not some other readable colour.
  EXPECT_GT(theme->mainTextColor.red, theme->mainTextColor.green);
  EXPECT_GT(theme->mainTextColor.green, theme->mainTextColor.blue);
  EXPECT_LT(ui::relativeLuminance(theme->mainTextColor), ui::relativeLuminance(theme->mainColor));
}

TEST_F(ThemeManager, PriceTextTonesReadOnEveryLightGroundAndFollowTheScheme) {
  auto theme = OVApplicationThemeManager::themeManagerWithStoredChoice();
  const ui::Color grounds[] = {theme->backgroundColor, theme->backgroundColor_new, theme->darkBackgroundColor,
                               theme->navigationBackgroundColor_gray, theme->navigationBackgroundColor};
  for (uint64_t scheme = 0; scheme < theme->riseFallArray().size(); ++scheme) {
    SCOPED_TRACE(scheme);
    theme->updateAndSaveRiseFallSelectIndex(scheme);
    for (auto [fill, text] : {std::pair{theme->increasePriceColor, theme->increasePriceTextColor},
                              std::pair{theme->decreasePriceColor, theme->decreasePriceTextColor}}) {
      for (const ui::Color& ground : grounds) EXPECT_GE(ui::contrastRatio(text, ground), ui::kTextContrast);
      // The same hue: its strongest channel stays the strongest.
      const double most = std::max({fill.red, fill.green, fill.blue});
      EXPECT_EQ(text.red == std::max({text.red, text.green, text.blue}), fill.red == most);
      EXPECT_EQ(text.blue == std::max({text.red, text.green, text.blue}), fill.blue == most);
      EXPECT_LE(ui::relativeLuminance(text), ui::relativeLuminance(fill));
    }
  }
  // A tinted badge's ground darkens the tone further, on whichever light ground the badge lies.
  const ui::Color tint = theme->decreasePriceColor.withAlpha(0.2);
  const ui::Color onTint = OVApplicationThemeManager::textToneOn(theme->decreasePriceColor, tint);
  for (const ui::Color& ground : grounds)
    EXPECT_GE(ui::contrastRatio(onTint, ui::compositeOver(tint, ground)), ui::kTextContrast);
}

TEST_F(ThemeManager, AFillUnderWhiteTitlesDarkensOnlyAsFarAsTheyNeed) {
  auto theme = OVApplicationThemeManager::themeManagerWithStoredChoice();
  const ui::Color white = ui::Color::whiteColor();
  for (uint64_t scheme = 0; scheme < theme->riseFallArray().size(); ++scheme) {
    SCOPED_TRACE(scheme);
    theme->updateAndSaveRiseFallSelectIndex(scheme);
    for (const ui::Color& fill : {theme->increasePriceColor, theme->decreasePriceColor, *ui::Color::fromHex("BEBEBE")}) {
      const ui::Color dark = OVApplicationThemeManager::fillUnderWhiteText(fill);
      EXPECT_GE(ui::contrastRatio(white, dark), ui::kTextContrast);
      EXPECT_LE(ui::relativeLuminance(dark), ui::relativeLuminance(fill));
    }
  }
  // A fill white already reads on keeps its colour.
  const ui::Color navy = *ui::Color::fromHex("414B6E");
  EXPECT_EQ(OVApplicationThemeManager::fillUnderWhiteText(navy), navy);
}

TEST_F(ThemeManager, DefaultThemeRecordsTheBarLook) {
  OVApplicationThemeManager::applyDefaultTheme();
  const auto& look = OVApplicationThemeManager::defaultBarAppearance();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ASSERT_TRUE(look.applied);
  EXPECT_EQ(look.navigationBar.barTintColor, theme.navigationBackgroundColor);
  EXPECT_FALSE(look.navigationBar.translucent);
  EXPECT_EQ(look.barButtonItem.titleColor, theme.navigationTitleColor);
  EXPECT_EQ(look.tabBarItem.selectedTitleColor, theme.tabbarTitleSelectColor);
  ASSERT_TRUE(look.tabBar.shadowImage);
  EXPECT_EQ(look.tabBar.shadowImage->pixel(0, 0), 0xFFE9EAECu);
  EXPECT_TRUE(look.tabBar.translucent);

  auto navigationBar = ui::NavigationBar::create();
  OVApplicationThemeManager::applyDefaultBarAppearance(*navigationBar);
  EXPECT_EQ(navigationBar->effectiveBackgroundColor(), theme.navigationBackgroundColor);
  EXPECT_EQ(navigationBar->tintColor(), theme.navigationTitleColor);
  EXPECT_FALSE(navigationBar->isTranslucent());
  auto tabBar = ui::TabBar::create();
  OVApplicationThemeManager::applyDefaultBarAppearance(*tabBar);
  EXPECT_EQ(tabBar->tintColor(), theme.tabbarTitleSelectColor);
  EXPECT_EQ(tabBar->unselectedItemTintColor(), theme.tabbarTitleColor);
  EXPECT_TRUE(tabBar->isTranslucent());
}

}  // namespace
