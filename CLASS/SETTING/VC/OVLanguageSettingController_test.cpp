// The language list as pushed in the application: a translucent navigation bar over a table pinned
// to the screen's edges.
#include "SETTING/VC/OVLanguageSettingController.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/NavigationBar.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

namespace {

class LanguageListLayout : public testsupport::ControllerTest {};

ui::Rect inWindow(const ui::View& v) { return v.convertRectTo(v.bounds(), nullptr); }

TEST_F(LanguageListLayout, AllThirteenRowsShowAndTheFirstSitsRightUnderTheBar) {
  auto screen = std::make_shared<OVLanguageSettingController>();
  auto nav = std::make_shared<ui::NavigationController>(screen);
  show(nav);
  window->layoutIfNeeded();
  ASSERT_TRUE(nav->navigationBar()->isTranslucent());

  const double barBottom = inWindow(*nav->navigationBar()).maxY();
  EXPECT_EQ(barBottom, 88);
  auto table = screen->tableView();
  EXPECT_EQ(inWindow(*table), ui::Rect(0, 0, 375, 812)) << "the table itself stays pinned to the edges";
  EXPECT_EQ(table->adjustedContentInset(), (ui::EdgeInsets{88, 0, 34, 0}));

  const auto cells = table->visibleCells();
  ASSERT_EQ(cells.size(), 13u);
  EXPECT_EQ(inWindow(*cells.front()).minY(), barBottom);
  for (const auto& cell : cells) {
    EXPECT_GE(inWindow(*cell).minY(), barBottom) << cell->textLabel()->text();
    EXPECT_LE(inWindow(*cell).maxY(), 812 - 34) << cell->textLabel()->text();
  }
}

}  // namespace
