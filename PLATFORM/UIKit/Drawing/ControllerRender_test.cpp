// Renders a tab bar with a navigation stack, the way the application's root looks, and checks
// the pixels that matter: the bar colours, the title, the selected tint and the dot badge.

#include "support/ControllerTesting.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Views/TabBarItem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ui {
namespace {

using testsupport::ControllerTest;

class ControllerRenderTest : public ControllerTest {};

uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }

TEST_F(ControllerRenderTest, NavigationTitleAndTabBarWithADotBadge) {
  auto tab = std::make_shared<TabBarController>();
  std::vector<ViewControllerPtr> tabs;
  auto icon = Image::filled({24, 24}, Color::black());
  for (const char* name : {"Home", "Markets", "Trade", "Me"}) {
    auto screen = make(name);
    screen->view()->setBackgroundColor(Color::whiteColor());
    screen->setTitle(name);
    auto nav = std::make_shared<NavigationController>(screen);
    nav->setTabBarItem(std::make_shared<TabBarItem>(name, icon, nullptr));
    tabs.push_back(nav);
  }
  tab->setViewControllers(tabs);
  tab->tabBar()->setBarTintColor(Color::whiteColor());
  tab->tabBar()->setTintColor(Color::rgb255(255, 102, 0));
  tabs[3]->tabBarItem()->setShowsBadgeDot(true);
  tab->setSelectedIndex(1);
  show(tab);

  auto image = renderView(*window, 2);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixelWidth(), 750);
  EXPECT_EQ(image->pixelHeight(), 1624);
  if (const char* dir = std::getenv("VUVUZ_RENDER_DIR")) image->writePng(std::string(dir) + "/tabs-with-navigation.png");

  auto& dot = *tab->tabBar()->itemViews()[3]->badgeDotView();
  Point dotCentre = dot.convertPointTo({dot.bounds().size.width / 2, dot.bounds().size.height / 2}, nullptr);
  EXPECT_EQ(rgb(image->pixel(int(dotCentre.x * 2), int(dotCentre.y * 2))), 0xFF3B30u) << "the red dot";

  auto& selectedIcon = *tab->tabBar()->itemViews()[1]->imageView();
  Point iconCentre = selectedIcon.convertPointTo({12, 12}, nullptr);
  EXPECT_EQ(rgb(image->pixel(int(iconCentre.x * 2), int(iconCentre.y * 2))), 0xFF6600u) << "the selected tint";
  auto& otherIcon = *tab->tabBar()->itemViews()[0]->imageView();
  iconCentre = otherIcon.convertPointTo({12, 12}, nullptr);
  EXPECT_EQ(rgb(image->pixel(int(iconCentre.x * 2), int(iconCentre.y * 2))), 0x999999u) << "unselected grey";

  // The navigation bar's background reaches behind the status bar; the title is drawn dark.
  EXPECT_EQ(rgb(image->pixel(10, 10)), rgb(image->pixel(10, 120)));
  auto& title = *static_cast<NavigationController&>(*tabs[1]).navigationBar()->titleLabel();
  EXPECT_EQ(title.text(), "Markets");
  Rect t = title.convertRectTo(title.bounds(), nullptr);
  bool dark = false;
  for (int x = int(t.minX() * 2); x < int(t.maxX() * 2) && !dark; ++x)
    for (int y = int(t.minY() * 2); y < int(t.maxY() * 2) && !dark; ++y) dark = rgb(image->pixel(x, y)) < 0x404040;
  EXPECT_TRUE(dark) << "the title shows";
}

}  // namespace
}  // namespace ui
