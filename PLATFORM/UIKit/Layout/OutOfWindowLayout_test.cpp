// A subtree out of the window (a covered screen, a hidden tab) gives its rows back to the solver
// and comes back where it was: same frames, constraints still answering, and what changed while
// it was away applied on return or when it is laid out by hand.

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/LayoutEngine.h"
#include "UIKit/Views/Label.h"

#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ui;
using A = LayoutAttribute;

namespace {

const char* kRollNote =
    "Spreads widen over the weekend roll: the desk quotes the metals and the indices again once the "
    "markets reopen on Monday morning.";

// A screen's worth of rows: a title, a wrapping note under it, a badge whose offset can move and a
// footer pinned to the bottom.
struct AwayPage {
  ViewPtr root = std::make_shared<View>(Rect(0, 0, 320, 480));
  std::shared_ptr<Label> title = std::make_shared<Label>(), note = std::make_shared<Label>();
  ViewPtr badge = std::make_shared<View>(), footer = std::make_shared<View>();
  std::shared_ptr<ConstraintGroup> badgeLeft, footerHeight;

  AwayPage() {
    title->setText("Weekend roll");
    note->setNumberOfLines(0);
    note->setText(kRollNote);
    for (auto& v : views()) root->addSubview(v);
    makeConstraints(*title, [&](ConstraintMaker& m) {
      m.top().equalTo(root).offset(20);
      m.left().equalTo(root).offset(15);
    });
    makeConstraints(*note, [&](ConstraintMaker& m) {
      m.top().equalTo(anchor(title, A::Bottom)).offset(8);
      m.left().right().equalTo(root).insets({0, 15, 0, 15});
    });
    makeConstraints(*badge, [&](ConstraintMaker& m) {
      m.top().equalTo(anchor(note, A::Bottom)).offset(8);
      badgeLeft = m.left().equalTo(root).offset(15).group();
      m.size().equalTo(Size{24, 24});
    });
    makeConstraints(*footer, [&](ConstraintMaker& m) {
      m.left().right().bottom().equalTo(root);
      footerHeight = m.height().equalTo(44).group();
    });
  }
  std::vector<ViewPtr> views() const { return {title, note, badge, footer}; }
  std::vector<Rect> frames() const {
    std::vector<Rect> out;
    for (auto& v : views()) out.push_back(v->frame());
    return out;
  }
  bool anySolving() const {
    auto& e = LayoutEngine::shared();
    for (auto& v : views())
      if (e.isSolving(*v)) return true;
    return false;
  }
  bool allSolving() const {
    auto& e = LayoutEngine::shared();
    for (auto& v : views())
      if (!e.isSolving(*v)) return false;
    return true;
  }
};

class OutOfWindowLayout : public testsupport::ControllerTest {
 protected:
  OutOfWindowLayout() {
    window->setFrame({0, 0, 320, 480});
    host->setFrame({0, 0, 320, 480});
    window->addSubview(host);
  }
  // The display pass of the window.
  void pass() { window->layoutIfNeeded(); }

