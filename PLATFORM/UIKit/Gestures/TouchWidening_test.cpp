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
#include <vector>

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
  // Each takes half the gap, and its square slides away from the other to keep 44 points.
  EXPECT_EQ(areas.areaOf(*eye), (Rect{81, 88, 44, 44}));
  EXPECT_EQ(areas.areaOf(*info), (Rect{125, 88, 44, 44}));
  EXPECT_EQ(s.who({124, 110}), "eye");
  EXPECT_EQ(s.who({126, 110}), "info");
  EXPECT_EQ(s.who({83, 110}), "eye");
  // A wide neighbour grows only up and down: the gap beside it stays the small one's.
  WideningScreen t;
  auto small = t.add<Button>("small", {100, 100, 20, 20});
  t.add<Button>("wide", {126, 100, 60, 20});
  EXPECT_EQ(TouchAreas(*t.root).areaOf(*small), (Rect{82, 88, 44, 44}));
}

TEST(TouchWidening, InARowOfSmallButtonsTheGapGoesToTheOneThatCannotSlideAway) {
  const struct {
    const char* name;
    std::vector<Rect> row;  // small buttons, in order along the row
    Rect bar;               // a wide button bounding the room (empty: none)
    bool inStrip;           // the row lies in a strip at 0,300 375x30 that scrolls sideways
    bool inList;            // all but the first lie in a list at 0,115 375x500 that scrolls up and down
    size_t measured;
    Rect expected;
  } cases[] = {
      // Icons 40 points apart: the outer two slide outward, so the middle one takes a whole target.
      {"three icons with room past both ends", {{200, 32, 20, 20}, {240, 32, 20, 20}, {280, 32, 20, 20}}, {}, false,
       false, 1, {228, 20, 44, 44}},
      {"the last of two is flush with the window's edge", {{331, 32, 20, 20}, {355, 32, 20, 20}}, {}, false, false,
       1, {351, 20, 24, 44}},
      // A link just under a bar, above an eye that can grow downward: the gap between is the link's.
      {"a short link under a bar, above a small button", {{200, 118, 100, 17}, {270, 164, 15, 15}}, {0, 71, 375, 44},
       false, false, 0, {200, 115, 100, 44}},
      // The last chip runs past the strip's end: scrolled in, it has room; now it claims none.
      {"beside a chip partly scrolled out of sight", {{261, 0, 31, 30}, {312, 0, 24, 30}, {356, 0, 24, 30}}, {}, true,
       false, 1, {302, 293, 44, 44}},
      // A lots chip between a stepper's button above and a switch whose own row below squeezes it:
      // neither's first guess at its need fits the gap beside the other, so they split it evenly.
      {"a chip above a switch squeezed from below",
       {{295, 401, 30, 30}, {276, 464, 74, 20}, {319, 505, 31, 19}, {300, 533, 30, 30}}, {}, false, false, 1,
       {276, 450.5, 74, 44}},
      // A pill under a bar can never be whole; the list's first link under it can, and keeps its need.
      {"under a pill that can never be whole", {{83, 80, 186, 20}, {201, 3, 102, 17}, {270, 49, 15, 15}},
       {0, 32, 375, 44}, false, true, 1, {201, 115, 102, 44}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WideningScreen s;
    if (!c.bar.isEmpty()) s.add<Button>("bar", c.bar);
    ViewPtr parent;
    if (c.inStrip) {
      auto strip = s.add<ScrollView>("strip", {0, 300, 375, 30});
      strip->setContentSize({800, 30});
      parent = strip;
    }
    std::shared_ptr<ScrollView> list;
    if (c.inList) {
      list = s.add<ScrollView>("list", {0, 115, 375, 500});
      list->setContentSize({375, 1000});
    }
    std::vector<std::shared_ptr<Button>> buttons;
    for (size_t i = 0; i < c.row.size(); ++i)
      buttons.push_back(s.add<Button>("b" + std::to_string(i), c.row[i], list && i > 0 ? ViewPtr(list) : parent));
    TouchAreas areas(*s.root);
    EXPECT_EQ(areas.areaOf(*buttons[c.measured]), c.expected);
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t k = i + 1; k < buttons.size(); ++k)
        EXPECT_FALSE(areas.areaOf(*buttons[i]).intersects(areas.areaOf(*buttons[k]))) << i << " and " << k;
  }
}

