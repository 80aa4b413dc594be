// The safe-service banner: its geometry from the measured texts, the text change 3 seconds after
// each placing on the manual clock, and the tap.
#include "WITHDRAW/VW/OVApplicationSafeServiceView.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::string testingText() { return OVLocalizedString("Trading_Environment_Testing"); }
std::string safeText() { return OVLocalizedString("Safe_Trading_Environment"); }

// Widths by text, so the pill's width can be told exactly.
OVApplicationSafeServiceView::TextMeasurer fakeMeasurer(double testing, double safe) {
  return [=](const std::string& text) { return text == testingText() ? testing : text == safeText() ? safe : 0; };
}

class SafeServiceView : public testsupport::ManualClockTest {
 protected:
  SafeServiceView() { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(SafeServiceView, ThePillFitsTheLongerOfBothTexts) {
  struct Case {
    double testing, safe, width;
  };
  for (const Case& c : {Case{120, 90, 184}, Case{90, 130.5, 194.5}, Case{100, 100, 164}}) {
    SCOPED_TRACE(c.width);
    auto banner = OVApplicationSafeServiceView::create(fakeMeasurer(c.testing, c.safe));
    EXPECT_EQ(banner->frame(), (ui::Rect{{0, 0}, {375, 48}}));
    EXPECT_EQ(banner->bgView->frame(), (ui::Rect{{24, 16}, {c.width, 24}}));
    EXPECT_EQ(banner->textLabel->frame(), (ui::Rect{{36.5, 0}, {c.width - 63, 24}}));
    EXPECT_EQ(banner->arrowImageView->frame(), (ui::Rect{{c.width - 12, 7}, {5.5, 10}}));
    EXPECT_EQ(banner->serviceImageView->frame(), (ui::Rect{{7.5, 0}, {48, 48}}));
    EXPECT_EQ(banner->serviceImageView->superview().get(), static_cast<ui::View*>(banner.get())) << "over the pill's left end";
  }
  // The real measure gives a pill wider than either text.
  auto banner = OVApplicationSafeServiceView::create();
  EXPECT_GT(banner->bgView->frame().size.width,
            std::max(OVApplicationSafeServiceView::systemMeasurer()(testingText()),
                     OVApplicationSafeServiceView::systemMeasurer()(safeText())) + 63);
}

TEST_F(SafeServiceView, SaysSafeExactlyThreeSecondsAfterItIsPlaced) {
  auto banner = OVApplicationSafeServiceView::create(fakeMeasurer(100, 100));
  auto screen = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
  advance(10);
  EXPECT_EQ(banner->textLabel->text(), testingText()) << "nothing happens before it is placed";
  screen->addSubview(banner);
  advance(2.999);
  EXPECT_EQ(banner->textLabel->text(), testingText());
  const double width = banner->bgView->frame().size.width;
  advance(0.001);
  EXPECT_EQ(banner->textLabel->text(), safeText());
  EXPECT_EQ(banner->bgView->frame().size.width, width) << "no resize on the switch";
  banner->removeFromSuperview();
  advance(5);
  EXPECT_EQ(banner->textLabel->text(), safeText()) << "it never goes back";
}

TEST_F(SafeServiceView, AnImmediateRemovalStillSwitchesAndKeepsTheBannerUntilThen) {
  auto screen = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
  auto banner = OVApplicationSafeServiceView::create(fakeMeasurer(100, 100));
  auto label = banner->textLabel;
  std::weak_ptr<OVApplicationSafeServiceView> weak = banner;
  screen->addSubview(banner);
  banner->removeFromSuperview();
  banner.reset();
  EXPECT_FALSE(weak.expired()) << "held by its pending change";
  advance(3);
  EXPECT_EQ(label->text(), safeText());
  EXPECT_TRUE(weak.expired()) << "and let go once it has run";
}

TEST_F(SafeServiceView, ATapAnywhereRunsTheBlockWhenOneIsSet) {
  auto screen = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
  auto banner = OVApplicationSafeServiceView::create(fakeMeasurer(100, 100));
  screen->addSubview(banner);
  testsupport::TouchDriver finger(screen, clock());
  finger.tap(ui::Point{300, 10});  // no block: nothing
  int taps = 0;
  banner->setBlock([&] { ++taps; });
  for (ui::Point p : {ui::Point{300, 10}, ui::Point{30, 24}, ui::Point{60, 28}}) finger.tap(p);
  EXPECT_EQ(taps, 3) << "beside the pill, on the shield, on the text";
  finger.tap(ui::Point{300, 60});
  EXPECT_EQ(taps, 3) << "below the banner";
}

}  // namespace
