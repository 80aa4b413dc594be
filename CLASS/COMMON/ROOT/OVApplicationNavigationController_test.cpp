#include "COMMON/ROOT/OVApplicationNavigationController.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VC/OVLanguageSettingController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationBar.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

class ThemedNavigation : public testsupport::ControllerTest {
 protected:
  ~ThemedNavigation() override { BundleEx::setLanguage(std::nullopt); }
  testsupport::TemporaryDataRoot dataRoot;
};

// The theme's bar is opaque: a list starts below it, so its first row (the default language with
// its tick) is not hidden under the bar.
TEST_F(ThemedNavigation, TheLanguageListsFirstRowShowsBelowTheBarWithItsTick) {
  OVApplicationThemeManager::applyDefaultTheme();
  OVLocalized::sharedInstance().setLanguage("en");
  auto screen = std::make_shared<OVLanguageSettingController>();
  auto navigation = std::make_shared<OVApplicationNavigationController>(screen);
  show(navigation);
  window->layoutIfNeeded();

  const auto& bar = navigation->navigationBar();
  EXPECT_FALSE(bar->isTranslucent());
  const ui::Rect barFrame = bar->convertRectTo(bar->bounds(), nullptr);
  auto english = screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->textLabel()->text(), "English");
  EXPECT_EQ(english->accessoryType(), ui::TableViewCellAccessoryType::Checkmark);
  EXPECT_GE(english->convertRectTo(english->bounds(), nullptr).minY(), barFrame.maxY());
}

}  // namespace
