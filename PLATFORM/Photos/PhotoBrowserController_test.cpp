#include "Photos/PhotoBrowserController.h"

#include "Photos/PhotoNavigationController.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/StatusBar.h"
#include "WebImage/ImageCache.h"
#include "support/ControllerTesting.h"
#include "support/TestImages.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace photos {
namespace {

using State = PhotoPageView::State;

// Stands in for the application's downloader: remembers what was asked and answers when told.
struct FakeLoader {
  std::vector<std::string> asked;
  std::map<std::string, PhotoConfiguration::ImageCompletion> waiting;

  std::set<std::string> askedSet() const { return {asked.begin(), asked.end()}; }
  void answer(const std::string& url, ui::ImagePtr image) {
    auto completion = waiting.at(url);
    completion(std::move(image));
  }
};

std::vector<PhotoModel> networkPhotos(size_t count) {
  std::vector<PhotoModel> models;
  for (size_t i = 0; i < count; ++i) models.push_back({"https://cdn.example.com/" + std::to_string(i) + ".png"});
  return models;
}

class PhotoBrowserTest : public testsupport::ControllerTest {
 protected:
  PhotoBrowserTest() {
    configuration->networkImageLoader = [loader = loader](const std::string& url,
                                                          PhotoConfiguration::ImageCompletion completion) {
      loader->asked.push_back(url);
      loader->waiting[url] = std::move(completion);
    };
    ui::StatusBar::shared().setStyle(ui::StatusBarStyle::Default);
  }
  ~PhotoBrowserTest() override { ui::StatusBar::shared().setStyle(ui::StatusBarStyle::Default); }

  // The viewer in its navigation screen, as the window's root.
  std::shared_ptr<PhotoBrowserController> open(std::vector<PhotoModel> models, size_t index) {
    auto viewer = std::make_shared<PhotoBrowserController>(std::move(models), index);
    navigation = std::make_shared<PhotoNavigationController>(viewer, configuration, ui::StatusBarStyle::Default);
    show(navigation);
    window->layoutIfNeeded();
    return viewer;
  }
  static std::string url(size_t i) { return "https://cdn.example.com/" + std::to_string(i) + ".png"; }

