// The period tab bar: selection by code (codes repeat: the first tab carrying one wins) and by
// position, reporting only a change of tab, and an empty list.
#include "COMPONENT/CHART/OVKlineTypeView.h"

#include "UIKit/Views/PagingTitleBar.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

class KlineTypeViewTest : public ::testing::Test {
 protected:
  std::shared_ptr<OVKlineTypeView> make(bool withTimeShare) {
    auto types = OVKLineTypeModel::defaultLineTypeArray();
    if (withTimeShare) types.insert(types.begin(), OVKLineTypeModel::timeTypeModel());
    auto view = OVKlineTypeView::initWithFrame({0, 0, 375, 40}, types);
    view->clickCallBack = [this](const OVKLineTypeModel& m, int64_t index) {
      reports.push_back(m.title + "@" + std::to_string(index));
    };
    return view;
  }
  testsupport::TemporaryDataRoot root;
  std::vector<std::string> reports;
};

TEST_F(KlineTypeViewTest, SelectingByCodeOrIndexReportsOnlyAChangeOfTab) {
  struct Step {
    bool timeShare;
    const char* code;  // or nullptr: select `index`
    int64_t index;
    std::vector<std::string> reports;
    int64_t selected;
  } steps[] = {
      {true, "MINUTE1", 0, {}, 0},           // the time-share tab, already selected
      {false, "MINUTE1", 0, {}, 0},          // M1 is first in the detail pages' list
      {true, "MINUTE60", 0, {"1H@5"}, 5},
      {true, "NOPE", 0, {}, 0},
      {true, nullptr, 10, {}, 0},            // one past the ten tabs
      {true, nullptr, -1, {}, 0},
      {true, nullptr, 9, {"1MO@9"}, 9},
      {false, "MONTH", 0, {"1MO@8"}, 8},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.code ? s.code : "index ") + std::to_string(s.index));
    reports.clear();
    auto view = make(s.timeShare);
    if (s.code)
      view->changeQrnKLineViewsTimeModeOfTheCode(s.code);
    else
      view->updateQrnKLineViewTimeModeOfLocationIndex(s.index);
    EXPECT_EQ(reports, s.reports);
    EXPECT_EQ(view->selectIndex(), s.selected);
    EXPECT_EQ(view->selectedTimeViewModel()->code, view->timeModelArray()[size_t(s.selected)].code);
    EXPECT_EQ(view->titleView()->selectedIndex(), s.selected);
  }
}

TEST_F(KlineTypeViewTest, ATapOnAnotherTabReportsOnceAndTheSameTabNothing) {
  auto view = make(true);
  EXPECT_TRUE(view->selectedTimeViewModel()->isTLine);
  view->titleView()->items()[3]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  view->titleView()->items()[3]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(reports, std::vector<std::string>{"M15@3"});
  EXPECT_EQ(view->titleView()->titles.front(), OVKLineTypeModel::timeTypeModel().title);
}

TEST_F(KlineTypeViewTest, AnEmptyListHasNoSelection) {
  auto view = OVKlineTypeView::initWithFrame({0, 0, 375, 40}, {});
  EXPECT_FALSE(view->selectedTimeViewModel());
  view->changeQrnKLineViewsTimeModeOfTheCode("MINUTE1");
  view->updateQrnKLineViewTimeModeOfLocationIndex(0);
  EXPECT_FALSE(view->selectedTimeViewModel());
  EXPECT_TRUE(view->titleView()->items().empty());
}

}  // namespace