  ViewPtr host = std::make_shared<View>();
};


TEST_F(OutOfWindowLayout, APutAwayScreenHoldsNoRowsAndComesBackWhereItWas) {
  AwayPage page;
  host->addSubview(page.root);
  pass();
  ASSERT_TRUE(page.allSolving());
  const auto shown = page.frames();
  ASSERT_GT(shown[1].height(), 20) << "the note wraps";
  ASSERT_EQ(shown[3], (Rect{0, 436, 320, 44}));

  page.root->removeFromSuperview();
  pass();
  EXPECT_FALSE(page.anySolving()) << "out of the window, its views leave the solver";
  EXPECT_EQ(page.frames(), shown) << "and keep their frames";

  host->addSubview(page.root);
  pass();
  EXPECT_TRUE(page.allSolving());
  EXPECT_EQ(page.frames(), shown) << "nothing moves on return";

  // Its constraints still answer.
  page.badgeLeft->setOffset(40);
  pass();
  EXPECT_EQ(page.badge->frame().minX(), 40);
}

TEST_F(OutOfWindowLayout, WhatChangedWhileAwayAppliesOnReturnOrWhenLaidOutByHand) {
  struct Case {
    const char* what;
    bool layOutByHand;  // laid out while still out of the window
  } cases[] = {{"on return", false}, {"laid out by hand before return", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AwayPage page;
    host->addSubview(page.root);
    pass();
    const auto shown = page.frames();
    page.root->removeFromSuperview();
    pass();
    ASSERT_FALSE(page.anySolving());

    // A constant, a size and a content size change while it is away.
    auto change = [](AwayPage& p) {
      p.badgeLeft->setOffset(60);
      p.footerHeight->setOffset(50);
      p.title->setText("Weekend roll: metals and indices");
    };
    change(page);
    AwayPage fresh;
    change(fresh);
    host->addSubview(fresh.root);
    pass();
    const auto expected = fresh.frames();
    fresh.root->removeFromSuperview();
    ASSERT_NE(expected, shown);
    ASSERT_EQ(expected[3], (Rect{0, 430, 320, 50}));

    if (c.layOutByHand) {
      page.root->layoutIfNeeded();
      EXPECT_TRUE(page.allSolving()) << "laid out by hand, it is brought back in";
      EXPECT_EQ(page.frames(), expected);
      pass();
      EXPECT_FALSE(page.anySolving()) << "and given back at the next pass of the window";
    }
    host->addSubview(page.root);
    pass();
    EXPECT_EQ(page.frames(), expected);
    page.root->removeFromSuperview();
  }
}

TEST_F(OutOfWindowLayout, AScreenCoveredByAPushGivesItsRowsBackUntilItIsPoppedTo) {
  struct PageController : ViewController {
    AwayPage page;
    void viewDidLoad() override {
      view()->addSubview(page.root);
      makeConstraints(*page.root, [&](ConstraintMaker& m) { m.edges().equalTo(view()); });
    }
  };
  auto first = std::make_shared<PageController>();
  auto nav = std::make_shared<NavigationController>();
  nav->setViewControllers({first});
  show(nav);
  window->layoutIfNeeded();
  ASSERT_TRUE(first->page.allSolving());
  const auto shown = first->page.frames();

  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated" : "at once");
    nav->pushViewController(std::make_shared<PageController>(), animated);
    advance(1);
    settle();
    window->layoutIfNeeded();
    EXPECT_FALSE(first->page.anySolving()) << "covered, it is out of the window";
    nav->popViewController(animated);
    advance(1);
    settle();
    window->layoutIfNeeded();
    EXPECT_TRUE(first->page.allSolving());
    EXPECT_EQ(first->page.frames(), shown);
  }
}

TEST_F(OutOfWindowLayout, APageChangedWhileAwayComesBackAsAFreshOneWouldBeLaidOut) {
  // Each change reaches the put-away page in its own way; on return it must sit where a page
  // built with that change sits, in the same host or moved to a wider one.
  auto wide = std::make_shared<View>(Rect(0, 0, 400, 480));
  // The frames of the views still on the page.
  auto placed = [](const AwayPage& p) {
    std::vector<Rect> out;
    for (auto& v : p.views()) out.push_back(v->superview() ? v->frame() : Rect{});
    return out;
  };
  struct Case {
    const char* what;
    std::function<void(AwayPage&)> change;
    bool moves;  // back into the wider host
  } cases[] = {
      {"nothing", [](AwayPage&) {}, false},
      {"nothing, back in another parent", [](AwayPage&) {}, true},
      {"a new text", [](AwayPage& p) { p.note->setText("Markets reopen on Monday."); }, false},
      {"a new offset", [](AwayPage& p) { p.badgeLeft->setOffset(48); }, false},
      {"a constraint added",
       [](AwayPage& p) { makeConstraints(*p.title, [&](ConstraintMaker& m) { m.right().equalTo(p.root).offset(-15); }); },
       false},
      {"the page resized for its new parent", [](AwayPage& p) { p.root->setFrame({0, 0, 400, 480}); }, true},
      {"a view taken out", [](AwayPage& p) { p.badge->removeFromSuperview(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.moves) window->addSubview(wide);
    View& back = c.moves ? *wide : *host;
    AwayPage page;
    host->addSubview(page.root);
    pass();
    page.root->removeFromSuperview();
    pass();
    ASSERT_FALSE(page.anySolving());
    c.change(page);
    back.addSubview(page.root);
    pass();

    AwayPage fresh;
    c.change(fresh);
    back.addSubview(fresh.root);
    pass();
    EXPECT_EQ(placed(page), placed(fresh));
    // Both still answer the same change.
    for (AwayPage* p : {&page, &fresh}) p->footerHeight->setOffset(60);
    pass();
    EXPECT_EQ(placed(page), placed(fresh));
    page.root->removeFromSuperview();
    fresh.root->removeFromSuperview();
    wide->removeFromSuperview();
  }
}

TEST_F(OutOfWindowLayout, PagesPutAwayTogetherComeBackOneAtATime) {
  // Two tabs go in the same pass; the second returns while the first stays away, then the first
  // returns after the second has changed, and each sits as it did.
  AwayPage first, second;
  host->addSubview(first.root);
  host->addSubview(second.root);
  pass();
  const auto firstShown = first.frames(), secondShown = second.frames();
  first.root->removeFromSuperview();
  second.root->removeFromSuperview();
  pass();
  ASSERT_FALSE(first.anySolving() || second.anySolving());

  host->addSubview(second.root);
  pass();
  EXPECT_TRUE(second.allSolving());
  EXPECT_FALSE(first.anySolving()) << "the one still away stays out";
  EXPECT_EQ(second.frames(), secondShown);
  second.badgeLeft->setOffset(70);
  pass();
  EXPECT_EQ(second.badge->frame().minX(), 70);
  EXPECT_EQ(first.frames(), firstShown);

  second.root->removeFromSuperview();
  host->addSubview(first.root);
  pass();
  EXPECT_TRUE(first.allSolving());
  EXPECT_EQ(first.frames(), firstShown);
  first.badgeLeft->setOffset(30);
  pass();
  EXPECT_EQ(first.badge->frame().minX(), 30);
  host->addSubview(second.root);
  pass();
  EXPECT_EQ(second.badge->frame().minX(), 70);
}

TEST_F(OutOfWindowLayout, APageThatEndsWhileAwayLeavesTheRestAnswering) {
  AwayPage stays;
  host->addSubview(stays.root);
  {
    AwayPage gone;
    host->addSubview(gone.root);
    pass();
    gone.root->removeFromSuperview();
    pass();
  }
  pass();
  stays.footerHeight->setOffset(80);
  pass();
  EXPECT_EQ(stays.footer->frame(), (Rect{0, 400, 320, 80}));
}

TEST_F(OutOfWindowLayout, PagesPutAwayOneAfterTheOtherBothComeBackWhereTheyWere) {
  // Three tabs visited in turn: the first away is let go when the second goes, and both still
  // come back where they were and answer their changes.
  AwayPage first, second, third;
  for (AwayPage* p : {&first, &second, &third}) {
    host->addSubview(p->root);
    pass();
    p->root->removeFromSuperview();
  }
  const auto firstShown = first.frames(), secondShown = second.frames();
  for (AwayPage* p : {&first, &second}) {
    host->addSubview(p->root);
    pass();
    EXPECT_TRUE(p->allSolving());
    EXPECT_EQ(p->frames(), p == &first ? firstShown : secondShown);
    p->badgeLeft->setOffset(p == &first ? 25 : 35);
    pass();
    EXPECT_EQ(p->badge->frame().minX(), p == &first ? 25 : 35);
    p->root->removeFromSuperview();
  }
}

}  // namespace
