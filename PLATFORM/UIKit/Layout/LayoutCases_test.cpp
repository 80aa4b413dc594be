// Layout cases the screens stand on, each checked by frames: wrapping text in a self-sizing row,
// a stack whose middle row comes and goes, an anchor in another container, and constraints kept
// past their views.

#include "UIKit/Animation/Animation.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Layout/LayoutEngine.h"
#include "UIKit/Layout/StackView.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

using namespace ui;
using A = LayoutAttribute;

namespace {

const char* kNote =
    "Trading hours change on Monday for the metals: gold and silver open an hour later and close an hour "
    "later, as the exchange moves its session to the summer timetable.";

// A news-like row: one wrapping label pinned to the content view, 15 in from the sides, 10 from top and bottom.
class NoteCell : public TableViewCell {
 public:
  using TableViewCell::TableViewCell;
  std::shared_ptr<Label> note = std::make_shared<Label>();

 protected:
  void buildViews() override {
    TableViewCell::buildViews();
    note->setNumberOfLines(0);
    note->setFont(Font::systemFont(14));
    contentView()->addSubview(note);
    makeConstraints(*note, [&](ConstraintMaker& m) { m.edges().equalTo(contentView()).insets({10, 15, 10, 15}); });
  }
};

struct Notes : TableViewDataSource {
  int64_t numberOfRowsInSection(TableView&, int64_t) override { return 3; }
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
    auto cell = std::static_pointer_cast<NoteCell>(t.dequeueReusableCellWithIdentifier("note", p));
    cell->note->setText(p.row == 1 ? "Short." : kNote);
    return cell;
  }
};

double wrappedHeight(double width) {
  Label probe;
  probe.setNumberOfLines(0);
  probe.setFont(Font::systemFont(14));
  probe.setText(kNote);
  return probe.sizeThatFits({width, 0}).height;
}

}  // namespace

TEST(LayoutCases, WrappingLabelGivesASelfSizingRowItsHeight) {
  for (double width : {230.0, 345.0}) {
    SCOPED_TRACE(width);
    const double expected = wrappedHeight(width - 30) + 20;
    ASSERT_GT(expected, 44) << "the note must wrap to several lines";
    auto cell = ReusableView::create<NoteCell>(TableViewCellStyle::Default, "note");
    cell->note->setText(kNote);
    EXPECT_DOUBLE_EQ(cell->heightThatFits(width), expected);

    // In a table whose rows size themselves, the row and the label inside it agree.
    auto table = std::make_shared<TableView>(Rect(0, 0, width, 600));
    auto notes = std::make_shared<Notes>();
    table->registerClass<NoteCell>("note");
    table->setRowHeight(kTableViewAutomaticDimension);
    table->setDataSource(notes);
    table->layoutIfNeeded();
    Rect first = table->rectForRowAtIndexPath({0, 0}), second = table->rectForRowAtIndexPath({0, 1});
    EXPECT_DOUBLE_EQ(first.height(), expected);
    EXPECT_EQ(second.minY(), first.maxY());
    auto shown = std::static_pointer_cast<NoteCell>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->note->frame(), (Rect{15, 10, width - 30, expected - 20}));
  }
}

TEST(LayoutCases, ReloadingARowMeasuresItAgain) {
  auto table = std::make_shared<TableView>(Rect(0, 0, 345, 600));
  auto notes = std::make_shared<Notes>();
  table->registerClass<NoteCell>("note");
  table->setRowHeight(kTableViewAutomaticDimension);
  table->setDataSource(notes);
  table->layoutIfNeeded();
  const double shortRow = table->rectForRowAtIndexPath({0, 1}).height();
  auto cell = std::static_pointer_cast<NoteCell>(table->cellForRowAtIndexPath({0, 1}));
  struct LongAgain : Notes {
    TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
      auto c = std::static_pointer_cast<NoteCell>(t.dequeueReusableCellWithIdentifier("note", p));
      c->note->setText(kNote);
      return c;
    }
  };
  auto longer = std::make_shared<LongAgain>();
  table->setDataSource(longer);
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).height(), shortRow) << "cached until reloaded";
  table->reloadRowsAtIndexPaths({{0, 1}});
  table->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 1}).height(), wrappedHeight(315) + 20);
}

class StackLayout : public testsupport::ManualClockTest {};

