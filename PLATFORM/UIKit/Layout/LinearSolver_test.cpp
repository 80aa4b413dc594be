#include "UIKit/Layout/LinearSolver.h"

#include <gtest/gtest.h>

using namespace ui;
using Rel = LinearSolver::Relation;

namespace {

// x == c as an expression compared with 0.
LinearSolver::Expression is(LinearSolver::Var x, double c) { return {{{x, 1}}, -c}; }

}  // namespace

namespace {

// Constraints and variables that come and go around `keep`, as the rows of a list do.
void churn(LinearSolver& s, LinearSolver::Var keep) {
  for (int i = 0; i < 200; ++i) {
    auto gone = s.newVariable();
    LinearSolver::Tag a, b;
    ASSERT_TRUE(s.add({{{gone, 1}, {keep, -1}}, -5}, Rel::Equal, LinearSolver::kRequired, &a));
    ASSERT_TRUE(s.add(is(gone, 3), Rel::GreaterOrEqual, 10, &b));
    s.remove(a);
    s.remove(b);
  }
}

}  // namespace

TEST(LinearSolver, RequiredHoldsAndStrongerWeightsWin) {
  // The same steps answer the same after a compaction renumbered what they hold.
  for (bool compacted : {false, true}) {
    SCOPED_TRACE(compacted ? "compacted" : "as made");
    LinearSolver s;
    auto left = s.newVariable(), width = s.newVariable(), right = s.newVariable();
    LinearSolver::Tag t;
    // right == left + width, left == 10 required; width wants 100 (weak) and at most 60 (strong).
    ASSERT_TRUE(s.add({{{right, 1}, {left, -1}, {width, -1}}, 0}, Rel::Equal, LinearSolver::kRequired, &t));
    ASSERT_TRUE(s.add(is(left, 10), Rel::Equal, LinearSolver::kRequired, &t));
    LinearSolver::Tag wish, cap;
    ASSERT_TRUE(s.add(is(width, 100), Rel::Equal, 1, &wish));
    ASSERT_TRUE(s.add(is(width, 60), Rel::LessOrEqual, 1000, &cap));
    if (compacted) {
      churn(s, left);
      const auto renumber = s.compact({left, width, right, wish.marker, wish.other, cap.marker, cap.other});
      for (auto* symbol : {&left, &width, &right, &wish.marker, &wish.other, &cap.marker, &cap.other})
        *symbol = renumber[*symbol];
      ASSERT_NE(width, 0u);
    }
    EXPECT_NEAR(s.value(width), 60, 1e-9);
    EXPECT_NEAR(s.value(right), 70, 1e-9);

    // The cap moves: solved again from where it was.
    s.shiftConstant(cap, -20);  // width <= 80
    ASSERT_TRUE(s.resolve());
    EXPECT_NEAR(s.value(width), 80, 1e-9);
    s.remove(cap);
    EXPECT_NEAR(s.value(width), 100, 1e-9);
    s.remove(wish);
    EXPECT_NEAR(s.value(left), 10, 1e-9);
    LinearSolver::Tag later;
    ASSERT_TRUE(s.add({{{width, 1}, {left, -2}}, 0}, Rel::Equal, LinearSolver::kRequired, &later));
    EXPECT_NEAR(s.value(width), 20, 1e-9);
  }
}

TEST(LinearSolver, ClashingRequiredConstraintsAreRefusedAndLeaveNoTrace) {
  LinearSolver s;
  auto x = s.newVariable();
  LinearSolver::Tag a, b, c;
  ASSERT_TRUE(s.add(is(x, 5), Rel::Equal, LinearSolver::kRequired, &a));
  EXPECT_FALSE(s.add(is(x, 7), Rel::Equal, LinearSolver::kRequired, &b));
  EXPECT_FALSE(s.add(is(x, 9), Rel::GreaterOrEqual, LinearSolver::kRequired, &b));
  EXPECT_NEAR(s.value(x), 5, 1e-9);
  // Once the first goes, a new one holds.
  s.remove(a);
  ASSERT_TRUE(s.add(is(x, 9), Rel::GreaterOrEqual, LinearSolver::kRequired, &c));
  EXPECT_GE(s.value(x), 9 - 1e-9);
  // A required constant that now clashes is reported, not hidden.
  LinearSolver::Tag d;
  ASSERT_TRUE(s.add(is(x, 20), Rel::LessOrEqual, LinearSolver::kRequired, &d));
  s.shiftConstant(d, 15);  // x <= 5, against x >= 9
  EXPECT_FALSE(s.resolve());
}

TEST(LinearSolver, CompactionDropsWhatNoOneHolds) {
  LinearSolver s;
  auto left = s.newVariable();
  LinearSolver::Tag pin;
  ASSERT_TRUE(s.add(is(left, 10), Rel::Equal, LinearSolver::kRequired, &pin));
  churn(s, left);
  const size_t before = s.symbolCount();
  left = s.compact({left, pin.marker, pin.other})[left];
  EXPECT_LT(s.symbolCount(), before / 10) << "the symbols of what was removed went";
  EXPECT_NEAR(s.value(left), 10, 1e-9);
  // Nothing held, nothing kept: a variable's own row goes too.
  s.compact({});
  EXPECT_EQ(s.rowCount(), 0u);
  EXPECT_EQ(s.symbolCount(), 1u);
}