  std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
  std::shared_ptr<PhotoConfiguration> configuration = std::make_shared<PhotoConfiguration>();
  std::shared_ptr<PhotoNavigationController> navigation;
  testsupport::TouchDriver finger{window, clock()};
};

TEST_F(PhotoBrowserTest, OpensAtTheChosenPictureAndLoadsOnlyItAndItsNeighbours) {
  auto viewer = open(networkPhotos(5), 2);
  EXPECT_EQ(viewer->currentIndex(), 2u);
  EXPECT_EQ(viewer->title(), "3/5");
  const double width = viewer->scrollView()->bounds().size.width;
  EXPECT_EQ(width, 375);
  EXPECT_EQ(viewer->scrollView()->contentOffset().x, 2 * width);
  EXPECT_EQ(viewer->scrollView()->contentSize().width, 5 * width);
  EXPECT_EQ(loader->askedSet(), (std::set<std::string>{url(1), url(2), url(3)}));
  EXPECT_EQ(loader->asked.size(), 3u) << "each picture is asked for once";

  for (size_t i : {0u, 4u}) EXPECT_EQ(viewer->pageView(i)->state(), State::Idle) << i;
  for (size_t i : {1u, 2u, 3u}) {
    auto page = viewer->pageView(i);
    EXPECT_EQ(page->state(), State::Loading) << i;
    EXPECT_TRUE(page->indicator()->isAnimating()) << i;
    EXPECT_FALSE(page->indicator()->isHidden()) << i;
    EXPECT_TRUE(page->placeholderView()->isHidden()) << i;
  }
  EXPECT_EQ(viewer->pageView(2)->frame(), (ui::Rect{2 * width, 0, width, viewer->scrollView()->bounds().size.height}));

  auto open = std::make_shared<PhotoBrowserController>(networkPhotos(3), 3);
  EXPECT_EQ(open->currentIndex(), 0u) << "an index past the pictures opens the first";
}

TEST_F(PhotoBrowserTest, ArrivingPictureReplacesTheSpinnerAspectFitted) {
  auto viewer = open(networkPhotos(2), 0);
  auto page = viewer->pageView(0);
  auto picture = testsupport::solidImage(300, 200, 0xFF3366CC);
  loader->answer(url(0), picture);
  EXPECT_EQ(page->state(), State::Loaded);
  EXPECT_EQ(page->imageView()->image(), picture);
  EXPECT_EQ(page->imageView()->contentMode(), ui::ContentMode::ScaleAspectFit);
  EXPECT_EQ(page->imageView()->frame(), ui::Rect({0, 0}, page->bounds().size));
  EXPECT_FALSE(page->indicator()->isAnimating());
  EXPECT_TRUE(page->indicator()->isHidden());
  EXPECT_TRUE(page->placeholderView()->isHidden());

  loader->answer(url(0), nullptr);
  EXPECT_EQ(page->state(), State::Loaded) << "a second answer changes nothing";
  EXPECT_EQ(page->imageView()->image(), picture);
}

TEST_F(PhotoBrowserTest, SwipingToAnotherPageAsksTheLoaderForTheNextPicture) {
  auto viewer = open(networkPhotos(4), 0);
  EXPECT_EQ(loader->askedSet(), (std::set<std::string>{url(0), url(1)}));
  EXPECT_EQ(viewer->title(), "1/4");

  finger.swipe({300, 400}, {100, 400});
  advance(2);
  EXPECT_EQ(viewer->scrollView()->contentOffset().x, 375);
  EXPECT_EQ(viewer->currentIndex(), 1u);
  EXPECT_EQ(viewer->title(), "2/4");
  EXPECT_EQ(loader->askedSet(), (std::set<std::string>{url(0), url(1), url(2)}));
  EXPECT_EQ(viewer->pageView(3)->state(), State::Idle);

  viewer->setCurrentIndex(3, false);
  EXPECT_EQ(viewer->title(), "4/4");
  EXPECT_EQ(viewer->scrollView()->contentOffset().x, 3 * 375);
  EXPECT_EQ(loader->askedSet(), (std::set<std::string>{url(0), url(1), url(2), url(3)}));
  EXPECT_EQ(loader->asked.size(), 4u);
  viewer->setCurrentIndex(9, false);
  EXPECT_EQ(viewer->currentIndex(), 3u) << "past the end is ignored";
}

TEST_F(PhotoBrowserTest, PictureThatCannotBeHadShowsThePlaceholder) {
  struct Case {
    const char* name;
    PhotoKind kind;
    bool withLoader;
    bool answerNone;
  } cases[] = {
      {"the loader answers none", PhotoKind::NetworkImage, true, true},
      {"no loader is configured", PhotoKind::NetworkImage, false, false},
      {"a kind the viewer has no source for", PhotoKind::Image, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto saved = configuration->networkImageLoader;
    if (!c.withLoader) configuration->networkImageLoader = nullptr;
    auto viewer = open({{url(0), c.kind}}, 0);
    if (c.answerNone) loader->answer(url(0), nullptr);
    auto page = viewer->pageView(0);
    EXPECT_EQ(page->state(), State::Failed);
    EXPECT_FALSE(page->placeholderView()->isHidden());
    EXPECT_EQ(page->imageView()->image(), nullptr);
    EXPECT_FALSE(page->indicator()->isAnimating());
    configuration->networkImageLoader = saved;
    loader->waiting.clear();
  }
}

TEST_F(PhotoBrowserTest, AnswerAfterTheViewerWentAwayIsDropped) {
  auto viewer = open(networkPhotos(1), 0);
  window->setRootViewController(nullptr);
  navigation.reset();
  settle();
  std::weak_ptr<PhotoBrowserController> gone = viewer;
  viewer.reset();
  ASSERT_TRUE(gone.expired());
  loader->answer(url(0), testsupport::solidImage(4, 4, 0xFF000000));
}

TEST_F(PhotoBrowserTest, PictureInTheMemoryCacheShowsWithoutALoad) {
  auto cached = testsupport::solidImage(8, 8, 0xFF00FF00);
  webimage::ImageCache::sharedImageCache().storeImage(cached, url(1), false);
  auto viewer = open(networkPhotos(2), 0);
  webimage::ImageCache::sharedImageCache().clearMemory();
  EXPECT_EQ(loader->askedSet(), std::set<std::string>{url(0)});
  EXPECT_EQ(viewer->pageView(1)->state(), State::Loaded);
  const auto shown = viewer->pageView(1)->imageView()->image();
  ASSERT_TRUE(shown);
  EXPECT_EQ(testsupport::drawnPixels(*shown), testsupport::drawnPixels(*cached));
}

TEST_F(PhotoBrowserTest, ToolBarShowsThePageDotsUnlessHidden) {
  auto viewer = std::make_shared<PhotoBrowserController>(networkPhotos(3), 1);
  viewer->setHideToolBar(true);
  navigation = std::make_shared<PhotoNavigationController>(viewer, configuration, ui::StatusBarStyle::Default);
  show(navigation);
  window->layoutIfNeeded();
  EXPECT_TRUE(viewer->toolBar()->isHidden());
  viewer->setHideToolBar(false);
  EXPECT_FALSE(viewer->toolBar()->isHidden());
  EXPECT_EQ(viewer->pageControl()->numberOfPages(), 3);
  EXPECT_EQ(viewer->pageControl()->currentPage(), 1);
  const ui::Rect bar = viewer->toolBar()->frame();
  EXPECT_EQ(bar.maxY(), viewer->view()->bounds().size.height) << "along the bottom edge";
  EXPECT_GE(bar.size.height, PhotoBrowserController::kToolBarHeight);

  viewer->setCurrentIndex(2, false);
  EXPECT_EQ(viewer->pageControl()->currentPage(), 2);
}

TEST_F(PhotoBrowserTest, NoPicturesShowsAnEmptyViewer) {
  auto viewer = open({}, 0);
  EXPECT_EQ(viewer->currentIndex(), 0u);
  EXPECT_EQ(viewer->title(), std::nullopt);
  EXPECT_EQ(viewer->pageView(0), nullptr);
  EXPECT_TRUE(loader->asked.empty());
  finger.swipe({300, 400}, {100, 400});
  advance(2);
  EXPECT_EQ(viewer->currentIndex(), 0u);
}

TEST_F(PhotoBrowserTest, CancelButtonRunsTheCancelBlockOrDismissesTheViewer) {
  auto presenter = make("Presenter");
  show(presenter);
  auto viewer = std::make_shared<PhotoBrowserController>(networkPhotos(2), 0);
  int cancels = 0;
  viewer->setCancelBlock([&] { ++cancels; });
  navigation = std::make_shared<PhotoNavigationController>(viewer, configuration, ui::StatusBarStyle::Default);
  presenter->presentViewController(navigation, false);
  settle();
  window->layoutIfNeeded();

  const auto& left = navigation->navigationBar()->leftItemViews();
  ASSERT_EQ(left.size(), 1u);
  auto button = std::dynamic_pointer_cast<ui::Button>(left[0]);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->currentTitle(), "Cancel");
  EXPECT_EQ(button->titleColorForState(ui::ControlStateNormal), configuration->navigationTitleColor);
  finger.tap(*button);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(presenter->presentedViewController(), navigation) << "the block decides";

  viewer->setCancelBlock(nullptr);
  finger.tap(*button);
  settle();
  advance(1);
  EXPECT_EQ(presenter->presentedViewController(), nullptr);
  EXPECT_EQ(cancels, 1);
}

TEST_F(PhotoBrowserTest, NavigationScreenTakesTheConfiguredLookAndHandsBackTheStatusBar) {
  configuration->navigationBarColor = ui::Color::rgb255(0x12, 0x34, 0x56);
  configuration->navigationTitleColor = ui::Color::rgb255(0xEE, 0xDD, 0x00);
  configuration->statusBarStyle = ui::StatusBarStyle::LightContent;
  auto presenter = make("Presenter");
  show(presenter);
  auto viewer = std::make_shared<PhotoBrowserController>(networkPhotos(1), 0);
  navigation = std::make_shared<PhotoNavigationController>(viewer, configuration, ui::StatusBarStyle::DarkContent);
  EXPECT_EQ(viewer->configuration(), configuration);
  presenter->presentViewController(navigation, true);
  settle();

  auto& bar = *navigation->navigationBar();
  EXPECT_EQ(bar.barTintColor(), configuration->navigationBarColor);
  EXPECT_FALSE(bar.isTranslucent());
  EXPECT_EQ(bar.titleTextAttributes().foregroundColor, configuration->navigationTitleColor);
  EXPECT_EQ(bar.titleLabel()->text(), "1/1");
  EXPECT_EQ(ui::Application::sharedApplication().statusBarStyle(), ui::StatusBarStyle::LightContent);
  EXPECT_EQ(ui::StatusBar::shared().style(), ui::StatusBarStyle::LightContent);
  EXPECT_EQ(navigation->previousStatusBarStyle(), ui::StatusBarStyle::DarkContent);

  navigation->dismissViewController(true);
  settle();
  advance(1);
  EXPECT_EQ(ui::StatusBar::shared().style(), ui::StatusBarStyle::DarkContent);
}

// Renders the viewer with one picture in, one spinning and one failed, for a person to look at,
// and checks the pixels that say the picture is aspect-fitted between black bands.
TEST_F(PhotoBrowserTest, RendersThePictureAspectFittedUnderTheBar) {
  configuration->navigationBarColor = ui::Color::whiteColor();
  configuration->navigationTitleColor = ui::Color::rgb255(0x0F, 0x17, 0x1B);
  auto viewer = open(networkPhotos(3), 1);
  // A wide picture with a bright frame, so its edges show.
  auto picture = testsupport::imageWithPixels(300, 200, [](int x, int y) {
    return (x < 6 || y < 6 || x >= 294 || y >= 194) ? 0xFFFFE05Du : 0xFF3366CCu;
  });
  loader->answer(url(1), picture);
  loader->answer(url(2), nullptr);

  auto image = ui::renderView(*window, 2);
  ASSERT_NE(image, nullptr);
  if (const char* dir = std::getenv("VUVUZ_RENDER_DIR")) image->writePng(std::string(dir) + "/photo-viewer.png");

  auto page = viewer->pageView(1);
  const ui::Rect pageRect = page->convertRectTo(page->bounds(), nullptr);
  const ui::Rect fitted = ui::placeContent(picture->size(), pageRect, ui::ContentMode::ScaleAspectFit);
  EXPECT_NEAR(fitted.size.width, 375, 0.5) << "a wide picture spans the width";
  auto rgbAt = [&](double x, double y) { return image->pixel(int(x * 2), int(y * 2)) & 0xFFFFFF; };
  EXPECT_EQ(rgbAt(fitted.midX(), fitted.midY()), 0x3366CCu);
  EXPECT_EQ(rgbAt(fitted.midX(), fitted.minY() - 10), 0x000000u) << "black band above";
  EXPECT_EQ(rgbAt(fitted.midX(), fitted.maxY() + 10), 0x000000u) << "black band below";
  EXPECT_EQ(rgbAt(187, 30), 0xFFFFFFu) << "the bar's colour";

  viewer->setCurrentIndex(2, false);
  auto failed = ui::renderView(*window, 2);
  ASSERT_NE(failed, nullptr);
  if (const char* dir = std::getenv("VUVUZ_RENDER_DIR")) failed->writePng(std::string(dir) + "/photo-viewer-failed.png");
  auto& placeholder = *viewer->pageView(2)->placeholderView();
  const ui::Point centre = placeholder.convertPointTo({60, 45}, nullptr);
  const uint32_t grey = failed->pixel(int(centre.x * 2), int(centre.y * 2)) & 0xFFFFFF;
  EXPECT_EQ(grey, ui::Color::white(0.22).argb32() & 0xFFFFFF) << "the placeholder shows where the picture would";
}

}  // namespace
}  // namespace photos
