#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <gtest/gtest.h>
#include "support/LogCapture.h"

#include <sstream>

using namespace ui;
using A = LayoutAttribute;

namespace {

// A view with a fixed content size, like a one-line label.
class Sized : public View {
 public:
  explicit Sized(Size s) : size_(s) {}
  Size intrinsicContentSize() const override { return size_; }
  void setSize(Size s) {
    size_ = s;
    invalidateIntrinsicContentSize();
  }

 private:
  Size size_;
};

struct Fixture {
  ViewPtr root = std::make_shared<View>(Rect{0, 0, 300, 100});
  ViewPtr add(ViewPtr v = std::make_shared<View>()) {
    root->addSubview(v);
    return v;
  }
  void layout() { root->layoutIfNeeded(); }
};

// Counts a word in what is logged for the length of a test.
struct LogCapture {
  testsupport::LogCapture capture;
  int count(const std::string& word) const {
    int n = 0;
    const std::string s = capture.text();
    for (size_t at = s.find(word); at != std::string::npos; at = s.find(word, at + 1)) ++n;
    return n;
  }
};

}  // namespace

TEST(Constraint, PlacesFromEdgesCentresSizesAndSiblings) {
  Fixture f;
  auto a = f.add(), b = f.add(), c = f.add(), d = f.add();
  makeConstraints(*a, [&](ConstraintMaker& m) {
    m.right().equalTo(f.root).offset(-15);
    m.size().equalTo(Size{75, 30});
    m.centerY().equalTo(f.root).offset(-5);
  });
  makeConstraints(*b, [&](ConstraintMaker& m) {
    m.right().equalTo(anchor(a, A::Left)).offset(5);
    m.width().height().equalTo(a);
    m.centerY().equalTo(a);
  });
  makeConstraints(*c, [&](ConstraintMaker& m) { m.edges().equalTo(f.root).insets({10, 20, 30, 40}); });
  makeConstraints(*d, [&](ConstraintMaker& m) {
    m.left().equalTo(10);  // a number: from the superview's same edge
    m.top().equalTo(anchor(a, A::Bottom));
    m.width().equalTo(f.root).multipliedBy(0.5);
    m.height().equalTo(d->superview()).dividedBy(4);
  });
  f.layout();
  EXPECT_EQ(a->frame(), (Rect{210, 30, 75, 30}));
  EXPECT_EQ(b->frame(), (Rect{140, 30, 75, 30}));
  EXPECT_EQ(c->frame(), (Rect{20, 10, 240, 60}));
  EXPECT_EQ(d->frame(), (Rect{10, 60, 150, 25}));

  // The superview's new size flows through the chain.
  f.root->setFrame({0, 0, 414, 100});
  f.layout();
  EXPECT_EQ(b->frame().origin.x, 414 - 15 - 75 - 70);
}

TEST(Constraint, InequalitiesClampWhereTheFreeSideGivesWay) {
  Fixture f;
  auto fence = f.add();
  makeConstraints(*fence, [&](ConstraintMaker& m) {
    m.left().equalTo(200);
    m.top().equalTo(0);
    m.size().equalTo(Size{10, 10});
  });
  struct Case {
    const char* what;
    double contentWidth;
    double expectedWidth;
  } cases[] = {{"short text keeps its size", 100, 100}, {"long text shrinks to the fence", 400, 170}};
  for (const auto& c : cases) {
    auto text = std::static_pointer_cast<View>(std::make_shared<Sized>(Size{c.contentWidth, 20}));
    f.add(text);
    makeConstraints(*text, [&](ConstraintMaker& m) {
      m.left().equalTo(15);
      m.centerY().equalTo(f.root);
      m.right().lessThanOrEqualTo(anchor(fence, A::Left)).offset(-15);
    });
    f.layout();
    EXPECT_EQ(text->frame(), (Rect{15, 40, c.expectedWidth, 20})) << c.what;
    text->removeFromSuperview();
  }
  // Without a pinned edge the view moves instead of shrinking, and at-least grows a size.
  auto mover = f.add();
  makeConstraints(*mover, [&](ConstraintMaker& m) {
    m.right().equalTo(250).priority(kPriorityLow);
    m.width().greaterThanOrEqualTo(40);
    m.height().equalTo(10);
    m.right().lessThanOrEqualTo(anchor(fence, A::Left));
  });
  f.layout();
  EXPECT_EQ(mover->frame().size.width, 40);
  EXPECT_EQ(mover->frame().maxX(), 200);
}

