#include "UIKit/Lists/TableView.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/Button.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// Ten rows named "row N"; a delete removes the row. `actionTitle` empty offers no swipe action.
struct DeletableRows : TableViewDataSource, TableViewDelegate {
  std::vector<std::string> names;
  std::vector<std::string> heard;
  std::string actionTitle = "Remove";
  DeletableRows() {
    for (int i = 0; i < 10; ++i) names.push_back("row " + std::to_string(i));
  }
  int64_t numberOfRowsInSection(TableView&, int64_t) override { return int64_t(names.size()); }
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
    auto cell = t.dequeueReusableCellWithIdentifier("row", p);
    cell->textLabel()->setText(names[size_t(p.row)]);
    return cell;
  }
  void commitEditingStyle(TableView& t, TableViewCellEditingStyle style, const IndexPath& p) override {
    if (style != TableViewCellEditingStyle::Delete) return;
    heard.push_back("delete " + names[size_t(p.row)]);
    names.erase(names.begin() + p.row);
    t.reloadData();
  }
  void didSelectRowAtIndexPath(TableView&, const IndexPath& p) override { heard.push_back("select " + std::to_string(p.row)); }
  std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(TableView&, const IndexPath&) override {
    if (actionTitle.empty()) return std::nullopt;
    return actionTitle;
  }
};

class TableViewSwipeTest : public testsupport::ManualClockTest {
 public:  // the cases' steps reach the fixture
  TableViewSwipeTest() {
    window->addSubview(table);
    table->registerClass<TableViewCell>("row");
    table->setRowHeight(50);
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::Never);
    window->layoutIfNeeded();
  }
  double rowY(int64_t row) const { return 50.0 * double(row) + 25; }
  // The action button while it is in the table.
  std::shared_ptr<Button> action() const {
    for (auto& v : table->subviews())
      if (auto b = std::dynamic_pointer_cast<Button>(v); b && b->currentTitle() == rows->actionTitle) return b;
    return nullptr;
  }
  double rowX(int64_t row) const { return table->cellForRowAtIndexPath({0, row})->frame().minX(); }
  // A slow drag held still before it lifts: no fling either way.
  void drag(double fromX, double toX, int64_t row) { finger.pan({fromX, rowY(row)}, {toX, rowY(row)}, 0.4, 0.2); }

  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect(0, 0, 375, 300), TableViewStyle::Plain);
  std::shared_ptr<DeletableRows> rows = std::make_shared<DeletableRows>();
  testsupport::TouchDriver finger{window, clock()};
};

TEST_F(TableViewSwipeTest, ADragToTheLeftUncoversTheActionAndATapOnItDeletesThatRow) {
  drag(300, 150, 2);
  ASSERT_EQ(table->swipedOpenRow(), (IndexPath{0, 2}));
  auto button = action();
  ASSERT_TRUE(button);
  const Rect shown = button->frame();
  EXPECT_DOUBLE_EQ(shown.maxX(), 375) << "the action sits at the row's right edge";
  EXPECT_DOUBLE_EQ(rowX(2), -shown.width()) << "the row moved aside by the action's width";
  EXPECT_DOUBLE_EQ(shown.minY(), 100);
  EXPECT_DOUBLE_EQ(rowX(1), 0) << "other rows stay";
  EXPECT_TRUE(rows->heard.empty()) << "uncovering it deletes nothing";

  advance(1);
  finger.tap({shown.midX(), shown.midY()});
  EXPECT_EQ(rows->heard, (std::vector<std::string>{"delete row 2"}));
  EXPECT_FALSE(table->swipedOpenRow());
  EXPECT_FALSE(action()) << "the action goes with its row";
  window->layoutIfNeeded();
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->textLabel()->text(), "row 3");
  EXPECT_DOUBLE_EQ(rowX(2), 0);
}

TEST_F(TableViewSwipeTest, EveryOtherWayOutClosesTheActionWithoutDeletingOrSelecting) {
  struct Case {
    const char* name;
    std::function<void(TableViewSwipeTest&)> afterOpening;
  };
  const std::vector<Case> cases = {
      {"a tap on another row", [](TableViewSwipeTest& t) { t.finger.tap({100, t.rowY(5)}); }},
      {"a tap on the open row", [](TableViewSwipeTest& t) { t.finger.tap({100, t.rowY(2)}); }},
      {"a drag back to the right", [](TableViewSwipeTest& t) { t.drag(150, 330, 2); }},
      {"a scroll of the list", [](TableViewSwipeTest& t) { t.finger.pan({100, 280}, {100, 80}, 0.4, 0.2); }},
      {"a reload", [](TableViewSwipeTest& t) { t.table->reloadData(); }},
  };
  for (const auto& c : cases) {
    table->setContentOffset({0, 0});
    window->layoutIfNeeded();
    advance(1);
    drag(300, 150, 2);
    ASSERT_TRUE(table->swipedOpenRow()) << c.name;
    advance(1);
    c.afterOpening(*this);
    window->layoutIfNeeded();
    EXPECT_FALSE(table->swipedOpenRow()) << c.name;
    EXPECT_FALSE(action()) << c.name;
    if (auto cell = table->cellForRowAtIndexPath({0, 2})) {
      EXPECT_DOUBLE_EQ(cell->frame().minX(), 0) << c.name;
    }
    EXPECT_TRUE(rows->heard.empty()) << c.name << ": " << (rows->heard.empty() ? "" : rows->heard.front());
    rows->heard.clear();
  }
}

TEST_F(TableViewSwipeTest, AShortDragSpringsBackAndAFlingOpens) {
  drag(300, 280, 4);
  EXPECT_FALSE(table->swipedOpenRow()) << "less than half the action uncovered";
  EXPECT_DOUBLE_EQ(rowX(4), 0);
  advance(1);
  finger.swipe({300, rowY(4)}, {260, rowY(4)});
  EXPECT_EQ(table->swipedOpenRow(), (IndexPath{0, 4})) << "a quick flick opens it whole";
}

TEST_F(TableViewSwipeTest, NoSwipeWhereTheScreenNamesNoActionOrTheListIsEditing) {
  rows->actionTitle.clear();
  drag(300, 100, 1);
  EXPECT_FALSE(table->swipedOpenRow());
  EXPECT_DOUBLE_EQ(rowX(1), 0);

  rows->actionTitle = "Remove";
  table->setEditing(true);
  advance(1);
  drag(300, 100, 1);
  EXPECT_FALSE(table->swipedOpenRow());
  EXPECT_TRUE(rows->heard.empty());
}

}  // namespace
}  // namespace ui