TEST_F(StackLayout, HiddenRowsTakeNoSpaceAndComeBackAnimated) {
  auto root = std::make_shared<View>(Rect(0, 0, 200, 300));
  auto stack = std::make_shared<StackView>();
  root->addSubview(stack);
  makeConstraints(*stack, [&](ConstraintMaker& m) {
    m.top().left().right().equalTo(root);
  });
  std::vector<ViewPtr> rows;
  for (int i = 0; i < 3; ++i) {
    auto row = std::make_shared<View>();
    makeConstraints(*row, [&](ConstraintMaker& m) { m.height().equalTo(20); });
    stack->addArrangedSubview(row);
    rows.push_back(row);
  }
  stack->setSpacing(0);
  root->layoutIfNeeded();
  struct Step {
    const char* what;
    bool hideMiddle;
    double thirdY, stackHeight;
  } steps[] = {{"all three", false, 40, 60}, {"middle hidden", true, 20, 40}, {"middle shown again", false, 40, 60}};
  for (const auto& st : steps) {
    SCOPED_TRACE(st.what);
    animate(0.4, 0, AnimationOptionCurveLinear, [&] {
      rows[1]->setHidden(st.hideMiddle);
      root->layoutIfNeeded();
    });
    EXPECT_EQ(rows[2]->frame(), (Rect{0, st.thirdY, 200, 20})) << "the model lands at once";
    EXPECT_EQ(stack->frame().size.height, st.stackHeight);
    advance(0.2);
    if (st.hideMiddle) {
      EXPECT_NEAR(rows[2]->presentationCenter().y, 40, 1e-6) << "half way";
    }
    advance(0.3);
    EXPECT_NEAR(rows[2]->presentationCenter().y, st.thirdY + 10, 1e-6);
    EXPECT_EQ(rows[0]->frame(), (Rect{0, 0, 200, 20}));
  }
}

TEST(StackLayoutArrangement, AxisAlignmentAndDistribution) {
  struct Case {
    const char* what;
    StackViewAlignment alignment;
    StackViewDistribution distribution;
    Rect first, second;
  } cases[] = {
      {"fill: content widths, the lower hugging stretches", StackViewAlignment::Fill, StackViewDistribution::Fill,
       {0, 0, 40, 50}, {50, 0, 150, 50}},
      {"fill equally", StackViewAlignment::Fill, StackViewDistribution::FillEqually, {0, 0, 95, 50}, {105, 0, 95, 50}},
      {"centred across", StackViewAlignment::Center, StackViewDistribution::Fill, {0, 15, 40, 20}, {50, 10, 150, 30}},
      {"trailing across", StackViewAlignment::Trailing, StackViewDistribution::Fill, {0, 30, 40, 20}, {50, 20, 150, 30}},
  };
  class Box : public View {
   public:
    explicit Box(Size s) : size_(s) {}
    Size intrinsicContentSize() const override { return size_; }
    Size size_;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = std::make_shared<View>(Rect(0, 0, 200, 50));
    auto a = std::make_shared<Box>(Size{40, 20}), b = std::make_shared<Box>(Size{60, 30});
    a->setContentHuggingPriority(kPriorityHigh, LayoutAxis::Horizontal);
    auto stack = std::make_shared<StackView>(std::vector<ViewPtr>{});
    stack->setAxis(LayoutAxis::Horizontal);
    stack->setSpacing(10);
    stack->setAlignment(c.alignment);
    stack->setDistribution(c.distribution);
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(b);
    root->addSubview(stack);
    makeConstraints(*stack, [&](ConstraintMaker& m) { m.edges().equalTo(root); });
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), c.first);
    EXPECT_EQ(b->frame(), c.second);
  }
}

TEST(LayoutCases, AnchorInAnotherContainerFollowsItsView) {
  auto root = std::make_shared<View>(Rect(0, 0, 375, 200));
  auto left = std::make_shared<View>(), right = std::make_shared<View>();
  auto marker = std::make_shared<View>(), follower = std::make_shared<View>();
  root->addSubview(left);
  root->addSubview(right);
  right->addSubview(marker);
  left->addSubview(follower);
  makeConstraints(*left, [&](ConstraintMaker& m) {
    m.left().top().bottom().equalTo(root);
    m.width().equalTo(root).multipliedBy(0.5);
  });
  makeConstraints(*right, [&](ConstraintMaker& m) {
    m.right().top().bottom().equalTo(root);
    m.left().equalTo(anchor(left, A::Right));
  });
  ConstraintGroup* shiftRaw = nullptr;
  std::shared_ptr<ConstraintGroup> shift;
  makeConstraints(*marker, [&](ConstraintMaker& m) {
    shift = m.left().equalTo(right).offset(20).group();
    m.top().equalTo(40);
    m.size().equalTo(Size{30, 30});
  });
  shiftRaw = shift.get();
  makeConstraints(*follower, [&](ConstraintMaker& m) {
    m.top().equalTo(anchor(marker, A::Bottom)).offset(5);
    m.right().equalTo(anchor(marker, A::Left));
    m.size().equalTo(Size{10, 10});
  });
  root->layoutIfNeeded();
  // The follower lives in the left half; the marker 20 into the right half (187.5 + 20).
  EXPECT_EQ(follower->frame(), (Rect{197.5, 75, 10, 10}));

  struct Move {
    const char* what;
    std::function<void()> change;
    double markerX;  // in the root
  } moves[] = {
      {"its constraint moves it", [&] { shiftRaw->setOffset(60); }, 247.5},
      {"its container moves", [&] { root->setFrame({0, 0, 414, 200}); }, 267},
      {"moved by hand", [&] { remakeConstraints(*marker, [&](ConstraintMaker& m) {
                                m.left().equalTo(100); m.top().equalTo(40); m.size().equalTo(Size{30, 30}); }); },
       307},
  };
  for (const auto& mv : moves) {
    SCOPED_TRACE(mv.what);
    mv.change();
    root->layoutIfNeeded();
    EXPECT_EQ(marker->convertRectTo(marker->bounds(), root.get()).minX(), mv.markerX);
    EXPECT_EQ(follower->convertRectTo(follower->bounds(), root.get()), (Rect{mv.markerX - 10, 75, 10, 10}));
  }
  // An unconstrained anchor moved by hand is followed too.
  auto post = std::make_shared<View>(Rect(300, 10, 5, 5));
  right->addSubview(post);
  remakeConstraints(*follower, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(post, A::Left));
    m.top().equalTo(0);
    m.size().equalTo(Size{10, 10});
  });
  root->layoutIfNeeded();
  const double base = right->frame().minX();
  EXPECT_EQ(follower->convertRectTo(follower->bounds(), root.get()).minX(), base + 300);
  post->setFrame({60, 10, 5, 5});
  root->layoutIfNeeded();
  EXPECT_EQ(follower->convertRectTo(follower->bounds(), root.get()).minX(), base + 60);
}

