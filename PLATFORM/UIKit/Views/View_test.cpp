#include "UIKit/Views/View.h"
#include "UIKit/Application/Window.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

using namespace ui;

namespace {

ViewPtr make(Rect frame) { return std::make_shared<View>(frame); }

std::vector<const View*> order(const View& v) {
  std::vector<const View*> out;
  for (auto& s : v.subviews()) out.push_back(s.get());
  return out;
}

class CountingView : public View {
 public:
  using View::View;
  int layouts = 0;
  int windowMoves = 0;
  void layoutSubviews() override {
    View::layoutSubviews();
    ++layouts;
  }
  void didMoveToWindow() override { ++windowMoves; }
};

}  // namespace

TEST(View, FrameBoundsCentreAndTransformAgree) {
  auto v = make({10, 20, 100, 50});
  EXPECT_EQ(v->center(), (Point{60, 45}));
  EXPECT_EQ(v->bounds(), (Rect{0, 0, 100, 50}));
  v->setTransform(AffineTransform::scale(2, 2));
  EXPECT_EQ(v->frame(), (Rect{-40, -5, 200, 100}));  // scaled about the centre
  EXPECT_EQ(v->bounds().size, (Size{100, 50}));
  v->setTransform({});
  v->setBounds({5, 5, 100, 50});  // scrolling the content leaves the frame alone
  EXPECT_EQ(v->frame(), (Rect{10, 20, 100, 50}));
}

TEST(View, SubviewOrderOperations) {
  auto root = make({0, 0, 100, 100});
  auto a = make({}), b = make({}), c = make({}), d = make({});
  root->addSubview(a);
  root->addSubview(b);
  root->insertSubview(c, 0);
  EXPECT_EQ(order(*root), (std::vector<const View*>{c.get(), a.get(), b.get()}));
  root->insertSubviewAbove(d, *c);
  EXPECT_EQ(order(*root), (std::vector<const View*>{c.get(), d.get(), a.get(), b.get()}));
  root->bringSubviewToFront(*c);
  EXPECT_EQ(order(*root), (std::vector<const View*>{d.get(), a.get(), b.get(), c.get()}));
  root->sendSubviewToBack(*b);
  EXPECT_EQ(order(*root), (std::vector<const View*>{b.get(), d.get(), a.get(), c.get()}));
  root->insertSubviewBelow(c, *b);  // moving a present subview reorders it
  EXPECT_EQ(order(*root), (std::vector<const View*>{c.get(), b.get(), d.get(), a.get()}));
  a->removeFromSuperview();
  EXPECT_EQ(order(*root).size(), 3u);
  EXPECT_FALSE(a->superview());
}

TEST(View, ReparentingAndBackReferences) {
  auto first = make({}), second = make({}), child = make({});
  first->addSubview(child);
  second->addSubview(child);
  EXPECT_TRUE(first->subviews().empty());
  EXPECT_EQ(child->superview(), second);
  EXPECT_THROW(child->addSubview(second), std::logic_error);  // would make a loop
  EXPECT_THROW(child->addSubview(child), std::logic_error);
  std::weak_ptr<View> weakParent = second;
  second.reset();
  EXPECT_TRUE(weakParent.expired());  // the child does not keep its superview alive
  EXPECT_FALSE(child->superview());
}

TEST(View, WindowIsFoundThroughTheTreeAndAnnounced) {
  auto window = std::make_shared<Window>(Rect{0, 0, 375, 812});
  auto container = make({});
  auto leaf = std::make_shared<CountingView>(Rect{});
  container->addSubview(leaf);
  EXPECT_EQ(leaf->window(), nullptr);
  window->addSubview(container);
  EXPECT_EQ(leaf->window(), window.get());
  EXPECT_EQ(leaf->windowMoves, 1);
  container->removeFromSuperview();
  EXPECT_EQ(leaf->window(), nullptr);
  EXPECT_EQ(leaf->windowMoves, 2);
}

TEST(View, HitTestingSkipsHiddenTransparentAndDisabled) {
  auto root = make({0, 0, 200, 200});
  auto back = make({0, 0, 100, 100});
  auto front = make({0, 0, 100, 100});
  auto inner = make({10, 10, 20, 20});
  root->addSubview(back);
  root->addSubview(front);
  front->addSubview(inner);
  EXPECT_EQ(root->hitTest({15, 15}), inner);
  EXPECT_EQ(root->hitTest({50, 50}), front);
  EXPECT_EQ(root->hitTest({150, 150}), root);
  EXPECT_EQ(root->hitTest({250, 250}), nullptr);

  struct Case {
    const char* what;
    std::function<void(View&)> change, undo;
  } cases[] = {
      {"hidden", [](View& v) { v.setHidden(true); }, [](View& v) { v.setHidden(false); }},
      {"transparent", [](View& v) { v.setAlpha(0.001); }, [](View& v) { v.setAlpha(1); }},
      {"not interactive", [](View& v) { v.setUserInteractionEnabled(false); },
       [](View& v) { v.setUserInteractionEnabled(true); }},
  };
  for (auto& c : cases) {
    c.change(*front);
    EXPECT_EQ(root->hitTest({15, 15}), back) << c.what;  // neither front nor its subview
    c.undo(*front);
  }
  // A subview outside its superview's bounds is not reached, as on the device.
  auto outside = make({150, 150, 20, 20});
  back->addSubview(outside);
  EXPECT_EQ(root->hitTest({155, 155}), root);
}

