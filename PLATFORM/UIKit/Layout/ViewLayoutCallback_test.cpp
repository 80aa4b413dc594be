#include "UIKit/Views/View.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ui;

namespace {

// Places its one subview across its width on every layout pass.
class RowView : public View {
 public:
  using View::View;
  void layoutSubviews() override {
    View::layoutSubviews();
    if (!subviews().empty()) subviews().front()->setFrame({0, 0, bounds().size.width, 10});
  }
};

TEST(ViewLayoutCallback, RunsOncePerLayoutPassAfterTheSubviewsArePlaced) {
  auto row = std::make_shared<RowView>(Rect{0, 0, 100, 40});
  auto child = std::make_shared<View>();
  row->addSubview(child);
  std::vector<double> seenWidths;
  row->setLayoutSubviewsCallback([&](View& v) {
    EXPECT_EQ(&v, row.get());
    seenWidths.push_back(child->frame().size.width);
  });

  row->layoutIfNeeded();
  row->layoutIfNeeded();  // nothing asked for layout: no pass, no call
  row->setFrame({0, 0, 200, 40});
  row->layoutIfNeeded();
  EXPECT_EQ(seenWidths, (std::vector<double>{100, 200}));

  row->setLayoutSubviewsCallback(nullptr);
  row->setNeedsLayout();
  row->layoutIfNeeded();
  EXPECT_EQ(seenWidths.size(), 2u);
}

}  // namespace