TEST(LayoutCases, ConstraintsKeptPastTheirViewsDoNothing) {
  auto root = std::make_shared<View>(Rect(0, 0, 300, 100));
  std::shared_ptr<ConstraintGroup> kept;
  std::shared_ptr<Constraint> single;
  {
    auto v = std::make_shared<View>(), anchorView = std::make_shared<View>();
    root->addSubview(v);
    root->addSubview(anchorView);
    makeConstraints(*v, [&](ConstraintMaker& m) {
      kept = m.left().equalTo(anchor(anchorView, A::Right)).offset(10).group();
      m.top().equalTo(0);
      m.size().equalTo(Size{20, 20});
    });
    single = kept->constraints().front();
    root->layoutIfNeeded();
    v->removeFromSuperview();
    anchorView->removeFromSuperview();
  }
  // Both views are gone: changing what was kept is harmless.
  kept->setOffset(40);
  kept->setInsets({1, 2, 3, 4});
  kept->setSizeOffset({5, 5});
  single->setPriority(kPriorityLow);
  EXPECT_FALSE(single->firstViewPtr());
  kept->uninstall();
  root->layoutIfNeeded();
  EXPECT_TRUE(root->subviews().empty());
}

TEST(LayoutCases, ViewsThatComeAndGoLeaveTheSolverItsSizeAndTheStayersTheirPlaces) {
  auto root = std::make_shared<View>(Rect(0, 0, 300, 600));
  auto header = std::make_shared<View>();
  root->addSubview(header);
  std::shared_ptr<ConstraintGroup> headerTop;
  makeConstraints(*header, [&](ConstraintMaker& m) {
    headerTop = m.top().equalTo(0).offset(10).group();
    m.left().right().equalTo(0);
    m.height().equalTo(40);
  });
  root->layoutIfNeeded();
  // Screens pushed and popped: each a column of rows under the header, laid out, then gone.
  const size_t start = LayoutEngine::shared().solverSymbolCount();
  size_t perScreen = 0;
  constexpr int kScreens = 60;
  for (int screen = 0; screen < kScreens; ++screen) {
    auto page = std::make_shared<View>();
    root->addSubview(page);
    makeConstraints(*page, [&](ConstraintMaker& m) {
      m.top().equalTo(anchor(header, A::Bottom));
      m.left().right().bottom().equalTo(0);
    });
    std::shared_ptr<View> above;
    for (int row = 0; row < 5; ++row) {
      auto label = std::make_shared<Label>();
      label->setText("row " + std::to_string(row));
      page->addSubview(label);
      makeConstraints(*label, [&](ConstraintMaker& m) {
        m.top().equalTo(above ? anchor(above, A::Bottom) : anchor(page, A::Top)).offset(4);
        m.left().equalTo(15);
      });
      above = label;
    }
    root->layoutIfNeeded();
    ASSERT_EQ(above->frame().minY(), 4 * 5 + 4 * above->frame().height()) << "screen " << screen;
    if (screen == 0) perScreen = LayoutEngine::shared().solverSymbolCount() - start;
    page->removeFromSuperview();
  }
  root->layoutIfNeeded();
  ASSERT_GT(perScreen * kScreens, 4096 + 2 * perScreen) << "enough screens to need the clean-up";
  EXPECT_LT(LayoutEngine::shared().solverSymbolCount(), start + 4096 + 2 * perScreen)
      << "the solver keeps the size of what is on hand, not of every screen that was";
  // The constraints that stayed still answer their changes after the renumbering.
  headerTop->setOffset(30);
  root->layoutIfNeeded();
  EXPECT_EQ(header->frame(), (Rect{0, 30, 300, 40}));
}
