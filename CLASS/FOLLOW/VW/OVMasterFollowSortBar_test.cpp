// The copy-trading sort bar and category panel: what each tap sends, the single choices, and the
// chips' sizes with a measurer that counts characters.
#include "FOLLOW/ML/OVMasterFilterModel.h"
#include "FOLLOW/VW/OVMasterFilterCell.h"
#include "FOLLOW/VW/OVMasterFollowFilterView.h"
#include "FOLLOW/VW/OVMasterFollowTableViewHeader.h"

#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "UIKit/Application/Screen.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// 7 points a character.
double sevenEach(const std::string& text) { return 7.0 * double(text.size()); }

class SortBar : public testsupport::ManualClockTest {
 protected:
  SortBar() {
    ui::Screen::setMainScreen({});
    bar->block = [this](const std::string& sort) { sent.push_back(sort); };
    bar->catBlock = [this](const std::shared_ptr<OVMasterFilterModel>&) { ++panelOpened; };
  }
  std::vector<bool> selection() const {
    std::vector<bool> out;
    for (const auto& chip : bar->dataSource) out.push_back(chip->selected);
    return out;
  }

  std::shared_ptr<OVMasterFollowTableViewHeader> bar = OVMasterFollowTableViewHeader::init(sevenEach);
  std::vector<std::string> sent;
  int panelOpened = 0;
};

TEST_F(SortBar, StartsWithRecommendedAndEachChipSendsItsSort) {
  EXPECT_EQ(selection(), (std::vector<bool>{false, true, false, false, false}));
  // [category, recommend, time, profit, follows]
  const struct {
    int64_t chip;
    const char* sort;
  } cases[] = {{2, "TIME"}, {3, "PROFIT"}, {4, "PEOPLE"}, {1, "SCORE"}};
  for (const auto& c : cases) {
    sent.clear();
    bar->p_selectChip(c.chip);
    EXPECT_EQ(sent, std::vector<std::string>{c.sort});
    std::vector<bool> only(5, false);
    only[size_t(c.chip)] = true;
    EXPECT_EQ(selection(), only) << c.sort << ": one sort at a time";
  }
  EXPECT_EQ(OVMasterFollowTableViewHeader::filterType(9), "") << "an unknown kind sends no sort";
}

TEST_F(SortBar, TappingTheSelectedSortLeavesNoneSelectedAndSortsByTime) {
  bar->p_selectChip(1);  // Recommended, selected from the start
  EXPECT_EQ(sent, std::vector<std::string>{"TIME"});
  EXPECT_EQ(selection(), (std::vector<bool>(5, false)));
  for (int64_t chip : {2, 1}) {
    bar->p_selectChip(chip);
    sent.clear();
    bar->p_selectChip(chip);
    EXPECT_EQ(sent, std::vector<std::string>{"TIME"}) << chip;
    EXPECT_EQ(selection(), (std::vector<bool>(5, false))) << chip;
  }
}

TEST_F(SortBar, TheCategoryChipOpensThePanelAndLeavesTheSortAlone) {
  bar->p_selectChip(3);
  sent.clear();
  bar->p_selectChip(0);
  bar->p_selectChip(0);
  EXPECT_EQ(panelOpened, 2) << "open again while open";
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, true, false}));
}

// Followers lies past the bar's right edge: chosen by a tap, or chosen before the bar showed, it is
// brought whole into view, and it is the strip's selection.
TEST_F(SortBar, TheSelectedSortChipStandsWholeInTheStripWhenTappedOrShown) {
  const struct {
    const char* name;
    bool tapped;
  } cases[] = {{"tapped", true}, {"chosen before it showed", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto shown = OVMasterFollowTableViewHeader::init(sevenEach);
    if (c.tapped) {
      shown->layoutIfNeeded();
      shown->p_selectChip(4);
    } else {
      shown->dataSource[1]->selected = false;
      shown->dataSource[4]->selected = true;
      shown->reloadChips();
    }
    advance(1);
    shown->layoutIfNeeded();
    auto& strip = *shown->collection;
    ASSERT_GT(strip.contentSize().width, strip.bounds().width()) << "the chips fit: nothing to show";
    const ui::Rect chip = strip.layoutAttributesForItemAtIndexPath({0, 4})->frame;
    EXPECT_GE(chip.minX(), strip.contentOffset().x);
    EXPECT_LE(chip.maxX(), strip.contentOffset().x + strip.bounds().width());
    EXPECT_EQ(strip.indexPathsForSelectedItems(), (std::vector<ui::IndexPath>{{0, 4}}));
  }
}

TEST_F(SortBar, ChipWidthIsTheTextPlus31AndTheArrowChipAnother17) {
  auto chip = OVMasterFilterModel::time();
  chip->name = "Time";
  EXPECT_EQ(OVMasterFilterCell::itemSizeWithModel(*chip, sevenEach), (ui::Size{28 + 1 + 30, 24}));
  auto category = OVMasterFilterModel::all();
  category->name = "Forex";
  EXPECT_EQ(OVMasterFilterCell::itemSizeWithModel(*category, sevenEach), (ui::Size{35 + 1 + 30 + 17, 24}));
  EXPECT_EQ(OVMasterFilterViewCell::itemSize(), (ui::Size{(375 - 77) / 4.0, 24}));
}

TEST(CategoryPanel, AllCategoriesComeFirstAndOneChoiceIsReportedEvenWhenRepeated) {
  auto forex = std::make_shared<OVMarketsCategorySymbolModel>();
  forex->categoryCode = "FOREX";
  forex->categoryName = "Forex";
  auto metals = std::make_shared<OVMarketsCategorySymbolModel>();
  metals->categoryCode = "METALS";
  const auto entries = OVMasterCategoryFilterModel::modelsWithCategories({forex, metals});
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0]->isAll);
  EXPECT_TRUE(entries[0]->selected);
  EXPECT_TRUE(entries[0]->model->categoryCode.empty());
  EXPECT_EQ(entries[1]->model, forex);
  EXPECT_FALSE(entries[1]->selected);

  auto panel = OVMasterFollowFilterView::init();
  panel->setModels(entries);
  std::vector<std::string> chosen;
  panel->block = [&](const std::shared_ptr<OVMasterCategoryFilterModel>& e) { chosen.push_back(e->model->categoryCode); };
  panel->p_selectEntry(2);
  panel->p_selectEntry(2);
  panel->p_selectEntry(7);
  EXPECT_EQ(chosen, (std::vector<std::string>{"METALS", "METALS"}));
  EXPECT_FALSE(entries[0]->selected);
  EXPECT_TRUE(entries[2]->selected);

  const auto alone = OVMasterCategoryFilterModel::modelsWithCategories({});
  ASSERT_EQ(alone.size(), 1u) << "an empty catalogue still offers all categories";
  EXPECT_TRUE(alone[0]->isAll && alone[0]->selected);
}

}  // namespace
