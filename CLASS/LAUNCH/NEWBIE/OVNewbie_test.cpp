// The guides' screen shapes, text bubble, page cell, covers, the one-page pager and the
// quote-detail coach mark.
#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"
#include "LAUNCH/NEWBIE/OVNewbieCell.h"
#include "LAUNCH/NEWBIE/OVNewbieController.h"
#include "LAUNCH/NEWBIE/OVNewbieCoverViews.h"
#include "LAUNCH/NEWBIE/OVNewbieTextLabel.h"
#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PresentingTest.h"
#include "support/TemporaryDataRoot.h"

#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Where a test leaves the pictures it renders for a person to look at.
std::string renderedPicture(const std::string& name) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

// A phone with a notch (top inset over 20) also has a bottom inset.
ui::Screen::Metrics phone(double w, double h, double top = 20) { return {{w, h}, 3, {top, 0, top > 20 ? 34.0 : 0.0, 0}}; }

class NewbieTest : public testsupport::PresentingTest {
 protected:
  NewbieTest() { OVSetLocalizedStringsStandIn({{"_", "_"}}); }
  ~NewbieTest() override { OVSetLocalizedStringsStandIn({}); }
  template <class T>
  std::shared_ptr<T> cover() {
    auto view = OVNewbieBaseCoverView::create<T>(ui::Screen::mainScreen().bounds());
    view->layoutIfNeeded();
    return view;
  }
  template <class T>
  static std::shared_ptr<T> find(const ui::View& root, const std::string& text) {
    for (const auto& sub : root.subviews()) {
      if (auto label = std::dynamic_pointer_cast<T>(sub); label && label->text() == text) return label;
    }
    return nullptr;
  }
  static ui::Button& button(const ui::View& root, const std::string& id) {
    for (const auto& sub : root.subviews())
      if (auto b = std::dynamic_pointer_cast<ui::Button>(sub); b && b->accessibilityIdentifier() == id) return *b;
    throw std::runtime_error("no button " + id);
  }
  testsupport::TemporaryDataRoot dataRoot;
};

TEST_F(NewbieTest, ScreenShapeAndScaleFollowTheShortAndLongSides) {
  struct Case {
    ui::Size size;
    bool is2208;
    double scale;
  };
  const Case cases[] = {{{414, 736}, true, 1}, {{414, 896}, false, 1}, {{400, 800}, false, 400.0 / 414},
                        {{375, 667}, true, 375.0 / 414}, {{375, 812}, false, 375.0 / 414}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height);
    ui::ScopedMainScreen screen(phone(c.size.width, c.size.height));
    for (auto orientation : {ui::InterfaceOrientation::Portrait, ui::InterfaceOrientation::LandscapeLeft}) {
      ui::Screen::mainScreen().setOrientation(orientation);
      EXPECT_EQ(OVApplicationNewbieTool::is2208Style(), c.is2208);
      EXPECT_NEAR(OVApplicationNewbieTool::scale(), c.scale, 1e-5);
      EXPECT_EQ(OVApplicationNewbieTool::value2208(10, 20), c.is2208 ? 10 : 20);
    }
  }
}

TEST_F(NewbieTest, BubbleReportsTheBareTextSizeAndDrawsFiveIn) {
  ui::ScopedMainScreen screen(phone(414, 736));
  auto bubble = OVNewbieTextLabel::labelWithText("Tap here");
  ui::Label bare;
  bare.setFont(ui::Font::systemFont(14));
  bare.setText("Tap here");
  bare.sizeToFit();
  EXPECT_EQ(bubble->frame().size, bare.frame().size);
  EXPECT_EQ(bubble->font(), ui::Font::systemFont(14));
  bubble->setFrame({{0, 0}, {100, 40}});
  EXPECT_EQ(bubble->textRectForBounds(bubble->bounds()), (ui::Rect{{5, 5}, {90, 30}}));
}

