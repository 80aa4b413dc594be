#include "UIKit/Views/ProgressHUD.h"

#include "UIKit/Drawing/Render.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A white page with a black band across its middle, where a page's row text would lie.
ViewPtr pageWithBand() {
  auto page = std::make_shared<View>(Rect(0, 0, 320, 400));
  page->setBackgroundColor(Color::white(1));
  auto band = std::make_shared<View>(Rect(0, 190, 320, 20));
  band->setBackgroundColor(Color::black());
  page->addSubview(band);
  return page;
}

std::shared_ptr<ProgressHUD> message(const ViewPtr& page, const std::string& text) {
  auto hud = ProgressHUD::showAddedTo(page, false);
  hud->setMode(ProgressHUD::Mode::Text);
  hud->box()->setBackgroundColor(Color::black().withAlpha(0.8));
  hud->label()->setText(text);
  page->layoutIfNeeded();
  return hud;
}

}  // namespace

// A translucent box colour stands for the device's blurred box: the page under it must not show,
// so the box reads the same over the page's dark band as over its white.
TEST(ProgressHUD, ABoxLetsNothingOfThePageThrough) {
  auto page = pageWithBand();
  auto hud = message(page, "Code sent");
  const Rect box = hud->box()->frame();
  ASSERT_LT(box.minY() + 6, 190) << "the box must reach over the white above the band";
  ASSERT_GT(box.maxY(), 210);
  auto picture = renderView(*page);
  const auto at = [&](double x, double y) { return picture->pixel(int(x * 2), int(y * 2)); };
  const uint32_t overWhite = at(box.minX() + 4, box.minY() + 6), overBand = at(box.minX() + 4, 200);
  EXPECT_EQ(overBand, overWhite) << std::hex << overBand << " over the band, " << overWhite << " over white";
}

// Rows, headers and views the page adds or raises after the HUD go under it.
TEST(ProgressHUD, StaysAboveWhatItsPageAddsOrRaisesLater) {
  auto page = pageWithBand();
  auto hud = message(page, "Saved");
  auto header = std::make_shared<View>(Rect(0, 0, 320, 40));
  page->addSubview(header);
  EXPECT_EQ(page->subviews().back(), hud);
  page->bringSubviewToFront(*page->subviews().front());
  EXPECT_EQ(page->subviews().back(), hud);
  page->insertSubview(std::make_shared<View>(), page->subviews().size());
  EXPECT_EQ(page->subviews().back(), hud);
  // A second HUD still goes over the first.
  auto second = ProgressHUD::showAddedTo(page, false);
  EXPECT_EQ(page->subviews().back(), second);
  EXPECT_EQ(ProgressHUD::forView(*page), second);
}

// A square box suits a spinner with a word under it; a long message keeps its own shape instead
// of a box with a wide empty band.
TEST(ProgressHUD, ASquareBoxOnlyWhereTheContentIsNearlySquare) {
  struct Case {
    const char* text;
    bool square;
  } cases[] = {{"OK", true}, {"Code sent to 138****0001 by text message", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto page = pageWithBand();
    auto hud = ProgressHUD::showAddedTo(page, false);
    hud->label()->setText(c.text);
    hud->setSquare(true);
    page->layoutIfNeeded();
    const Size box = hud->box()->frame().size;
    EXPECT_EQ(box.width == box.height, c.square) << box.width << " x " << box.height;
    EXPECT_LE(hud->label()->frame().maxX(), box.width);
  }
}

// An offset moves the box off what it would cover, never out of the covered view.
TEST(ProgressHUD, AnOffsetMovesTheBoxButKeepsItInside) {
  auto page = pageWithBand();
  auto hud = message(page, "Wrong password");
  const Rect centred = hud->box()->frame();
  hud->setOffset({0, 120});
  page->layoutIfNeeded();
  EXPECT_EQ(hud->box()->frame(), centred.offsetBy(0, 120));
  hud->setOffset({0, 5000});
  page->layoutIfNeeded();
  EXPECT_EQ(hud->box()->frame().maxY(), 400);
  EXPECT_EQ(hud->box()->frame().minX(), centred.minX());
}

// A message shown right after a HUD began to fade must not go with it: the fading one is not found
// again, so the message gets a HUD of its own that stays when the fade ends.
TEST(ProgressHUD, AHudFadingOutIsNotFoundAgainSoWhatShowsNextStays) {
  testsupport::ScopedManualClock clock;
  auto page = pageWithBand();
  auto loading = ProgressHUD::showAddedTo(page, false);
  ASSERT_EQ(ProgressHUD::forView(*page), loading);

  loading->hideAnimated(true);
  EXPECT_TRUE(loading->isHiding());
  EXPECT_EQ(ProgressHUD::forView(*page), nullptr) << "a fading HUD would take the next message with it";

  auto next = message(page, "Saved");
  EXPECT_EQ(ProgressHUD::forView(*page), next);
  clock.advance(1);
  EXPECT_EQ(loading->superview(), nullptr) << "the fade ends by removing the old HUD";
  EXPECT_EQ(next->superview(), page);
  EXPECT_EQ(ProgressHUD::forView(*page), next);
}
