#include "COMPONENT/PHOTO/OVPhotoBroswer.h"

#include "Foundation/Bundle.h"
#include "Foundation/RunLoop.h"
#include "Photos/PhotoBrowserController.h"
#include "Photos/PhotoNavigationController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/StatusBar.h"
#include "support/ControllerTesting.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

using photos::PhotoBrowserController;
using photos::PhotoConfiguration;
using photos::PhotoNavigationController;
using State = photos::PhotoPageView::State;

class PhotoBroswerTest : public testsupport::ControllerTest {
 protected:
  PhotoBroswerTest() : saved_(*PhotoConfiguration::defaultConfiguration()), savedBar_(ui::StatusBar::shared().style()) {
    show(screen);
  }
  ~PhotoBroswerTest() override {
    *PhotoConfiguration::defaultConfiguration() = saved_;
    ui::StatusBar::shared().setStyle(savedBar_);
  }

  std::shared_ptr<PhotoNavigationController> presented() const {
    return std::dynamic_pointer_cast<PhotoNavigationController>(screen->presentedViewController());
  }
  // Opens the viewer and lets its presentation finish.
  std::shared_ptr<PhotoBrowserController> open(const std::vector<std::string>& photos, size_t index) {
    OVPhotoBroswer::showImageBrowser(screen, photos, index);
    settle();
    window->layoutIfNeeded();
    auto nav = presented();
    return nav ? nav->viewer() : nullptr;
  }

  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();

 private:
  PhotoConfiguration saved_;
  ui::StatusBarStyle savedBar_;
};

TEST_F(PhotoBroswerTest, StartsAtTheChosenImageOnlyWhenItIsInTheList) {
  const std::vector<std::string> three = {"https://a.example.com/1.png", "https://a.example.com/2.png",
                                          "https://a.example.com/3.png"};
  struct Case {
    const char* name;
    std::vector<std::string> photos;
    size_t selectIndex;
    size_t shown;
  } cases[] = {
      {"inside the list", three, 2, 2},
      {"equal to the count", three, 3, 0},
      {"past the count", three, 40, 0},
      {"an empty list", {}, 0, 0},
      {"an empty list with an index", {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto viewer = open(c.photos, c.selectIndex);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentIndex(), c.shown);
    EXPECT_EQ(viewer->scrollView()->contentOffset().x, double(c.shown) * viewer->scrollView()->bounds().size.width);
    screen->dismissViewController(false);
    settle();
    ASSERT_EQ(screen->presentedViewController(), nullptr);
  }
}

TEST_F(PhotoBroswerTest, PresentsTheViewerInTheComponentsNavigationScreen) {
  const std::vector<std::string> photos = {"https://a.example.com/1.png", "https://a.example.com/2.png"};
  OVPhotoBroswer::showImageBrowser(screen, photos, 1);
  auto nav = presented();
  ASSERT_NE(nav, nullptr) << "modally on the given screen";
  EXPECT_TRUE(nav->isBeingPresented()) << "animated";
  settle();
  EXPECT_FALSE(nav->isBeingPresented());

  auto viewer = nav->viewer();
  ASSERT_NE(viewer, nullptr);
  ASSERT_EQ(nav->viewControllers().size(), 1u);
  ASSERT_EQ(viewer->models().size(), 2u);
  for (size_t i = 0; i < photos.size(); ++i) {
    EXPECT_EQ(viewer->models()[i].url, photos[i]);
    EXPECT_EQ(int(viewer->models()[i].type), 6) << "network images";
  }
  EXPECT_TRUE(viewer->hideToolBar());
  EXPECT_TRUE(viewer->toolBar()->isHidden());

  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& config = *nav->configuration();
  EXPECT_EQ(nav->configuration(), PhotoConfiguration::defaultConfiguration());
  EXPECT_EQ(viewer->configuration(), nav->configuration());
  EXPECT_EQ(config.navigationTitleColor, theme.titleColor);
  EXPECT_EQ(config.navigationBarColor, theme.backgroundColor);
  EXPECT_EQ(config.statusBarStyle, ui::StatusBarStyle::LightContent);
  EXPECT_EQ(int(config.statusBarStyle), 1);
  EXPECT_FALSE(config.allowRecordVideo);
  EXPECT_FALSE(config.allowSelectVideo);
  EXPECT_EQ(int(config.languageType), 3) << "English";
  EXPECT_EQ(nav->previousStatusBarStyle(), ui::StatusBarStyle::LightContent);
  EXPECT_EQ(nav->navigationBar()->barTintColor(), theme.backgroundColor);
}

TEST_F(PhotoBroswerTest, CancelDismissesTheNavigationScreenAnimated) {
  auto viewer = open({"https://a.example.com/1.png"}, 0);
  ASSERT_NE(viewer, nullptr);
  auto nav = presented();
  const auto& left = nav->navigationBar()->leftItemViews();
  ASSERT_EQ(left.size(), 1u);
  testsupport::TouchDriver finger{window, clock()};
  finger.tap(*left[0]);
  EXPECT_TRUE(nav->isBeingDismissed()) << "animated";
  settle();
  advance(1);
  EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(PhotoBroswerTest, AddressTheDownloaderRefusesShowsThePlaceholder) {
  auto viewer = open({"file:///etc/passwd", "javascript:alert(1)", ""}, 1);
  ASSERT_NE(viewer, nullptr);
  for (size_t i : {0u, 1u, 2u}) {
    auto page = viewer->pageView(i);
    EXPECT_EQ(page->state(), State::Failed) << i;
    EXPECT_FALSE(page->placeholderView()->isHidden()) << i;
    EXPECT_FALSE(page->indicator()->isAnimating()) << i;
  }
}

TEST_F(PhotoBroswerTest, ServedImageIsDownloadedIntoItsPage) {
  testsupport::TemporaryFolder folder;
  const auto file = folder.path() / "photo.png";
  ASSERT_TRUE(testsupport::solidImage(12, 8, 0xFF3366CC)->writePng(file.string()));
  testsupport::OneShotHttpServer server(200, "image/png", foundation::Bundle::readFile(file).value_or(""));
  testsupport::ScopedFrontDomain backEnd(server.url(""));

  server.holdAnswers();  // a fast answer could otherwise land while the viewer opens
  auto viewer = open({server.url("/id/front.png")}, 0);
  ASSERT_NE(viewer, nullptr);
  auto page = viewer->pageView(0);
  EXPECT_EQ(page->state(), State::Loading);
  server.releaseAnswers();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return page->state() != State::Loading; }, 10));
  ASSERT_EQ(page->state(), State::Loaded);
  EXPECT_EQ(page->imageView()->image()->pixelWidth(), 12);
  EXPECT_EQ(server.targets(), std::vector<std::string>{"/id/front.png"});
}

}  // namespace
