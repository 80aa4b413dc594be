// The like emitter's hearts on the manual clock with a fixed random sequence: where a heart
// starts, the curve and times drawn from the sequence, the recycling of the heart whose group
// stopped, reuse from the pool, the key after the count wraps, and a view too small to send.
#include "UTIL/EMITTER/OVEmitter.h"

#include "UIKit/Animation/AnimationGroup.h"
#include "UIKit/Animation/RandomSource.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <numbers>

namespace {

class EmitterTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<OVEmitter> emitter = std::make_shared<OVEmitter>(ui::Rect{0, 0, 32, 400});
  std::deque<std::uint32_t> sequence;
  ui::ScopedRandomSource random{[this] {
    if (sequence.empty()) return std::uint32_t{0};
    const auto r = sequence.front();
    sequence.pop_front();
    return r;
  }};
  // One heart's draws: picture (new hearts only), end x, first control, second control, rise, shrink.
  void queue(std::initializer_list<std::uint32_t> values) { sequence.insert(sequence.end(), values); }
  const ui::AnimationGroup& groupOf(const ui::ImageView& heart) {
    const auto* group = ui::animationGroup(heart, emitter->keyOf(heart));
    EXPECT_NE(group, nullptr);
    return *group;
  }
};

TEST_F(EmitterTest, OneSendMakesOneHeartOnTheDrawnCurve) {
  // 7 % 5 + 1 = picture 3; end 45 % 32 = 13; controls (70 % 32 / 2, 901 % 400 / 2) and
  // (16 + 33 % 32 / 2, 200 + 250 / 2); rise 1.2 + 13 % 9 / 10; shrink 1 + 27 % 10 / 10.
  queue({7, 45, 70, 901, 33, 250, 13, 27});
  emitter->sendUpEmitter();
  ASSERT_EQ(emitter->keepArray().size(), 1u);
  const auto& heart = emitter->keepArray().front();
  EXPECT_EQ(heart->superview().get(), emitter.get());
  EXPECT_EQ(heart->bounds().size, (ui::Size{30, 30}));
  EXPECT_EQ(heart->center(), (ui::Point{31, 415})) << "its corner at the bottom centre (16, 400)";
  EXPECT_NEAR(std::atan2(heart->transform().b, heart->transform().a), std::numbers::pi / 2, 1e-9);
  EXPECT_EQ(emitter->keyOf(*heart), "animation1");
  const auto& group = groupOf(*heart);
  ASSERT_TRUE(group.position);
  EXPECT_EQ(group.position->path, (ui::CubicBezierPath{{16, 400}, {3, 50.5}, {16.5, 325}, {13, 0}}));
  EXPECT_TRUE(group.position->rotatesWithPath);
  EXPECT_EQ(group.position->curve, ui::AnimationCurve::EaseIn);
  EXPECT_DOUBLE_EQ(group.position->duration, 1.6);
  EXPECT_DOUBLE_EQ(group.duration, 1.6);
  ASSERT_EQ(group.animations.size(), 2u);
  EXPECT_EQ(group.animations[0].property, ui::AnimatableProperty::Scale);
  EXPECT_DOUBLE_EQ(group.animations[0].fromValue, 1.1f);
  EXPECT_DOUBLE_EQ(group.animations[0].toValue, 0.7f);
  EXPECT_DOUBLE_EQ(group.animations[0].duration, 1.7);
  EXPECT_FALSE(group.animations[0].fillsForwards);
  EXPECT_EQ(group.animations[1].property, ui::AnimatableProperty::Alpha);
  EXPECT_DOUBLE_EQ(group.animations[1].duration, 1.6);
  EXPECT_FALSE(group.removedOnCompletion);
  EXPECT_TRUE(emitter->deletArray().empty());
}

TEST_F(EmitterTest, TheHeartWhoseGroupStoppedIsRecycledAndReusedWithItsPicture) {
  queue({0, 1, 1, 1, 1, 1, 8, 0});  // picture 1, rises 2.0 s
  emitter->sendUpEmitter();
  queue({4, 1, 1, 1, 1, 1, 0, 0});  // picture 5, rises 1.2 s: the younger one ends first
  emitter->sendUpEmitter();
  const auto older = emitter->keepArray()[0], younger = emitter->keepArray()[1];
  advance(1.25);
  ASSERT_EQ(emitter->keepArray().size(), 1u);
  EXPECT_EQ(emitter->keepArray().front(), older) << "the oldest heart keeps flying";
  ASSERT_EQ(emitter->deletArray().size(), 1u);
  EXPECT_EQ(emitter->deletArray().front(), younger);
  EXPECT_FALSE(younger->superview());
  EXPECT_EQ(ui::animationGroup(*younger, "animation2"), nullptr);

  const auto picture = younger->image();
  queue({1, 1, 1, 1, 1, 0, 0});  // no picture drawn for a pooled heart
  emitter->sendUpEmitter();
  EXPECT_TRUE(emitter->deletArray().empty());
  EXPECT_EQ(emitter->keepArray().back(), younger);
  EXPECT_EQ(younger->image(), picture);
  EXPECT_EQ(emitter->keyOf(*younger), "animation3");
  advance(2);
  EXPECT_TRUE(emitter->keepArray().empty());
  EXPECT_EQ(emitter->deletArray().size(), 2u) << "the pool holds the most hearts that flew at once";
}

TEST_F(EmitterTest, TheCountWrapsToZeroAndTooSmallAViewSendsNothing) {
  emitter->zanCount = OVEmitter::kCountWrap - 1;
  emitter->sendUpEmitter();
  EXPECT_EQ(emitter->zanCount, 0);
  EXPECT_EQ(emitter->keyOf(*emitter->keepArray().front()), "animation0");

  for (const ui::Rect frame : {ui::Rect{0, 0, 0, 400}, ui::Rect{0, 0, 32, 0.5}, ui::Rect{0, 0, 0.9, 0.9}}) {
    auto small = std::make_shared<OVEmitter>(frame);
    small->sendUpEmitter();
    EXPECT_EQ(small->zanCount, 0);
    EXPECT_TRUE(small->keepArray().empty());
    EXPECT_TRUE(small->subviews().empty());
  }
}

}  // namespace