TEST_F(NewbieTest, ASecondCoverOnAReusedPageTakesTheFirstOff) {
  auto cell = ui::ReusableView::create<OVNewbieCell>(ui::Rect{{0, 0}, {375, 812}});
  auto a = std::make_shared<ui::View>(), b = std::make_shared<ui::View>();
  cell->setCoverView(a);
  cell->setCoverView(b);
  EXPECT_EQ(a->superview(), nullptr);
  EXPECT_EQ(b->superview(), cell->contentView());
  EXPECT_EQ(OVNewbieCell::itemSize(), (ui::Size{375, 812}));
}

TEST_F(NewbieTest, SkipControlIsCentredInTheBarUnderTheStatusBarWithItsUnderline) {
  ui::ScopedMainScreen screen(phone(414, 736, 20));
  auto view = cover<OVNewbieCoverView1>();
  const ui::Rect button = view->skipButton->frame(), line = view->skipLine->frame();
  EXPECT_DOUBLE_EQ(button.midY(), 20 + 22);
  if (button.height() == 30) { EXPECT_EQ(button.minY(), 27); }
  EXPECT_EQ(line.height(), 1);
  EXPECT_DOUBLE_EQ(line.minY(), button.maxY() - 5);
  EXPECT_EQ(line.minX(), button.minX());
  EXPECT_EQ(line.width(), button.width());
  int skips = 0;
  view->skipBlock = [&] { ++skips; };
  view->skipButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(skips, 1);
}

TEST_F(NewbieTest, HintOfTheFirstStepSitsFurtherBelowTheLastBubbleOnTallScreens) {
  for (const auto& [size, gap] : {std::pair{ui::Size{414, 736}, 45.0}, std::pair{ui::Size{414, 896}, 90.0},
                                  std::pair{ui::Size{375, 812}, 90 * 375.0 / 414}}) {
    ui::ScopedMainScreen screen(phone(size.width, size.height));
    auto view = cover<OVNewbieCoverView1>();
    auto bubble = find<ui::Label>(*view, "Guide_Choose_Sell_Buy_Text");
    auto hint = find<ui::Label>(*view, "Guide_Next_Step_Text");
    ASSERT_TRUE(bubble && hint);
    EXPECT_NEAR(hint->frame().minY() - bubble->frame().maxY(), gap, 1e-5) << size.height;
  }
}

TEST_F(NewbieTest, WrappedBubbleIs200WideAndAsHighAsItsLinesAt190) {
  ui::ScopedMainScreen screen(phone(414, 736));
  OVSetLocalizedStringsStandIn({{"Guide_Line_Tip_Text", "Drag the chart to see older prices, pinch it to zoom in and "
                                                        "out, and hold it to read one bar"}});
  auto view = cover<OVNewbieCoverView2>();
  auto bubble = find<OVNewbieTextLabel>(*view, OVLocalizedString("Guide_Line_Tip_Text"));
  ASSERT_TRUE(bubble);
  ui::Label probe;
  probe.setFont(bubble->font());
  probe.setNumberOfLines(0);
  probe.setText(bubble->text());
  const double lines = probe.sizeThatFits({190, 1e6}).height / bubble->font().lineHeight();
  ASSERT_NEAR(lines, std::round(lines), 0.05);
  EXPECT_GE(std::round(lines), 3);
  EXPECT_EQ(bubble->frame().width(), 200);
  EXPECT_NEAR(bubble->frame().height(), std::round(lines) * bubble->font().lineHeight() + 11, 0.5);
}

TEST_F(NewbieTest, LastStepCoversShowNoSkipAndEachButtonRunsOnlyItsOwnBlock) {
  auto five = cover<OVNewbieCoverView5>();
  auto fresh = cover<OVNewbieCoverViewNew>();
  std::vector<std::string> ran;
  for (OVNewbieBaseCoverView* view : std::initializer_list<OVNewbieBaseCoverView*>{five.get(), fresh.get()}) {
    view->skipBlock = [&] { ran.push_back("skip"); };
    EXPECT_TRUE(view->skipButton->isHidden());
    EXPECT_TRUE(view->skipLine->isHidden());
  }
  five->iknowBlock = [&] { ran.push_back("five iknow"); };
  five->againBlock = [&] { ran.push_back("five again"); };
  fresh->iknowBlock = [&] { ran.push_back("new iknow"); };
  button(*five, "i know").sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  button(*five, "see again").sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  button(*fresh, "i know").sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(ran, (std::vector<std::string>{"five iknow", "five again", "new iknow"}));

  // I-know sits 13 above see-again, which sits 75 × s above the bottom.
  EXPECT_NEAR(button(*five, "i know").frame().maxY(), button(*five, "see again").frame().minY() - 13, 1e-5);
  EXPECT_NEAR(button(*five, "see again").frame().maxY(), 812 - 75 * 375.0 / 414, 1e-5);
  EXPECT_EQ(button(*five, "i know").frame().size, (ui::Size{172, 33}));
}