TEST(Constraint, UpdateRemakeAndRemove) {
  Fixture f;
  auto v = f.add();
  std::shared_ptr<ConstraintGroup> lift;
  makeConstraints(*v, [&](ConstraintMaker& m) {
    m.left().equalTo(f.root);
    m.size().equalTo(Size{20, 20});
    lift = m.centerY().equalTo(f.root).offset(-5).group();
  });
  f.layout();
  EXPECT_EQ(v->frame().midY(), 45);
  lift->setOffset(0);  // switched off: the superview relays out by itself
  EXPECT_TRUE(f.root->needsLayout());
  f.layout();
  EXPECT_EQ(v->frame().midY(), 50);

  updateConstraints(*v, [&](ConstraintMaker& m) { m.size().equalTo(Size{30, 30}); });
  EXPECT_EQ(v->constraints().size(), 4u);  // updated in place, not added
  f.layout();
  EXPECT_EQ(v->frame().size, (Size{30, 30}));

  remakeConstraints(*v, [&](ConstraintMaker& m) { m.edges().equalTo(f.root); });
  EXPECT_EQ(v->constraints().size(), 4u);
  f.layout();
  EXPECT_EQ(v->frame(), f.root->bounds());

  lift->uninstall();  // already gone with the remake: harmless
  removeConstraints(*v);
  EXPECT_TRUE(v->constraints().empty());
}

TEST(Constraint, IntrinsicAndFittingSizesFillWhatIsOpen) {
  Fixture f;
  auto label = std::make_shared<Sized>(Size{80, 20});
  f.add(label);
  makeConstraints(*label, [&](ConstraintMaker& m) { m.left().top().equalTo(f.root).offset(5); });
  // A block sized by its content: two rows pinned to its edges.
  auto block = f.add();
  auto top = std::make_shared<Sized>(Size{60, 20}), below = std::make_shared<Sized>(Size{90, 16});
  block->addSubview(top);
  block->addSubview(below);
  makeConstraints(*top, [&](ConstraintMaker& m) {
    m.top().left().right().equalTo(block);
    m.height().equalTo(20);
  });
  makeConstraints(*below, [&](ConstraintMaker& m) {
    m.top().equalTo(anchor(top, A::Bottom)).offset(2);
    m.left().equalTo(top);
    m.right().equalTo(top);
    m.bottom().equalTo(block);
  });
  makeConstraints(*block, [&](ConstraintMaker& m) {
    m.left().equalTo(100);
    m.centerY().equalTo(f.root);
  });
  f.layout();
  EXPECT_EQ(label->frame(), (Rect{5, 5, 80, 20}));
  EXPECT_EQ(block->frame(), (Rect{100, 31, 90, 38}));  // the wider row decides
  EXPECT_EQ(below->frame(), (Rect{0, 22, 90, 16}));

  label->setSize({120, 20});
  EXPECT_TRUE(f.root->needsLayout());  // new content size: the superview lays out again
  f.layout();
  EXPECT_EQ(label->frame().size.width, 120);
}

TEST(Constraint, CyclesAndConflictsLogOnceAndStayDeterministic) {
  LogCapture log;
  Fixture f;
  auto a = f.add(), b = f.add();
  makeConstraints(*a, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(b, A::Right)).offset(10);
    m.size().equalTo(Size{10, 10});
  });
  makeConstraints(*b, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(a, A::Right)).offset(10);
    m.size().equalTo(Size{10, 10});
  });
  f.layout();
  Rect first = a->frame();
  f.root->setNeedsLayout();
  f.layout();
  EXPECT_EQ(log.count("cycle"), 1);
  // Same start, same answer.
  Fixture g;
  auto a2 = g.add(), b2 = g.add();
  makeConstraints(*a2, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(b2, A::Right)).offset(10);
    m.size().equalTo(Size{10, 10});
  });
  makeConstraints(*b2, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(a2, A::Right)).offset(10);
    m.size().equalTo(Size{10, 10});
  });
  g.layout();
  EXPECT_EQ(a2->frame(), first);

  auto over = f.add();
  makeConstraints(*over, [&](ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(100);
    m.width().equalTo(50);
    m.top().height().equalTo(10);
  });
  for (int i = 0; i < 3; ++i) {
    f.root->setNeedsLayout();
    f.layout();
  }
  EXPECT_EQ(log.count("conflict"), 1);
  EXPECT_EQ(over->frame().size.width, 50);
}

