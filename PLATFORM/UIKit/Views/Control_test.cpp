#include "UIKit/Views/Button.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Switch.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {
struct Recorder {
  std::vector<uint32_t> events;
  Control::Action action() {
    return [this](Control&, ControlEvent e) { events.push_back(e); };
  }
};
}  // namespace

TEST(Control, TrackingSendsTheTouchEventsInOrder) {
  struct Case {
    const char* what;
    std::vector<Point> moves;
    Point end;
    bool cancel;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"tap", {}, {10, 10}, false, {ControlEventTouchDown, ControlEventTouchUpInside, ControlEventPrimaryActionTriggered}},
      {"drag out and release",
       {{300, 300}},
       {300, 300},
       false,
       {ControlEventTouchDown, ControlEventTouchDragOutside, ControlEventTouchDragExit, ControlEventTouchUpOutside}},
      {"slop still counts as inside", {}, {100, 50}, false,
       {ControlEventTouchDown, ControlEventTouchUpInside, ControlEventPrimaryActionTriggered}},
      {"cancelled", {}, {}, true, {ControlEventTouchDown, ControlEventTouchCancel}},
  };
  for (auto& c : cases) {
    auto control = std::make_shared<Control>(Rect{0, 0, 44, 44});
    Recorder r;
    control->addTarget(r.action(), ControlEventAllEvents);
    control->beginTracking({10, 10});
    EXPECT_TRUE(control->isHighlighted()) << c.what;
    for (Point p : c.moves) control->continueTracking(p);
    if (c.cancel) control->cancelTracking();
    else control->endTracking(c.end);
    EXPECT_EQ(r.events, c.expected) << c.what;
    EXPECT_FALSE(control->isHighlighted()) << c.what;
  }
}

TEST(Control, TargetsFilterByEventAndCanBeRemovedWhileFiring) {
  auto control = std::make_shared<Control>(Rect{0, 0, 10, 10});
  int changed = 0, touched = 0;
  control->addTarget([&](Control&, ControlEvent) { ++changed; }, ControlEventValueChanged);
  Control::ActionId once = 0;
  once = control->addTarget(
      [&](Control& c, ControlEvent) {
        ++touched;
        c.removeTarget(once);
      },
      ControlEventTouchUpInside);
  control->sendActionsForControlEvents(ControlEventValueChanged);
  control->sendActionsForControlEvents(ControlEventTouchUpInside);
  control->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(control->addTarget(nullptr, ControlEventAllEvents), 0u);
}

TEST(Control, DisabledControlsTakeNoTouchesAndAreSkippedByHitTesting) {
  auto root = std::make_shared<View>(Rect{0, 0, 100, 100});
  auto button = std::make_shared<Button>(Rect{0, 0, 50, 50});
  root->addSubview(button);
  EXPECT_EQ(root->hitTest({10, 10}), button);
  button->setEnabled(false);
  EXPECT_EQ(root->hitTest({10, 10}), root);
  Recorder r;
  button->addTarget(r.action(), ControlEventAllEvents);
  button->beginTracking({10, 10});
  button->endTracking({10, 10});
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(button->state(), ControlStateDisabled);
}

TEST(Button, ContentPerStateFallsBackToNormal) {
  auto button = std::make_shared<Button>(Rect{0, 0, 120, 40});
  auto icon = Image::filled({10, 10}, Color::black());
  button->setTitle("Buy");
  button->setTitle("Buying", ControlStateHighlighted);
  button->setTitleColor(Color::rgba(0, 1, 0), ControlStateSelected);
  button->setImage(icon);
  struct Case {
    std::function<void()> set;
    std::string title;
    Color color;
  } cases[] = {
      {[&] {}, "Buy", Color::whiteColor()},
      {[&] { button->setHighlighted(true); }, "Buying", Color::whiteColor()},
      {[&] { button->setHighlighted(false), button->setSelected(true); }, "Buy", Color::rgba(0, 1, 0)},
      {[&] { button->setHighlighted(true); }, "Buy", Color::rgba(0, 1, 0)},  // selected + highlighted
      {[&] { button->setSelected(false), button->setHighlighted(false), button->setEnabled(false); }, "Buy",
       Color::whiteColor()},
  };
  for (auto& c : cases) {
    c.set();
    EXPECT_EQ(button->currentTitle(), c.title);
    EXPECT_EQ(button->titleLabel()->text(), c.title);
    EXPECT_EQ(button->titleLabel()->textColor(), c.color) << c.title;
    EXPECT_EQ(button->currentImage(), icon);
  }
  button->setTitle(std::nullopt, ControlStateHighlighted);
  EXPECT_EQ(button->titleForState(ControlStateHighlighted), "Buy");
}

