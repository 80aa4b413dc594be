#include "UIKit/Drawing/Render.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ui;

namespace {

class CountingContainer : public View {
 public:
  using View::View;
  int layouts = 0;
  void layoutSubviews() override {
    ++layouts;
    View::layoutSubviews();
  }
};

// The reddest pixel of an image's part, as (red - green) of it.
int reddest(const ImagePtr& img, int x0, int y0, int x1, int y1) {
  int best = -255;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint32_t p = img->pixel(x, y);
      best = std::max(best, int((p >> 16) & 0xFF) - int((p >> 8) & 0xFF));
    }
  return best;
}

}  // namespace

TEST(LabelRedraw, ColourAndAlphaChangesRedrawWithoutLayout) {
  auto root = std::make_shared<CountingContainer>(Rect{0, 0, 200, 40});
  root->setBackgroundColor(Color::whiteColor());
  auto label = std::make_shared<Label>();
  label->setText("1.08512");
  root->addSubview(label);
  makeConstraints(*label, [&](ConstraintMaker& m) {
    m.left().equalTo(root).offset(10);
    m.centerY().equalTo(root);
  });
  renderView(*root, 1);
  const int layouts = root->layouts, made = label->layoutCount();

  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"text colour", [&] { label->setTextColor(Color::rgba(1, 0, 0)); }},
      {"alpha", [&] { label->setAlpha(0.5); }},
      {"background colour", [&] { label->setBackgroundColor(Color::rgba(0, 0, 1, 0.2)); }},
  };
  for (auto& c : changes) {
    c.apply();
    EXPECT_TRUE(label->subtreeNeedsDisplay()) << c.what;
    EXPECT_FALSE(root->needsLayout()) << c.what;
    renderView(*root, 1);
    EXPECT_EQ(root->layouts, layouts) << c.what;
    EXPECT_EQ(label->layoutCount(), made) << c.what;
  }
}

TEST(LabelRedraw, AKeptLayoutDrawsInTheNewColour) {
  auto label = std::make_shared<Label>(Rect{0, 0, 100, 20});
  label->setBackgroundColor(Color::whiteColor());
  label->setText("EURUSD");
  EXPECT_LT(reddest(renderView(*label, 1), 0, 0, 100, 20), 10);
  label->setTextColor(Color::rgba(1, 0, 0));
  EXPECT_GT(reddest(renderView(*label, 1), 0, 0, 100, 20), 200);
}