TEST_F(NewbieTest, QuotationDetailBubbleTakesBothEdges) {
  ui::ScopedMainScreen screen(phone(375, 812, 44));
  auto view = cover<OVNewbieCoverViewNew>();
  const double s = 375.0 / 414;
  EXPECT_NEAR(view->bubble->frame().minX(), 10 * s, 1e-5);
  EXPECT_NEAR(view->bubble->frame().maxX(), 375 - 10 * s, 1e-5);
  EXPECT_NEAR(view->bubble->frame().minY(), (44 + 75) * s, 1e-5);
  EXPECT_NEAR(button(*view, "i know").frame().maxY(), 812 - 120 * s, 1e-5);
}

// The pager ---------------------------------------------------------------------------------

class NewbiePagerTest : public NewbieTest {
 protected:
  std::shared_ptr<OVNewbieController> present() {
    auto pager = std::make_shared<OVNewbieController>();
    EXPECT_EQ(pager->modalPresentationStyle(), ui::ModalPresentationStyle::OverCurrentContext);
    root->presentViewController(pager, false);
    finish();
    pager->view()->layoutIfNeeded();
    pager->collection->layoutIfNeeded();
    return pager;
  }
};

TEST_F(NewbiePagerTest, LoadsTheScreenshotOfTheScreenShape) {
  for (const auto& [size, file] : {std::pair{ui::Size{414, 736}, "new-2208-1.jpg"},
                                   std::pair{ui::Size{414, 896}, "new-2688-1.jpg"}}) {
    SCOPED_TRACE(file);
    ui::ScopedMainScreen screen(phone(size.width, size.height));
    const auto expected = ui::Image::fromFile((foundation::Bundle::resourcesDirectory() / file).string());
    ASSERT_TRUE(expected) << "the screenshot ships with the application";
    auto& decodes = ui::DecodedImageCache::shared();
    decodes.clear();
    OVNewbieController pager;
    ASSERT_EQ(pager.images().size(), 1u);
    EXPECT_EQ(decodes.bytesHeld(), 0u) << "decoded when its page draws";
    EXPECT_EQ(pager.images()[0]->size(), expected->size());
    EXPECT_EQ(pager.images()[0]->pixel(10, 10), expected->pixel(10, 10));
  }
}

TEST_F(NewbiePagerTest, OnePageDoesNotScrollOnTapAndClosesOnlyByIKnow) {
  auto pager = present();
  ASSERT_EQ(pager->numberOfItemsInSection(*pager->collection, 0), 1);
  auto cell = std::dynamic_pointer_cast<OVNewbieCell>(pager->collection->cellForItemAtIndexPath(ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->coverView, pager->coverNew());
  const ui::Point offset = pager->collection->contentOffset();
  finger->tap(ui::Point{200, 400});
  finish();
  EXPECT_EQ(pager->collection->contentOffset(), offset);
  EXPECT_EQ(root->presentedViewController(), pager);
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderedPicture("guide-pager.png"), 1));
  tap(button(*pager->coverNew(), "i know"));
  EXPECT_FALSE(root->presentedViewController());
}

