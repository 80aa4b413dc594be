#include "UIKit/Constraint.h"
#include "UIKit/ConstraintSolver.h"
#include "UIKit/View.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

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

// Captures warnings for the length of a test.
struct LogCapture {
  std::ostringstream out;
  std::shared_ptr<spdlog::logger> previous = spdlog::default_logger();
  LogCapture() {
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(out)));
  }
  ~LogCapture() { spdlog::set_default_logger(previous); }
  int count(const std::string& word) const {
    int n = 0;
    std::string s = out.str();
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