TEST(LinearSolver, ABatchOfRemovalsOptimisedOnceEndsWhereOneByOneDoes) {
  // A right column squeezes the left one; once the column goes, the left takes the width it wants.
  for (bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch" : "one by one");
    LinearSolver s;
    auto leftWidth = s.newVariable(), rightX = s.newVariable(), rightWidth = s.newVariable();
    LinearSolver::Tag wish, floor;
    ASSERT_TRUE(s.add(is(leftWidth, 300), Rel::Equal, 1, &wish));
    ASSERT_TRUE(s.add(is(leftWidth, 100), Rel::GreaterOrEqual, LinearSolver::kRequired, &floor));
    // rightX == leftWidth + 10, rightX + rightWidth <= 320, rightWidth >= 150 (stronger than the wish).
    std::vector<LinearSolver::Tag> column(3);
    ASSERT_TRUE(s.add({{{rightX, 1}, {leftWidth, -1}}, -10}, Rel::Equal, LinearSolver::kRequired, &column[0]));
    ASSERT_TRUE(s.add({{{rightX, 1}, {rightWidth, 1}}, -320}, Rel::LessOrEqual, LinearSolver::kRequired, &column[1]));
    ASSERT_TRUE(s.add(is(rightWidth, 150), Rel::GreaterOrEqual, 1000, &column[2]));
    ASSERT_NEAR(s.value(leftWidth), 160, 1e-9);
    for (auto it = column.rbegin(); it != column.rend(); ++it) s.remove(*it, !batch);
    if (batch) s.optimize();
    EXPECT_NEAR(s.value(leftWidth), 300, 1e-9);
    // What stays still answers.
    s.shiftConstant(floor, -250);  // leftWidth >= 350
    ASSERT_TRUE(s.resolve());
    EXPECT_NEAR(s.value(leftWidth), 350, 1e-9);
  }
}

TEST(LinearSolver, APartNothingElseHoldsIsParkedAndComesBackSolved) {
  // Two independent columns, as two tabs: the second is parked while the first changes around it.
  LinearSolver s;
  auto aWidth = s.newVariable(), bX = s.newVariable(), bWidth = s.newVariable();
  LinearSolver::Tag aWish, bPin, bWish, bCap;
  ASSERT_TRUE(s.add(is(aWidth, 200), Rel::Equal, 1, &aWish));
  ASSERT_TRUE(s.add(is(bX, 15), Rel::Equal, LinearSolver::kRequired, &bPin));
  ASSERT_TRUE(s.add({{{bX, 1}, {bWidth, 1}}, -300}, Rel::Equal, 1, &bWish));
  ASSERT_TRUE(s.add(is(bWidth, 120), Rel::LessOrEqual, 1000, &bCap));
  ASSERT_NEAR(s.value(bWidth), 120, 1e-9);

  struct Case {
    const char* what;
    std::vector<LinearSolver::Var> vars;
    bool parks;
  } cases[] = {
      {"the whole column", {bX, bWidth}, true},
      {"half of it: a row ties it to the other half", {bX}, false},
      {"both columns at once", {bX, bWidth, aWidth}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t handle = s.park(c.vars);
    ASSERT_EQ(handle != 0, c.parks);
    if (handle) {
      EXPECT_TRUE(s.unpark(handle));
    }
    EXPECT_NEAR(s.value(bX), 15, 1e-9);
    EXPECT_NEAR(s.value(bWidth), 120, 1e-9);
    EXPECT_NEAR(s.value(aWidth), 200, 1e-9);
  }

  // Parked through the other column's changes and a compaction, then changed itself.
  const uint32_t handle = s.park({bX, bWidth});
  ASSERT_NE(handle, 0u);
  LinearSolver::Tag aCap;
  ASSERT_TRUE(s.add(is(aWidth, 150), Rel::LessOrEqual, LinearSolver::kRequired, &aCap));
  churn(s, aWidth);
  EXPECT_NEAR(s.value(aWidth), 150, 1e-9);
  const auto renumber = s.compact({aWidth, aWish.marker, aWish.other, aCap.marker, aCap.other, bX, bWidth, bPin.marker,
                                   bPin.other, bWish.marker, bWish.other, bCap.marker, bCap.other});
  for (auto* symbol : {&aWidth, &bX, &bWidth, &aCap.marker, &aCap.other, &bCap.marker, &bCap.other, &bWish.marker,
                       &bWish.other, &bPin.marker, &bPin.other})
    *symbol = renumber[*symbol];
  EXPECT_TRUE(s.unpark(handle));
  EXPECT_NEAR(s.value(bWidth), 120, 1e-9);
  EXPECT_NEAR(s.value(aWidth), 150, 1e-9);
  // Its wishes weigh again: a weaker pull the other way does not move it.
  LinearSolver::Tag pull;
  ASSERT_TRUE(s.add(is(bWidth, 100), Rel::Equal, 0.5, &pull));
  EXPECT_NEAR(s.value(bWidth), 120, 1e-9);
  s.remove(pull);
  s.shiftConstant(bCap, -40);  // bWidth <= 160
  ASSERT_TRUE(s.resolve());
  s.optimize();
  EXPECT_NEAR(s.value(bWidth), 160, 1e-9);

  // A change that reaches a parked part puts it back first.
  const uint32_t again = s.park({bX, bWidth});
  ASSERT_NE(again, 0u);
  s.remove(bCap);
  EXPECT_FALSE(s.unpark(again)) << "already back";
  EXPECT_NEAR(s.value(bWidth), 285, 1e-9);
  EXPECT_NEAR(s.value(aWidth), 150, 1e-9);

  // Parked and dropped: its rows go and the rest still answers.
  const uint32_t last = s.park({bX, bWidth});
  ASSERT_NE(last, 0u);
  const size_t rows = s.rowCount();
  EXPECT_TRUE(s.dropParked(last));
  EXPECT_LT(s.rowCount(), rows) << "its rows went";
  s.shiftConstant(aCap, 50);  // aWidth <= 100
  ASSERT_TRUE(s.resolve());
  EXPECT_NEAR(s.value(aWidth), 100, 1e-9);
}