TEST(Button, LaysOutImageAndTitleByAlignmentAndInsets) {
  auto button = std::make_shared<Button>(Rect{0, 0, 200, 40});
  button->setImage(Image::filled({20, 20}, Color::black()));
  button->setTitle("Trade");
  button->layoutIfNeeded();
  Rect image = button->imageView()->frame(), title = button->titleLabel()->frame();
  double total = image.size.width + title.size.width;
  EXPECT_NEAR(image.minX(), (200 - total) / 2, 1e-9);
  EXPECT_EQ(title.minX(), image.maxX());
  EXPECT_EQ(image.midY(), 20);

  button->setContentHorizontalAlignment(ContentHorizontalAlignment::Left);
  button->setContentEdgeInsets({0, 12, 0, 0});
  button->setTitleEdgeInsets({0, 8, 0, -8});
  button->layoutIfNeeded();
  EXPECT_EQ(button->imageView()->frame().minX(), 12);
  EXPECT_EQ(button->titleLabel()->frame().minX(), 12 + 20 + 8);

  Size fit = button->sizeThatFits({});
  EXPECT_EQ(fit.width, 12 + 20 + title.size.width);
  EXPECT_EQ(fit.height, std::max(20.0, title.size.height));
}

// A narrow button whose title may take two lines wraps it within its width and gives the label
// both lines' height; a one-line title stays one line high.
TEST(Button, ATitleAllowedTwoLinesWrapsWithinTheButton) {
  auto button = std::make_shared<Button>(Rect{0, 0, 70, 44});
  button->titleLabel()->setFont(Font::systemFont(15));
  button->setTitle("Pending price");
  const double line = button->titleLabel()->sizeThatFits({0, 0}).height;
  ASSERT_GT(button->titleLabel()->sizeThatFits({0, 0}).width, 70) << "the title must not fit one line";
  button->layoutIfNeeded();
  EXPECT_EQ(button->titleLabel()->frame().height(), line);
  button->titleLabel()->setNumberOfLines(2);
  button->titleLabel()->setLineBreakMode(LineBreakMode::WordWrap);
  button->setNeedsLayout();
  button->layoutIfNeeded();
  EXPECT_GT(button->titleLabel()->frame().height(), 1.5 * line);
  EXPECT_LE(button->titleLabel()->frame().maxX(), 70);
  EXPECT_EQ(button->titleLabel()->lineCount(), 2);
}

TEST(Button, BackgroundImageFollowsState) {
  auto button = std::make_shared<Button>(Rect{0, 0, 10, 10});
  button->setBackgroundImage(Image::filled({1, 1}, Color::rgba(1, 0, 0)));
  button->setBackgroundImage(Image::filled({1, 1}, Color::rgba(0, 0, 1)), ControlStateHighlighted);
  EXPECT_EQ(renderView(*button, 1)->pixel(5, 5), 0xFFFF0000u);
  button->setHighlighted(true);
  EXPECT_EQ(renderView(*button, 1)->pixel(5, 5), 0xFF0000FFu);
}

TEST(Switch, TapFlipsAndReportsCodeDoesNot) {
  auto toggle = std::make_shared<Switch>(Rect{10, 10, 200, 200});
  EXPECT_EQ(toggle->bounds().size, (Size{51, 31}));
  std::vector<bool> reported;
  toggle->addTarget([&](Control& c, ControlEvent) { reported.push_back(static_cast<Switch&>(c).isOn()); },
                    ControlEventValueChanged);
  toggle->beginTracking({5, 5});
  toggle->endTracking({5, 5});
  toggle->setOn(false);
  toggle->beginTracking({5, 5});
  toggle->endTracking({500, 500});  // released far away: no flip
  EXPECT_EQ(reported, (std::vector<bool>{true}));
  EXPECT_FALSE(toggle->isOn());
  auto img = renderView(*toggle, 1);
  EXPECT_EQ(img->pixel(45, 15), Color::rgb255(233, 233, 234).argb32());  // off: grey track at the right
}
