#include "UIKit/Gestures/TouchWidening.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ScrollView.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace ui;

namespace {

// A window-sized root with named views; `who(point)` names what a touch there goes to.
struct WideningScreen {
  ViewPtr root = std::make_shared<View>(Rect{0, 0, 375, 812});
  std::map<const View*, std::string> names{{root.get(), "root"}};

  template <class V>
  std::shared_ptr<V> add(const std::string& name, const Rect& frame, const ViewPtr& parent = nullptr) {
    auto v = std::make_shared<V>(frame);
    (parent ? parent : root)->addSubview(v);
    names[v.get()] = name;
    return v;
  }
  std::string who(Point p) {
    const ViewPtr hit = touchHitTest(*root, p);
    if (!hit) return "none";
    auto it = names.find(hit.get());
    return it == names.end() ? "unnamed" : it->second;
  }
};

}  // namespace

TEST(TouchWidening, ATouchBesideASmallButtonReachesItWhereItHasRoom) {
  const struct {
    const char* name;
    Point tap;
    const char* expected;
  } cases[] = {
      {"on it", {110, 130}, "close"},
      {"left of it, inside the widened square", {90, 130}, "close"},
      {"above its tight row, inside the widened square", {110, 110}, "close"},
      {"below its tight row", {110, 149}, "close"},
      {"between it and its neighbour", {123, 130}, "close"},
      {"on the neighbour", {127, 130}, "next"},
      {"past the widened square", {70, 110}, "root"},
      {"past it inside its row, beyond the square", {300, 130}, "row"},
  };
  for (const auto& c : cases) {
    WideningScreen s;
    // The row is only as tall as the button: the room above and below is the screen's.
    auto row = s.add<View>("row", {0, 120, 375, 20});
    s.add<Button>("close", {100, 0, 20, 20}, row);
    s.add<Button>("next", {126, 0, 60, 20}, row);
    EXPECT_EQ(s.who(c.tap), c.expected) << c.name;
  }
}

TEST(TouchWidening, WithoutRoomASmallButtonTakesOnlyItsFrame) {
  const struct {
    const char* name;
    std::function<void(WideningScreen&)> around;  // what leaves the close button at 100,100 20x20 no room
  } cases[] = {
      {"a button over the whole square", [](WideningScreen& s) { s.add<Button>("other", {70, 70, 80, 80}); }},
      {"a tap target drawn over it",
       [](WideningScreen& s) {
         auto card = s.add<View>("other", {90, 90, 40, 40});
         card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>());
       }},
      {"a plain layer drawn over the whole window",
       [](WideningScreen& s) { s.add<View>("other", {0, 0, 375, 812}); }},
      {"a disabled button beside it, all round",
       [](WideningScreen& s) {
         for (Rect r : {Rect{78, 100, 22, 20}, Rect{120, 100, 22, 20}, Rect{78, 78, 64, 22}, Rect{78, 120, 64, 22}})
           s.add<Button>("other", r)->setEnabled(false);
       }},
  };
  for (const auto& c : cases) {
    WideningScreen s;
    auto close = s.add<Button>("close", {100, 100, 20, 20});
    c.around(s);
    for (Point p : {Point{95, 110}, Point{110, 95}, Point{125, 110}, Point{110, 125}})
      EXPECT_NE(s.who(p), "close") << c.name << " at " << p.x << "," << p.y;
  }
}

TEST(TouchWidening, SmallNeighboursSplitTheRoomBetweenThem) {
  WideningScreen s;
  auto eye = s.add<Button>("eye", {100, 100, 20, 20});
  auto info = s.add<Button>("info", {130, 100, 20, 20});
  TouchAreas areas(*s.root);
  EXPECT_EQ(areas.areaOf(*eye), (Rect{88, 88, 37, 44}));
  EXPECT_EQ(areas.areaOf(*info), (Rect{125, 88, 37, 44}));
  EXPECT_EQ(s.who({124, 110}), "eye");
  EXPECT_EQ(s.who({126, 110}), "info");
  // A wide neighbour grows only up and down: the gap beside it stays the small one's.
  WideningScreen t;
  auto small = t.add<Button>("small", {100, 100, 20, 20});
  t.add<Button>("wide", {126, 100, 60, 20});
  EXPECT_EQ(TouchAreas(*t.root).areaOf(*small), (Rect{88, 88, 38, 44}));
}