TEST_F(NewbiePagerTest, AMissingScreenshotStillGivesAPageWithItsCover) {
  testsupport::TemporaryFolder empty;
  const char* shipped = std::getenv("VUVUZ_RESOURCES");
  const std::string previous = shipped ? shipped : "";
  ::setenv("VUVUZ_RESOURCES", empty.path().c_str(), 1);
  auto pager = present();
  ASSERT_EQ(pager->images().size(), 1u) << "read while the folder is empty";
  if (shipped)
    ::setenv("VUVUZ_RESOURCES", previous.c_str(), 1);
  else
    ::unsetenv("VUVUZ_RESOURCES");
  ASSERT_EQ(pager->images().size(), 1u);
  ASSERT_TRUE(pager->images()[0]);
  EXPECT_EQ(pager->images()[0]->size(), ui::Screen::mainScreen().size());
  tap(button(*pager->coverNew(), "i know"));
  EXPECT_FALSE(root->presentedViewController());
}

// The quote-detail coach mark -----------------------------------------------------------------

class CoachMarkTest : public NewbieTest {
 protected:
  CoachMarkTest() {
    foundation::UserDefaults::standardUserDefaults().removeObjectForKey(kQuotationFirstAppearKey);
    navigation = std::make_shared<ui::NavigationController>(make("symbol"));
    show(navigation);
    finger = std::make_unique<testsupport::TouchDriver>(window->touchDispatcher(), clock());
  }
  std::shared_ptr<ZUDNewNewbieController> shown() const {
    return std::dynamic_pointer_cast<ZUDNewNewbieController>(navigation->presentedViewController());
  }
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(CoachMarkTest, FirstAppearancePresentsItAndStoresYesAtOnceLaterOnesNever) {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  ZUDNewNewbieController::presentOnFirstAppearance(*navigation->topViewController());
  EXPECT_TRUE(defaults.boolForKey(kQuotationFirstAppearKey)) << "stored before anything is dismissed";
  finish();
  auto mark = shown();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->modalPresentationStyle(), ui::ModalPresentationStyle::OverCurrentContext);
  mark->dismissViewController(false);
  finish();

  navigation->pushViewController(make("another symbol"), false);
  finish();
  for (int i = 0; i < 2; ++i) {
    ZUDNewNewbieController::presentOnFirstAppearance(*navigation->topViewController());
    finish();
    EXPECT_FALSE(shown()) << i;
  }
}

TEST_F(CoachMarkTest, HighlightedButtonSitsUnderTheStatusBarOrTheNotch) {
  for (const auto& [top, expected] : {std::pair{20.0, 26.0}, std::pair{44.0, 50.0}}) {
    SCOPED_TRACE(top);
    ui::ScopedMainScreen screen(phone(375, top > 20 ? 812 : 667, top));
    auto mark = std::make_shared<ZUDNewNewbieController>();
    mark->view()->setFrame(ui::Screen::mainScreen().bounds());
    mark->view()->layoutIfNeeded();
    EXPECT_EQ(mark->moreButton->frame(), (ui::Rect{{375 - 10 - 32, expected}, {32, 32}}));
    EXPECT_EQ(mark->downArrowImageView->frame(), (ui::Rect{{375 - 26 - 7.5, expected + 32}, {15, 30}}));
    auto bubble = mark->bubble.lock();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->frame().width(), 160);
    EXPECT_EQ(bubble->frame().maxX(), 375 - 10);
    EXPECT_EQ(bubble->frame().minY(), expected + 32 + 30 + 8);
  }
}

TEST_F(CoachMarkTest, ATapOnTheDimmedAreaOrIKnowClosesIt) {
  for (bool onIKnow : {false, true}) {
    SCOPED_TRACE(onIKnow);
    foundation::UserDefaults::standardUserDefaults().removeObjectForKey(kQuotationFirstAppearKey);
    ZUDNewNewbieController::presentOnFirstAppearance(*navigation->topViewController());
    finish();
    auto mark = shown();
    ASSERT_TRUE(mark);
    window->layoutIfNeeded();
    if (!onIKnow) { EXPECT_TRUE(ui::renderViewToPng(*window, renderedPicture("coach-mark.png"), 1)); }
    if (onIKnow)
      finger->tap(*mark->iknowButton.lock());
    else
      finger->tap(ui::Point{40, 400});
    finish();
    EXPECT_FALSE(shown());
  }
}

}  // namespace