TEST(Constraint, GoneViewsAndDanglingDescriptionsAreIgnored) {
  Fixture f;
  auto v = f.add();
  {
    auto gone = std::make_shared<View>(Rect{0, 0, 50, 50});
    makeConstraints(*v, [&](ConstraintMaker& m) {
      m.width().equalTo(gone);
      m.height().equalTo(10);
      m.left();  // no relation: makes nothing
    });
  }
  EXPECT_EQ(v->constraints().size(), 2u);
  v->setFrame({1, 2, 3, 4});
  f.layout();
  EXPECT_EQ(v->frame(), (Rect{1, 2, 3, 10}));
}

// Content priorities --------------------------------------------------------------------------

namespace {

struct Priorities {
  double compressionA = kPriorityHigh, compressionB = kPriorityHigh;
  double huggingA = kPriorityLow, huggingB = kPriorityLow;
};

// How a row of A then B spans the 300-point root with 15 at each end and a gap of 10, and which
// of the two holds the link between them.
enum class Row {
  Clamped,    // A pinned left, B after A, B's right at most the right inset
  PinnedByA,  // A's right 10 before B's left, held by A; B pinned right
  PinnedByB,  // B's left 10 after A's right, held by B; B pinned right
  ClampedToB,  // A's right at most 10 before B's left; B pinned right
};

std::pair<std::shared_ptr<Sized>, std::shared_ptr<Sized>> makeRow(Fixture& f, Row row, double widthA, double widthB,
                                                                  const Priorities& p) {
  auto a = std::make_shared<Sized>(Size{widthA, 20}), b = std::make_shared<Sized>(Size{widthB, 20});
  f.add(a), f.add(b);
  a->setContentCompressionResistancePriority(p.compressionA, LayoutAxis::Horizontal);
  b->setContentCompressionResistancePriority(p.compressionB, LayoutAxis::Horizontal);
  a->setContentHuggingPriority(p.huggingA, LayoutAxis::Horizontal);
  b->setContentHuggingPriority(p.huggingB, LayoutAxis::Horizontal);
  ViewPtr bv = b;
  makeConstraints(*a, [&](ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(0);
    if (row == Row::PinnedByA) m.right().equalTo(anchor(bv, A::Left)).offset(-10);
    if (row == Row::ClampedToB) m.right().lessThanOrEqualTo(anchor(bv, A::Left)).offset(-10);
  });
  makeConstraints(*b, [&](ConstraintMaker& m) {
    if (row == Row::Clamped || row == Row::PinnedByB) m.left().equalTo(anchor(a, A::Right)).offset(10);
    if (row == Row::Clamped) m.right().lessThanOrEqualTo(f.root).offset(-15);
    else m.right().equalTo(f.root).offset(-15);
    m.top().equalTo(0);
  });
  return {a, b};
}

}  // namespace