TEST(TouchWidening, TheWidenedAreaStaysInsideTheWindowAndWhatClipsIt) {
  WideningScreen s;
  auto corner = s.add<Button>("corner", {0, 0, 20, 20});
  auto strip = s.add<View>("strip", {0, 300, 375, 30});
  strip->setClipsToBounds(true);
  auto chip = s.add<Button>("chip", {100, 0, 30, 30}, strip);
  TouchAreas areas(*s.root);
  EXPECT_EQ(areas.areaOf(*corner), (Rect{0, 0, 32, 32}));
  EXPECT_EQ(areas.areaOf(*chip), (Rect{93, 300, 44, 30}));
  EXPECT_EQ(s.who({95, 315}), "chip");
  EXPECT_EQ(s.who({110, 298}), "root");
}

TEST(TouchWidening, ASidewaysStripLetsItsChipsReachAboveAndBelowIt) {
  const struct {
    const char* name;
    Size content;  // of the 30-point strip at y 300
    bool tabAbove;  // a button ending 4 points above the strip
    Rect expected;
  } cases[] = {
      {"scrolling sideways", {800, 30}, false, {93, 293, 44, 44}},
      {"scrolling sideways under a button", {800, 30}, true, {93, 296, 44, 41}},
      {"scrolling up and down: it clips on every side", {375, 200}, false, {93, 300, 44, 30}},
  };
  for (const auto& c : cases) {
    WideningScreen s;
    if (c.tabAbove) s.add<Button>("tab", {0, 200, 375, 96});
    auto strip = s.add<ScrollView>("strip", {0, 300, 375, 30});
    strip->setContentSize(c.content);
    auto chip = s.add<Button>("chip", {100, 0, 30, 30}, strip);
    EXPECT_EQ(TouchAreas(*s.root).areaOf(*chip), c.expected) << c.name;
    EXPECT_EQ(s.who({110, 334}), c.expected.maxY() > 334 ? "chip" : "root") << c.name;
  }
}

TEST(TouchWidening, ARowThatTakesTapsLetsItsSmallButtonGrowInsideIt) {
  WideningScreen s;
  auto row = s.add<View>("row", {0, 100, 375, 60});
  row->addGestureRecognizer(std::make_shared<TapGestureRecognizer>());
  s.add<Button>("info", {300, 20, 20, 20}, row);
  EXPECT_EQ(s.who({292, 130}), "info");
  EXPECT_EQ(s.who({200, 130}), "row");
}

TEST(TouchWidening, ATapInTheWidenedAreaFiresTheButton) {
  testsupport::ScopedManualClock manual;
  WideningScreen s;
  auto row = s.add<View>("row", {0, 120, 375, 20});
  auto close = s.add<Button>("close", {100, 0, 20, 20}, row);
  int taps = 0;
  close->addTarget([&](Control&, ControlEvent) { ++taps; }, ControlEventTouchUpInside);
  testsupport::TouchDriver finger(s.root, manual.clock());
  finger.tap({110, 112});
  EXPECT_EQ(taps, 1);
}

TEST(TouchWidening, APopupsSmallButtonGrowsOverTheDimThatClosesIt) {
  const struct {
    const char* name;
    Rect popup;
    Rect area;  // the close button's at 300,200 24x24
  } cases[] = {
      {"with room inside the popup", {40, 150, 300, 200}, {290, 190, 44, 44}},
      {"at the popup's corner: the dim takes what lies outside it", {40, 200, 284, 200}, {300, 200, 24, 24}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WideningScreen s;
    s.add<Button>("dim", {0, 0, 375, 812});  // a tap on it closes the popup
    auto popup = s.add<View>("popup", c.popup);
    auto close = s.add<Button>("close", {300 - c.popup.origin.x, 200 - c.popup.origin.y, 24, 24}, popup);
    EXPECT_EQ(TouchAreas(*s.root).areaOf(*close), c.area);
    EXPECT_EQ(s.who({c.area.minX() + 1, c.area.minY() + 1}), "close");
    EXPECT_EQ(s.who({20, 100}), "dim");
  }
}