TEST(TouchWidening, TheWidenedAreaStaysInsideTheWindowAndWhatClipsIt) {
  WideningScreen s;
  auto corner = s.add<Button>("corner", {0, 0, 20, 20});
  auto strip = s.add<ScrollView>("strip", {0, 300, 375, 30});
  strip->setContentSize({375, 200});  // scrolls up and down: what lies past it is hidden
  auto chip = s.add<Button>("chip", {100, 0, 30, 30}, strip);
  TouchAreas areas(*s.root);
  EXPECT_EQ(areas.areaOf(*corner), (Rect{0, 0, 44, 44}));
  EXPECT_EQ(areas.areaOf(*chip), (Rect{93, 300, 44, 30}));
  EXPECT_EQ(s.who({95, 315}), "chip");
  EXPECT_EQ(s.who({110, 298}), "root");
  EXPECT_EQ(s.who({40, 40}), "corner");
}

TEST(TouchWidening, AtAnEdgeTheSquareSlidesInwardAsFarAsTheRoomAllows) {
  const struct {
    const char* name;
    Rect back;            // a 30 × 30 control flush with an edge
    Rect neighbour;       // a button beside it (empty: none)
    bool neighbourSmall;  // shorter than 44, so it grows toward the control too
    Rect expected;
  } cases[] = {
      {"flush with the window's left edge", {0, 400, 30, 30}, {}, false, {0, 393, 44, 44}},
      {"flush with the window's right edge", {345, 400, 30, 30}, {}, false, {331, 393, 44, 44}},
      {"in the window's top corner", {0, 0, 30, 30}, {}, false, {0, 0, 44, 44}},
      {"a wide button 4 points inward keeps its own touches", {0, 400, 30, 30}, {34, 380, 200, 70}, false,
       {0, 393, 34, 44}},
      {"a small neighbour inward that can slide away leaves it the gap, neither overlaps", {0, 400, 30, 30},
       {40, 400, 30, 30}, true, {0, 393, 40, 44}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WideningScreen s;
    auto back = s.add<Button>("back", c.back);
    std::shared_ptr<Button> other;
    if (!c.neighbour.isEmpty()) other = s.add<Button>("other", c.neighbour);
    TouchAreas areas(*s.root);
    EXPECT_EQ(areas.areaOf(*back), c.expected);
    if (other && c.neighbourSmall) {
      EXPECT_FALSE(areas.areaOf(*back).intersects(areas.areaOf(*other)));
    }
    EXPECT_EQ(s.who({c.expected.maxX() - 1, c.expected.midY()}), "back");
  }
}

TEST(TouchWidening, ASidewaysStripLetsItsChipsReachAboveAndBelowIt) {
  const struct {
    const char* name;
    Size content;  // of the 30-point strip at y 300
    bool tabAbove;  // a button ending 4 points above the strip
    Rect expected;
  } cases[] = {
      {"scrolling sideways", {800, 30}, false, {93, 293, 44, 44}},
      {"scrolling sideways under a button: it slides down", {800, 30}, true, {93, 296, 44, 44}},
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
      {"at the popup's corner: it grows inward, the dim keeps what lies outside", {40, 200, 284, 200},
       {280, 200, 44, 44}},
      {"at the foot of an alert, as its action buttons stand", {40, 100, 300, 124}, {290, 180, 44, 44}},
      {"5 points inside the popup's edge: it slides inward", {295, 150, 80, 200}, {295, 190, 44, 44}},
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

TEST(TouchWidening, ALargeTapTargetSparesItsEdgeToASmallNeighbour) {
  const struct {
    const char* name;
    Rect big;           // a tap target beside or under the 40 × 30 tab at 100,300
    bool drawnBefore;   // added before the tab (under it) or after
    Rect expected;      // the tab's area
    Point inBig;        // a touch on the big target near the tab
    const char* goesTo;
  } cases[] = {
      {"a chart flush below: the tab slides into its edge", {0, 330, 375, 300}, false, {98, 300, 44, 44}, {110, 340},
       "tab"},
      {"deeper in the chart the touch is the chart's", {0, 330, 375, 300}, false, {98, 300, 44, 44}, {110, 346},
       "big"},
      {"a card under it spares the ring around it", {50, 250, 200, 200}, true, {98, 300, 44, 44}, {99, 335}, "tab"},
      {"a row under twice the target keeps its touches", {0, 330, 375, 60}, false, {98, 300, 44, 30}, {110, 331},
       "big"},
      {"a long column narrower than a target, flush below, spares its top", {100, 330, 40, 300}, false,
       {98, 300, 44, 44}, {110, 340}, "tab"},
      {"a column's rows below its spared top are its own", {100, 330, 40, 300}, false, {98, 300, 44, 44}, {110, 346},
       "big"},
      {"a card drawn over it keeps its touches", {90, 290, 100, 100}, false, {100, 300, 40, 30}, {99, 335}, "big"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WideningScreen s;
    s.add<Button>("tabs above", {0, 258, 375, 42});  // page tabs flush above, short themselves
    auto addBig = [&] { s.add<View>("big", c.big)->addGestureRecognizer(std::make_shared<TapGestureRecognizer>()); };
    if (c.drawnBefore) addBig();
    auto tab = s.add<Button>("tab", {100, 300, 40, 30});
    if (!c.drawnBefore) addBig();
    EXPECT_EQ(TouchAreas(*s.root).areaOf(*tab), c.expected);
    EXPECT_EQ(s.who(c.inBig), c.goesTo);
  }
}

// A layer host that lets touches through wherever it has nothing of its own (a toast's).
class PassThroughView : public View {
 public:
  using View::View;
  ViewPtr hitTest(Point p) override {
    ViewPtr hit = View::hitTest(p);
    return hit.get() == this ? nullptr : hit;
  }
};

TEST(TouchWidening, AControlCoveredByALaterViewLeavesItsNeighbourTheRoom) {
  enum Cover { None, Chart, Clear, PassThrough };
  const struct {
    Cover cover;
    Rect area;             // the tab's
    const char* belowTab;  // what a touch 10 points under the tab goes to
  } cases[] = {
      // The segment grows downward, so the gap above it is the tab's.
      {None, {98, 300, 44, 35}, "segment"},
      {Chart, {98, 300, 44, 44}, "tab"},           // a chart shown over the segment
      {Clear, {98, 300, 44, 35}, "catcher"},       // a clear view over it: the audit's to find
      {PassThrough, {98, 300, 44, 35}, "segment"},  // a tinted host that lets touches through
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cover);
    WideningScreen s;
    s.add<Button>("title", {0, 256, 375, 44});  // flush above the tab
    auto tab = s.add<Button>("tab", {100, 300, 40, 30});
    s.add<Button>("segment", {0, 335, 375, 28});  // 5 points under the tab
    if (c.cover == Chart) s.add<View>("chart", {0, 330, 375, 200})->setBackgroundColor(Color::whiteColor());
    if (c.cover == Clear) s.add<View>("catcher", {0, 330, 375, 200});
    if (c.cover == PassThrough)
      s.add<PassThroughView>("host", {0, 200, 375, 400})->setBackgroundColor(Color::black().withAlpha(0.1));
    EXPECT_EQ(TouchAreas(*s.root).areaOf(*tab), c.area);
    EXPECT_EQ(s.who({110, 340}), c.belowTab);
  }
}

TEST(TouchWidening, ARoundedCardBoundsOnlyTheControlsItTrims) {
  const struct {
    const char* name;
    Rect close;  // in the card at 40,300 280x100 that clips its rounded corners
    Rect expected;
  } cases[] = {
    {"shown whole at the card's corner: it reaches past the card", {265, 0, 15, 15}, {290.5, 285.5, 44, 44}},
    {"trimmed by the card: it stays inside", {270, -5, 15, 15}, {281, 300, 39, 39}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WideningScreen s;
    auto card = s.add<View>("card", {40, 300, 280, 100});
    card->setClipsToBounds(true);
    auto close = s.add<Button>("close", c.close, card);
    EXPECT_EQ(TouchAreas(*s.root).areaOf(*close), c.expected);
    EXPECT_EQ(s.who({c.expected.maxX() - 1, c.expected.minY() + 1}), "close");
  }
}