TEST(View, ConvertsPointsAndRectsBetweenViews) {
  auto root = make({0, 0, 400, 400});
  auto a = make({100, 50, 200, 200});
  auto b = make({20, 30, 50, 50});
  auto c = make({10, 10, 100, 100});
  root->addSubview(a);
  a->addSubview(b);
  root->addSubview(c);
  EXPECT_EQ(b->convertPointTo({1, 2}, nullptr), (Point{121, 82}));
  EXPECT_EQ(b->convertPointTo({1, 2}, c.get()), (Point{111, 72}));
  EXPECT_EQ(c->convertPointTo({111, 72}, b.get()), (Point{1, 2}));
  EXPECT_EQ(b->convertPointFrom({121, 82}, nullptr), (Point{1, 2}));
  EXPECT_EQ(b->convertPointTo({1, 2}, a.get()), (Point{21, 32}));
  EXPECT_EQ(a->convertRectFrom({0, 0, 10, 10}, b.get()), (Rect{20, 30, 10, 10}));

  // Scrolled bounds and a rotation on the way.
  a->setBounds({0, 100, 200, 200});
  EXPECT_EQ(b->convertPointTo({0, 0}, nullptr), (Point{120, -20}));
  a->setBounds({0, 0, 200, 200});
  a->setTransform(AffineTransform::rotation(std::numbers::pi / 2));
  Point p = b->convertPointTo({0, 0}, nullptr);  // a's centre is (200, 150)
  EXPECT_NEAR(p.x, 200 - (30 - 100), 1e-9);
  EXPECT_NEAR(p.y, 150 + (20 - 100), 1e-9);
  Point back = b->convertPointFrom(p, nullptr);
  EXPECT_NEAR(back.x, 0, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(View, LayoutRunsOnlyWhereAsked) {
  auto root = std::make_shared<CountingView>(Rect{0, 0, 100, 100});
  auto left = std::make_shared<CountingView>(Rect{0, 0, 50, 50});
  auto right = std::make_shared<CountingView>(Rect{50, 0, 50, 50});
  root->addSubview(left);
  root->addSubview(right);
  root->layoutIfNeeded();
  EXPECT_EQ(root->layouts, 1);
  EXPECT_EQ(left->layouts, 1);
  root->layoutIfNeeded();
  EXPECT_EQ(root->layouts, 1);  // nothing asked: nothing ran
  right->setNeedsLayout();
  root->layoutIfNeeded();
  EXPECT_EQ(root->layouts, 1);
  EXPECT_EQ(left->layouts, 1);
  EXPECT_EQ(right->layouts, 2);
  left->setFrame({0, 0, 60, 50});  // a new size asks for layout; a move does not
  left->setFrame({5, 0, 60, 50});
  root->layoutIfNeeded();
  EXPECT_EQ(left->layouts, 2);
}

TEST(View, DisplayMarksFollowChanges) {
  auto root = make({0, 0, 100, 100});
  auto leaf = make({0, 0, 10, 10});
  root->addSubview(leaf);
  root->markSubtreeDisplayed();
  leaf->setBackgroundColor(Color::black());
  EXPECT_TRUE(leaf->needsDisplay());
  EXPECT_TRUE(root->subtreeNeedsDisplay());
  EXPECT_FALSE(root->needsDisplay());
  root->markSubtreeDisplayed();
  leaf->setBackgroundColor(Color::black());  // unchanged value: nothing to draw
  EXPECT_FALSE(root->subtreeNeedsDisplay());
}

TEST(View, TagsAndTintInheritance) {
  auto root = make({}), mid = make({}), leaf = make({});
  root->addSubview(mid);
  mid->addSubview(leaf);
  leaf->setTag(7);
  EXPECT_EQ(root->viewWithTag(7), leaf);
  EXPECT_EQ(root->viewWithTag(8), nullptr);
  root->setTintColor(Color::rgba(1, 0, 0));
  EXPECT_EQ(leaf->tintColor(), Color::rgba(1, 0, 0));
  mid->setTintColor(Color::rgba(0, 1, 0));
  EXPECT_EQ(leaf->tintColor(), Color::rgba(0, 1, 0));
}