TEST(ConstraintPriority, RowsGiveSlackToTheLowerContentPriority) {
  const Priorities ties, lowA{.compressionA = kPriorityLow}, lowB{.compressionB = kPriorityLow},
      stiffA{.huggingA = kPriorityHigh}, stiffB{.huggingB = kPriorityHigh};
  struct Case {
    const char* what;
    Row row;
    double widthA, widthB;
    Priorities priorities;
    double expectA, expectB;
  } cases[] = {
      // 260 points between the insets and the gap.
      {"overflow, ties: the clamped view shrinks", Row::Clamped, 150, 150, ties, 150, 110},
      {"overflow, A resists less", Row::Clamped, 150, 150, lowA, 110, 150},
      {"overflow, B resists less", Row::Clamped, 150, 150, lowB, 150, 110},
      {"overflow past A's whole width", Row::Clamped, 30, 280, lowA, 0, 260},
      {"pinned by A, ties: A shrinks", Row::PinnedByA, 150, 150, ties, 110, 150},
      {"pinned by A, B resists less", Row::PinnedByA, 150, 150, lowB, 150, 110},
      {"pinned by B, ties: B shrinks", Row::PinnedByB, 150, 150, ties, 150, 110},
      {"pinned by B, A resists less", Row::PinnedByB, 150, 150, lowA, 110, 150},
      {"clamped to B, ties: A shrinks", Row::ClampedToB, 150, 150, ties, 110, 150},
      {"clamped to B, B resists less", Row::ClampedToB, 150, 150, lowB, 150, 110},
      {"room to spare in a clamped row", Row::Clamped, 100, 100, lowA, 100, 100},
      {"extra space, pinned by A, ties: A stretches", Row::PinnedByA, 100, 100, ties, 160, 100},
      {"extra space, pinned by A, B hugs less", Row::PinnedByA, 100, 100, stiffA, 100, 160},
      {"extra space, pinned by A, A hugs less", Row::PinnedByA, 100, 100, stiffB, 160, 100},
      {"extra space, pinned by B, ties: B stretches", Row::PinnedByB, 100, 100, ties, 100, 160},
      {"extra space, pinned by B, A hugs less", Row::PinnedByB, 100, 100, stiffB, 160, 100},
      {"compression does not decide stretching", Row::PinnedByB, 100, 100, lowA, 100, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    auto [a, b] = makeRow(f, c.row, c.widthA, c.widthB, c.priorities);
    f.layout();
    EXPECT_EQ(a->frame().minX(), 15);
    EXPECT_EQ(a->frame().size.width, c.expectA);
    EXPECT_EQ(b->frame().size.width, c.expectB);
    EXPECT_EQ(b->frame().minX(), a->frame().maxX() + 10);
  }
}

TEST(ConstraintPriority, SqueezeTakesTheLowestResistanceFirstAlongTheRow) {
  // 250 points for 300 of content: A gives its 30, B the remaining 20, C keeps its width.
  Fixture f;
  auto a = std::make_shared<Sized>(Size{30, 20}), b = std::make_shared<Sized>(Size{100, 20}),
       c = std::make_shared<Sized>(Size{170, 20});
  f.add(a), f.add(b), f.add(c);
  a->setContentCompressionResistancePriority(kPriorityLow, LayoutAxis::Horizontal);
  b->setContentCompressionResistancePriority(500, LayoutAxis::Horizontal);
  makeConstraints(*a, [&](ConstraintMaker& m) { m.left().top().equalTo(15); });
  makeConstraints(*b, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(a, A::Right)).offset(10);
    m.top().equalTo(15);
  });
  makeConstraints(*c, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(b, A::Right)).offset(10);
    m.right().lessThanOrEqualTo(f.root).offset(-15);
    m.top().equalTo(15);
  });
  f.layout();
  EXPECT_EQ(a->frame().size.width, 0);
  EXPECT_EQ(b->frame().size.width, 80);
  EXPECT_EQ(c->frame(), (Rect{115, 15, 170, 20}));
}

