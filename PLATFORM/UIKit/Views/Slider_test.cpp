#include "UIKit/Views/Slider.h"

#include "UIKit/Drawing/Render.h"
#include "support/TouchDriver.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui {
namespace {

struct ValueLog {
  std::vector<float> values;
  Control::Action action() {
    return [this](Control& c, ControlEvent) { values.push_back(static_cast<Slider&>(c).value()); };
  }
};

std::shared_ptr<Slider> makeSlider(float min, float max, float value) {
  auto s = std::make_shared<Slider>(Rect{0, 0, 228, 30});  // 200 points of travel for a 28-point thumb
  s->setMinimumValue(min);
  s->setMaximumValue(max);
  s->setValue(value);
  return s;
}

TEST(Slider, ValueStaysInsideItsBounds) {
  struct Case {
    const char* what;
    float min, max, set, expected;
  } cases[] = {
      {"inside", 2, 100, 14.7f, 14.7f},
      {"below", 2, 100, 1, 2},
      {"above", 2, 100, 250, 100},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = makeSlider(c.min, c.max, c.set);
    EXPECT_EQ(s->value(), c.expected);
  }
  auto s = makeSlider(0, 10, 5);
  s->setMinimumValue(20);  // past the maximum: the maximum follows, the value is pulled in
  EXPECT_EQ(s->maximumValue(), 20);
  EXPECT_EQ(s->value(), 20);
  s->setValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(s->value(), 20);
}

TEST(Slider, DraggingTheThumbSendsEachNewValue) {
  auto s = makeSlider(0, 100, 0);
  ValueLog log;
  s->addTarget(log.action(), ControlEventValueChanged);
  s->setValue(50);  // from code: nothing sent
  EXPECT_TRUE(log.values.empty());
  Rect thumb = s->thumbRect();
  EXPECT_DOUBLE_EQ(thumb.midX(), 114);
  // Grabbed off-centre, the thumb keeps that offset instead of jumping under the finger.
  s->beginTracking({thumb.midX() + 5, 15});
  s->continueTracking({thumb.midX() + 5 + 40, 15});
  s->continueTracking({thumb.midX() + 5 + 40, 20});  // no horizontal move: nothing new
  s->continueTracking({1000, 15});
  s->endTracking({1000, 15});
  EXPECT_EQ(log.values, (std::vector<float>{70, 100}));
  EXPECT_EQ(s->value(), 100);
}

TEST(Slider, TouchesAwayFromTheThumbAreNotTracked) {
  auto s = makeSlider(0, 100, 0);
  ValueLog log;
  s->addTarget(log.action(), ControlEventValueChanged | ControlEventTouchDown);
  s->beginTracking({200, 15});
  EXPECT_FALSE(s->isTracking());
  s->continueTracking({100, 15});
  EXPECT_TRUE(log.values.empty());
  EXPECT_EQ(s->value(), 0);
}

TEST(Slider, ANonContinuousSliderReportsOnceOnRelease) {
  auto s = makeSlider(0, 100, 0);
  s->setContinuous(false);
  ValueLog log;
  s->addTarget(log.action(), ControlEventValueChanged);
  Point start{s->thumbRect().midX(), 15};
  s->beginTracking(start);
  s->continueTracking({start.x + 50, 15});
  s->continueTracking({start.x + 100, 15});
  EXPECT_TRUE(log.values.empty());
  s->endTracking({start.x + 100, 15});
  EXPECT_EQ(log.values, std::vector<float>{50});
}

class SliderGlideTest : public testsupport::ManualClockTest {};

TEST_F(SliderGlideTest, AnAnimatedChangeGlidesTheThumbWhileTheValueLandsAtOnce) {
  auto s = makeSlider(0, 100, 0);
  s->layoutIfNeeded();
  s->setValue(100, true);
  EXPECT_EQ(s->value(), 100);
  EXPECT_DOUBLE_EQ(s->thumbView().presentationCenter().x, 14);
  advance(0.125);
  EXPECT_NEAR(s->thumbView().presentationCenter().x, 114, 1e-6);  // half way at the middle of the glide
  advance(0.125);
  EXPECT_DOUBLE_EQ(s->thumbView().presentationCenter().x, s->thumbRect().midX());
  s->setValue(0);  // not animated: there at once
  EXPECT_DOUBLE_EQ(s->thumbView().presentationCenter().x, 14);
}

TEST_F(SliderGlideTest, AFingerOffTheThumbLeavesTheSliderFreeForAFingerOnIt) {
  auto root = std::make_shared<View>(Rect{0, 0, 228, 30});
  auto s = makeSlider(0, 100, 0);
  root->addSubview(s);
  ValueLog log;
  s->addTarget(log.action(), ControlEventValueChanged);
  testsupport::TouchDriver finger{root, clock()};
  finger.down({200, 15}, 1);  // off the thumb: refused, and still down
  EXPECT_FALSE(s->isTracking());
  Point thumb = s->thumbRect().center();
  finger.down(thumb, 2);
  EXPECT_TRUE(s->isTracking());
  finger.moveTo(thumb, {thumb.x + 100, 15}, 0.1, 2);
  finger.up({thumb.x + 100, 15}, 2);
  finger.up({200, 15}, 1);
  EXPECT_FALSE(s->isTracking());
  ASSERT_FALSE(log.values.empty());
  EXPECT_EQ(log.values.back(), 50);
}

TEST(Slider, TheThumbTakesNoTouchesOfItsOwnAndTheTrackFillsToIt) {
  auto s = makeSlider(0, 100, 50);
  s->setMinimumTrackTintColor(Color::black());
  s->setMaximumTrackTintColor(Color::whiteColor());
  auto image = renderView(*s, 1);
  EXPECT_EQ(s->hitTest(s->thumbRect().center()), s);
  EXPECT_EQ(image->pixel(50, 15), 0xFF000000u);  // left of the thumb: filled
  EXPECT_EQ(image->pixel(180, 15), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace ui
