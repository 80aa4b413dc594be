#include "UIKit/Views/Button.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/TextView.h"
#include "UIKit/Application/Window.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// Fifty rows, each with a button at its right end; taps and selections are written down.
struct ButtonRows : TableViewDataSource, TableViewDelegate {
  std::vector<std::string> heard;
  int64_t numberOfRowsInSection(TableView&, int64_t) override { return 50; }
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
    auto cell = t.dequeueReusableCellWithIdentifier("row", p);
    auto& content = cell->contentView();
    auto button = std::dynamic_pointer_cast<Button>(content->viewWithTag(7));
    if (!button) {
      button = std::make_shared<Button>(Rect(300, 2, 60, 40));
      button->setTag(7);
      content->addSubview(button);
    }
    button->removeAllTargets();
    int64_t row = p.row;
    button->addTarget([this, row](Control&, ControlEvent) { heard.push_back("button " + std::to_string(row)); },
                      ControlEventTouchUpInside);
    return cell;
  }
  void didSelectRowAtIndexPath(TableView&, const IndexPath& p) override {
    heard.push_back("select " + std::to_string(p.row));
  }
};

class ListTouchesTest : public testsupport::ManualClockTest {
 protected:
  ListTouchesTest() {
    window->addSubview(table);
    table->registerClass<TableViewCell>("row");
    table->setRowHeight(44);
    table->setDataSource(rows);
    table->setDelegate(rows);
    // Rows at fixed window points: the status bar's inset is not wanted here.
    table->setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::Never);
    window->layoutIfNeeded();
  }
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect(0, 0, 375, 440), TableViewStyle::Plain);
  std::shared_ptr<ButtonRows> rows = std::make_shared<ButtonRows>();
  testsupport::TouchDriver finger{window, clock()};
};

TEST_F(ListTouchesTest, AButtonInACellFiresInsteadOfSelectingTheRow) {
  finger.tap({330, 44 * 2 + 22});
  EXPECT_EQ(rows->heard, (std::vector<std::string>{"button 2"}));
  advance(1);
  finger.tap({100, 44 * 3 + 22});
  EXPECT_EQ(rows->heard.back(), "select 3");
}

TEST_F(ListTouchesTest, DraggingOrCatchingTheListSelectsNothing) {
  finger.pan({100, 300}, {100, 100}, 0.3, 0.2);
  EXPECT_GT(table->contentOffset().y, 150);
  EXPECT_TRUE(rows->heard.empty());

  finger.pan({100, 400}, {100, 200}, 0.05);
  advance(0.1);
  ASSERT_TRUE(table->isDecelerating());
  finger.tap({100, 200});
  EXPECT_TRUE(rows->heard.empty()) << "the tap only stopped the list";
  advance(1);
  finger.tap({100, 200});
  EXPECT_EQ(rows->heard.size(), 1u);
}

TEST(TextViewResponder, ATapStartsEditingAndEndEditingStopsIt) {
  testsupport::ScopedManualClock manual;
  auto window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  auto text = std::make_shared<TextView>(Rect(20, 100, 300, 120));
  window->addSubview(text);
  testsupport::TouchDriver finger{window, manual.clock()};
  finger.tap(*text);
  EXPECT_TRUE(text->isFirstResponder());
  EXPECT_TRUE(text->isEditing());
  window->endEditing(true);
  EXPECT_FALSE(text->isEditing());
  text->setEditable(false);
  finger.tap(*text);
  EXPECT_FALSE(text->isFirstResponder());
}

}  // namespace
}  // namespace ui