TEST(ConstraintPriority, StacksFollowTheVerticalPriorities) {
  // 75 points from 10 below the top to 10 above the bottom, with a gap of 5.
  struct Case {
    const char* what;
    bool pinnedBottom;
    double heightA, heightB;
    LayoutAxis axis;  // where A's priority is lowered
    bool lowerCompression;
    double expectA, expectB;
  } cases[] = {
      {"overflow, ties: B shrinks", false, 50, 50, LayoutAxis::Horizontal, true, 50, 25},
      {"overflow, A resists less", false, 50, 50, LayoutAxis::Vertical, true, 25, 50},
      {"extra space, ties: B stretches", true, 20, 20, LayoutAxis::Horizontal, false, 20, 55},
      {"extra space, A hugs less", true, 20, 20, LayoutAxis::Vertical, false, 55, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    auto a = std::make_shared<Sized>(Size{100, c.heightA}), b = std::make_shared<Sized>(Size{100, c.heightB});
    f.add(a), f.add(b);
    if (c.lowerCompression) a->setContentCompressionResistancePriority(kPriorityLow, c.axis);
    else b->setContentHuggingPriority(kPriorityHigh, c.axis);
    makeConstraints(*a, [&](ConstraintMaker& m) { m.left().top().equalTo(10); });
    makeConstraints(*b, [&](ConstraintMaker& m) {
      m.left().equalTo(10);
      m.top().equalTo(anchor(a, A::Bottom)).offset(5);
      if (c.pinnedBottom) m.bottom().equalTo(f.root).offset(-10);
      else m.bottom().lessThanOrEqualTo(f.root).offset(-10);
    });
    f.layout();
    EXPECT_EQ(a->frame().size.height, c.expectA);
    EXPECT_EQ(b->frame().size.height, c.expectB);
    EXPECT_EQ(b->frame().minY(), a->frame().maxY() + 5);
  }
}

TEST(ConstraintPriority, StackedLabelsKeepTheMoreResistantOneWhole) {
  Fixture f;
  f.root->setFrame({0, 0, 300, 30});
  auto title = std::make_shared<Label>(), detail = std::make_shared<Label>();
  title->setText("EUR/USD");
  detail->setText("Euro vs US Dollar");
  f.add(title), f.add(detail);
  title->setContentCompressionResistancePriority(kPriorityLow, LayoutAxis::Vertical);
  makeConstraints(*title, [&](ConstraintMaker& m) { m.left().top().equalTo(0); });
  makeConstraints(*detail, [&](ConstraintMaker& m) {
    m.left().equalTo(0);
    m.top().equalTo(anchor(title, A::Bottom));
    m.bottom().lessThanOrEqualTo(f.root);
  });
  f.layout();
  const double detailHeight = detail->intrinsicContentSize().height;
  ASSERT_GT(title->intrinsicContentSize().height + detailHeight, 30) << "the two lines must not fit";
  EXPECT_EQ(detail->frame().size.height, detailHeight);
  EXPECT_EQ(title->frame().size.height, 30 - detailHeight);
}

TEST(ConstraintPriority, ConstraintsBeatContentOnlyAboveItsPriority) {
  // A 150-wide view pinned left at 15, with a width or an at-most right edge at 100 (85 wide).
  struct Case {
    const char* what;
    bool width;  // else the at-most right edge
    double value, priority, expect;
  } cases[] = {
      {"a required width beats compression", true, 100, kPriorityRequired, 100},
      {"a width above compression", true, 100, 900, 100},
      {"a width at compression loses", true, 100, kPriorityHigh, 150},
      {"a width below compression loses", true, 100, 500, 150},
      {"a wider width above hugging", true, 200, 500, 200},
      {"a wider width at hugging loses", true, 200, kPriorityLow, 150},
      {"a required right edge squeezes", false, 100, kPriorityRequired, 85},
      {"a right edge below compression lets it overflow", false, 100, 700, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    auto v = std::make_shared<Sized>(Size{150, 20});
    f.add(v);
    makeConstraints(*v, [&](ConstraintMaker& m) {
      m.left().top().equalTo(15);
      if (c.width) m.width().equalTo(c.value).priority(c.priority);
      else m.right().lessThanOrEqualTo(f.root).offset(c.value - 300).priority(c.priority);
    });
    f.layout();
    EXPECT_EQ(v->frame(), (Rect{15, 15, c.expect, 20}));
  }

  // A required width keeps a view out of the squeeze even when it resists less.
  Fixture f;
  auto [a, b] = makeRow(f, Row::Clamped, 150, 150, {.compressionA = kPriorityLow});
  makeConstraints(*a, [&](ConstraintMaker& m) { m.width().equalTo(150); });
  f.layout();
  EXPECT_EQ(a->frame().size.width, 150);
  EXPECT_EQ(b->frame().size.width, 110);
}

TEST(ConstraintPriority, RequiredContentAgainstARequiredEdgeLogsOnce) {
  LogCapture log;
  Fixture f;
  auto v = std::make_shared<Sized>(Size{150, 20});
  f.add(v);
  v->setContentCompressionResistancePriority(kPriorityRequired, LayoutAxis::Horizontal);
  makeConstraints(*v, [&](ConstraintMaker& m) {
    m.left().top().equalTo(15);
    m.right().lessThanOrEqualTo(f.root).offset(-200);
  });
  for (int i = 0; i < 3; ++i) {
    f.root->setNeedsLayout();
    f.layout();
  }
  EXPECT_EQ(log.count("conflict"), 1);
  EXPECT_EQ(v->frame().size.width, 85);  // the constraint wins, as required ones always do
}

TEST(ConstraintPriority, DefaultsAndChangesLayOutAgain) {
  Fixture f;
  auto v = std::make_shared<Sized>(Size{50, 20});
  f.add(v);
  for (LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
    EXPECT_EQ(v->contentHuggingPriority(axis), 250);
    EXPECT_EQ(v->contentCompressionResistancePriority(axis), 750);
  }
  makeConstraints(*v, [&](ConstraintMaker& m) { m.left().top().equalTo(0); });
  f.layout();
  v->setContentHuggingPriority(kPriorityLow, LayoutAxis::Horizontal);
  EXPECT_FALSE(f.root->needsLayout()) << "an unchanged value";
  v->setContentHuggingPriority(300, LayoutAxis::Vertical);
  EXPECT_TRUE(f.root->needsLayout());
  EXPECT_EQ(v->contentHuggingPriority(LayoutAxis::Vertical), 300);
  EXPECT_EQ(v->contentHuggingPriority(LayoutAxis::Horizontal), 250);
  f.layout();
  v->setContentCompressionResistancePriority(kPriorityLow, LayoutAxis::Horizontal);
  EXPECT_TRUE(f.root->needsLayout());
}
