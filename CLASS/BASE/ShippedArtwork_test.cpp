// The pictures the kit names ship beside the program, decode, and reach the views that show them.
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/Bundle.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/RefreshControls.h"
#include "UIKit/Lists/TableView.h"
#include "support/ManualClock.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

// Whether any fully opaque pixel of the image has exactly this colour.
bool hasOpaquePixel(const ui::Image& image, const ui::Color& colour) {
  const uint32_t want = colour.argb32() | 0xFF000000u;
  for (int y = 0; y < image.pixelHeight(); ++y)
    for (int x = 0; x < image.pixelWidth(); ++x)
      if (image.pixel(x, y) == want) return true;
  return false;
}

TEST(ShippedArtwork, EveryNamedPictureDecodes) {
  const char* names[] = {"zud_load_nodata",   "zud_load_nosignal", "zud_load_message_nodata", "zud_load_trade_nodata",
                         "hud_CheckMark",     "icon_back",         "icon_back_line",          "icon_login_service",
                         "draw_service",      "draw_safe_arrow"};
  for (const char* name : names) {
    auto image = ui::Image::named(name);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->scale(), 3) << name;
    EXPECT_GT(image->size().width, 0) << name;
  }
  const auto gif = foundation::Bundle::pathForResource("loading", "gif");
  ASSERT_TRUE(gif.has_value());
  const auto frames = OVCommon::imagesFrom(gif->string());
  ASSERT_GE(frames.size(), 2u);
  for (const auto& frame : frames) EXPECT_EQ(frame->size(), (ui::Size{60, 60}));
}

class ArtworkInViewsTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<ui::View> host = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
};

TEST_F(ArtworkInViewsTest, PageStatesShowTheLoadingFramesAndTheirPictures) {
  ov_displayPageLoadingView(host);
  auto cover = ov_existingPageLoadView(*host);
  ASSERT_NE(cover, nullptr);
  EXPECT_GE(cover->indicatorView()->animationImages().size(), 2u);
  EXPECT_TRUE(cover->indicatorView()->isAnimating());

  struct Case {
    std::shared_ptr<PageLoadConfig> config;
    const char* picture;
  } cases[] = {{PageLoadConfig::emptyConfig(), "zud_load_nodata"},
               {PageLoadConfig::netErrorConfig({}), "zud_load_nosignal"},
               {PageLoadConfig::noMessageConfig({}), "zud_load_message_nodata"},
               {PageLoadConfig::noPositionConfig({}), "zud_load_trade_nodata"}};
  for (const auto& c : cases) {
    ov_displayPageLoading(host, c.config);
    const auto& shown = cover->imageView()->image();
    ASSERT_NE(shown, nullptr) << c.picture;
    EXPECT_EQ(shown->size(), ui::Image::named(c.picture)->size()) << c.picture;
  }
}

TEST_F(ArtworkInViewsTest, RefreshHeaderAnimatesTheLoadingFrames) {
  auto table = std::make_shared<ui::TableView>(ui::Rect{{0, 0}, {375, 600}});
  ov_addPullDownRefresh(table, [] {});
  auto header = ui::RefreshHeader::of(*table);
  ASSERT_NE(header, nullptr);
  header->beginRefreshing();
  EXPECT_GE(header->imageView()->animationImages().size(), 2u);
}

TEST_F(ArtworkInViewsTest, SuccessHudShowsAWhiteCheckMark) {
  ov_showHUDSuccess(host, std::string("Saved"));
  auto hud = ui::ProgressHUD::forView(*host);
  ASSERT_NE(hud, nullptr);
  const auto& mark = hud->customView()->image();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(hasOpaquePixel(*mark, ui::Color::white(1)));
}

TEST_F(ArtworkInViewsTest, BackAndNeedHelpButtonsCarryTheirIcons) {
  EXPECT_NE(OVNavigationBar::create({{0, 0}, {375, 44}})->backButton()->imageForState(ui::ControlStateNormal), nullptr);

  auto screen = std::make_shared<ui::ViewController>();
  ov_addBackLineButtonWithClosure(*screen, nullptr);
  auto back = std::dynamic_pointer_cast<ui::Button>(screen->navigationItem()->leftBarButtonItem()->customView());
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->imageForState(ui::ControlStateNormal), nullptr);

  auto icon = questionStyle()->imageForState(ui::ControlStateNormal);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(hasOpaquePixel(*icon, OVApplicationThemeManager::sharedManager().titleColor)) << "tinted to the title colour";
}

}  // namespace
