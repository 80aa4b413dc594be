#include "CATEGORY/OVCommon.h"

#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"
#include "UIKit/Controllers/SplitViewController.h"
#include "UIKit/Controllers/TabBarController.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testsupport::ControllerTest;

class CurrentScreenTest : public ControllerTest {};

TEST_F(CurrentScreenTest, FollowsTabThenStackThenWhatIsPresented) {
  auto home = make("home"), detail = make("detail"), modal = make("modal");
  auto nav = std::make_shared<ui::NavigationController>(home);
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->setViewControllers({nav, make("other")});
  show(tabs);
  nav->pushViewController(detail, false);
  settle();
  EXPECT_EQ(OVCommon::currentViewController(), detail);
  EXPECT_EQ(OVCommon::currentNavigationViewController(), nav.get());
  detail->presentViewController(modal, false);
  settle();
  EXPECT_EQ(OVCommon::currentViewController(), modal);
  EXPECT_EQ(OVCommon::currentNavigationViewController(), nullptr);
}

TEST_F(CurrentScreenTest, SplitScreensAndEmptyContainers) {
  auto split = std::make_shared<ui::SplitViewController>();
  show(split);
  EXPECT_EQ(OVCommon::currentViewController(), split);  // no children: itself
  auto primary = make("primary"), secondary = make("secondary");
  split->setViewControllers({primary, secondary});
  EXPECT_EQ(OVCommon::currentViewController(), secondary);

  window->setRootViewController(std::make_shared<ui::TabBarController>());
  EXPECT_EQ(OVCommon::currentViewController(), nullptr);  // no selected tab
}

TEST(CurrentScreen, NoneWithoutAKeyWindow) {
  ui::Application::sharedApplication().resetForTesting();
  EXPECT_EQ(OVCommon::currentViewController(), nullptr);
}

class MarkedScreen : public testsupport::RecordingViewController {
 public:
  using RecordingViewController::RecordingViewController;
};

TEST_F(CurrentScreenTest, PopToTypeGoesToTheLowestMatch) {
  auto root = make("root");
  auto first = std::make_shared<MarkedScreen>("first", journal), second = std::make_shared<MarkedScreen>("second", journal);
  auto nav = std::make_shared<ui::NavigationController>(root);
  show(nav);
  nav->setViewControllers({root, first, make("a"), second, make("b")});
  settle();
  OVCommon::popToType<ui::TabBarController>();  // not in the stack: unchanged
  settle();
  EXPECT_EQ(nav->viewControllers().size(), 5u);
  OVCommon::popToType<MarkedScreen>();
  advance(1);
  settle();
  EXPECT_EQ(nav->topViewController(), first);
}

TEST(Masking, NamesAndPhones) {
  struct Case {
    std::string in;
    std::string name;
    std::string phone;
  };
  // Characters a person sees count once: "é" and an emoji are one character each.
  const Case cases[] = {
      {"Ann Smith", "A** S****", "Ann****mith"},
      {"  Ann  Lee ", "A** L**", "  A****Lee "},
      {"   ", "", "   "},
      {"J", "J", "J"},
      {"Zoé", "Z**", "Zoé"},
      {"13812345678", "1**********", "138****5678"},
      {"86-13812345678", "8" + std::string(13, '*'), "138****5678"},
      {"1-86-1234567", "1" + std::string(11, '*'), "123****4567"},
      {"86-12345", "8*******", "12345"},
      {"123456", "1*****", "123456"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OVCommon::nameMarkedFormatterWith(c.in), c.name) << c.in;
    EXPECT_EQ(OVCommon::phoneMarkedFormatterWith(c.in), c.phone) << c.in;
  }
}

TEST(ImportantMarks, FoundAndRemoved) {
  using V = std::vector<std::string>;
  EXPECT_EQ(OVCommon::findImportantTextIn("Earn {{$50}} and {{10%}} back"), (V{"$50", "10%"}));
  EXPECT_EQ(OVCommon::findImportantTextIn("{{}}"), V{});
  EXPECT_EQ(OVCommon::findImportantTextIn("no marks"), V{});
  EXPECT_EQ(OVCommon::findImportantTextIn("{{two\nlines}}"), V{});
  EXPECT_EQ(OVCommon::findImportantTextIn("{{a}}}}"), V{"a"});
  EXPECT_EQ(OVCommon::removeImportantTagIn("}}Earn {{$50}} now{{"), "Earn $50 now");
}

TEST(GifFrames, MissingOrNonImageFilesGiveNoFrames) {
  testsupport::TemporaryDataRoot root;
  const auto text = root.path() / "notes.txt";
  std::ofstream(text) << "not an image";
  EXPECT_TRUE(OVCommon::imagesFrom((root.path() / "missing.gif").string()).empty());
  EXPECT_TRUE(OVCommon::imagesFrom(text.string()).empty());
  const auto still = root.path() / "still.png";
  ASSERT_TRUE(ui::Image::filled({4, 4}, ui::Color::white(1))->writePng(still.string()));
  EXPECT_EQ(OVCommon::imagesFrom(still.string()).size(), 1u);
}

TEST(GifFrames, ViewsPlayingOneAnimationShareItsDecodeWhileOneLives) {
  testsupport::TemporaryDataRoot root;
  const auto still = root.path() / "spinner.png";
  ASSERT_TRUE(ui::Image::filled({4, 4}, ui::Color::white(1))->writePng(still.string()));
  auto first = OVCommon::imagesFrom(still.string());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(OVCommon::imagesFrom(still.string()).front(), first.front());
  // Once no view holds it, a changed file is read again.
  first.clear();
  ASSERT_TRUE(ui::Image::filled({8, 8}, ui::Color::white(1))->writePng(still.string()));
  const auto again = OVCommon::imagesFrom(still.string());
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.front()->pixelWidth(), 8);
}

TEST(ColourMix, TruncatesToWholeStepsAndExtrapolates) {
  auto rgb = [](const ui::Color& c) {
    return std::array<int, 4>{int(std::lround(c.red * 255)), int(std::lround(c.green * 255)),
                              int(std::lround(c.blue * 255)), int(c.alpha)};
  };
  const auto red = ui::Color::rgb255(255, 0, 0), blue = ui::Color::rgb255(0, 0, 255);
  EXPECT_EQ(rgb(OVCommon::lerpWith(red, blue, 0.5)), (std::array<int, 4>{127, 0, 127, 1}));
  EXPECT_EQ(rgb(OVCommon::lerpWith(ui::Color::rgba(0.5, 0.5, 0.5, 0.2), blue, 0)), (std::array<int, 4>{127, 127, 127, 1}));
  const auto mid = ui::Color::rgb255(100, 100, 100);
  EXPECT_EQ(rgb(OVCommon::lerpWith(mid, ui::Color::rgb255(150, 150, 150), 2)), (std::array<int, 4>{200, 200, 200, 1}));
}

}  // namespace
