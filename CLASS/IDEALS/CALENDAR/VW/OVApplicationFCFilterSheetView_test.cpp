// The filter sheet's chips without a back end: the tap rule within a section ("all" and specific
// categories exclude each other; a tapped chosen chip, "all" included, is let go), the codes a
// confirm posts in list order, and what Reset and Cancel do to the shared choice.
#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterSheetView.h"

#include "Foundation/NotificationCenter.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCNotifications.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "support/ListedPopups.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

std::shared_ptr<OVApplicationFCFilterDataModel> categories() {
  auto model = std::make_shared<OVApplicationFCFilterDataModel>();
  model->countryCategoryDTOList = json::array{json::object{{"countryCategoryCode", "US"}, {"countryCategoryName", "United States"}},
                                              json::object{{"countryCategoryCode", "CN"}, {"countryCategoryName", "China"}},
                                              json::object{{"countryCategoryCode", "JP"}, {"countryCategoryName", "Japan"}},
                                              json::object{{"countryCategoryCode", ""}, {"countryCategoryName", "Nowhere"}}};
  model->levelCategoryDTOList = json::array{json::object{{"levelCategoryCode", "1"}, {"levelCategoryName", "Low"}},
                                            json::object{{"levelCategoryCode", "3"}, {"levelCategoryName", "High"}}};
  model->modelCustomTransformFromDictionary({});
  return model;
}

class FilterSheetTest : public ::testing::Test {
 protected:
  FilterSheetTest() {
    OVApplicationThemeManager::applyDefaultTheme();
    token = foundation::NotificationCenter::defaultCenter().addObserver(
        kFinancialCalendarUpdateFilterNotification, [this](const foundation::Notification& n) { posted.push_back(n.userInfo); });
  }
  ~FilterSheetTest() override { testsupport::clearListedPopups(); }
  // The chosen entries of a section, as "all" or codes.
  std::string chosen(std::size_t section) const {
    std::string out;
    for (const auto& e : model->u_sectionDatas[section].datas)
      if (e->u_selected) out += (out.empty() ? "" : " ") + (e->u_isAll ? std::string("all") : e->categoryCode.value_or("?"));
    return out;
  }
  void tap(int64_t section, int64_t item) { sheet->didSelectItemAtIndexPath(*sheet->collection, {section, item}); }

  std::shared_ptr<OVApplicationFCFilterDataModel> model = categories();
  std::shared_ptr<OVApplicationFCFilterSheetView> sheet = OVApplicationFCFilterSheetView::viewWithModel(model);
  std::vector<json::object> posted;
  foundation::NotificationCenter::Token token;
};

TEST_F(FilterSheetTest, TapsFollowTheRuleWithinTheirSectionOnly) {
  struct Case {
    std::vector<int64_t> taps;  // items of section 0, in order
    const char* countries;
  };
  const Case cases[] = {
      {{0}, "all"},
      {{0, 1}, "US"},         // a country lets "all" go
      {{1, 2, 0}, "all"},     // "all" lets the countries go
      {{3, 1}, "US JP"},      // any number of countries, in list order
      {{1, 1}, ""},           // the last chosen chip may be let go
      {{0, 0}, ""},           // "all" too
  };
  for (const auto& c : cases) {
    for (auto& section : model->u_sectionDatas)
      for (auto& e : section.datas) e->u_selected = false;
    tap(1, 2);
    for (auto item : c.taps) tap(0, item);
    EXPECT_EQ(chosen(0), c.countries);
    EXPECT_EQ(chosen(1), "3") << "the other section is left alone";
  }
}

// Every section always shows what it filters by: "all" while nothing in it is chosen (it posts
// no codes, the same as "all"), otherwise the chosen chips.
TEST_F(FilterSheetTest, EachSectionShowsItsChoiceAndAllWhileNothingIsChosen) {
  auto shown = [&](int64_t section) {
    std::string out;
    const auto count = sheet->numberOfItemsInSection(*sheet->collection, section);
    for (int64_t item = 0; item < count; ++item) {
      auto cell = std::static_pointer_cast<OVApplicationFCFilterCell>(
          sheet->cellForItemAtIndexPath(*sheet->collection, {section, item}));
      if (cell->isShownChosen()) out += (out.empty() ? "" : " ") + std::to_string(item);
    }
    return out;
  };
  struct Case {
    std::vector<int64_t> taps;  // items of section 0, in order
    const char* countries;
  };
  const Case cases[] = {
      {{}, "0"},
      {{1, 3}, "1 3"},
      {{1, 1}, "0"},  // the last chip let go: "all" again
      {{0}, "0"},
  };
  for (const auto& c : cases) {
    for (auto& section : model->u_sectionDatas)
      for (auto& e : section.datas) e->u_selected = false;
    for (auto item : c.taps) tap(0, item);
    EXPECT_EQ(shown(0), c.countries);
    EXPECT_EQ(shown(1), "0") << "the untouched section shows all";
  }
  auto cell = std::static_pointer_cast<OVApplicationFCFilterCell>(sheet->cellForItemAtIndexPath(*sheet->collection, {1, 0}));
  EXPECT_EQ(cell->label->borderColor(), OVApplicationThemeManager::sharedManager().mainColor);
}

TEST_F(FilterSheetTest, ConfirmPostsTheCodesInListOrderAndResetPostsEmptyTexts) {
  ASSERT_EQ(model->u_sectionDatas[0].sectionTitle.empty(), false);
  tap(0, 3);
  tap(0, 1);
  tap(0, 4);  // a category without a code adds nothing
  tap(1, 2);
  sheet->sureButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], (json::object{{"countryCategoryCode", "US,JP"}, {"levelCategoryCode", "3"}}));

  // Only "all" chosen is no filter.
  tap(0, 0);
  tap(1, 0);
  sheet->sureButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(posted.back(), (json::object{{"countryCategoryCode", ""}, {"levelCategoryCode", ""}}));

  tap(0, 2);
  sheet->cancelButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(posted.size(), 2u) << "Cancel posts nothing";
  EXPECT_EQ(chosen(0), "CN") << "but keeps the chips";

  sheet->resetButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted.back(), (json::object{{"countryCategoryCode", ""}, {"levelCategoryCode", ""}}));
  EXPECT_EQ(chosen(0), "");
  EXPECT_EQ(chosen(1), "");
}

// Eleven regions and three levels, as the calendar offers them: on a phone every chip shows above
// the buttons; a screen too short for them keeps the sheet on screen and scrolls the chips.
TEST(FilterSheetLayout, ChipsShowAboveTheButtonsAndTheSheetStaysOnScreen) {
  OVApplicationThemeManager::applyDefaultTheme();
  auto model = std::make_shared<OVApplicationFCFilterDataModel>();
  json::array countries, levels;
  for (const char* code : {"US", "CN", "JP", "EU", "GB", "DE", "AU", "CA", "CH", "NZ", "FR"})
    countries.push_back(json::object{{"countryCategoryCode", code}, {"countryCategoryName", code}});
  for (const char* code : {"1", "2", "3"}) levels.push_back(json::object{{"levelCategoryCode", code}, {"levelCategoryName", code}});
  model->countryCategoryDTOList = countries;
  model->levelCategoryDTOList = levels;
  model->modelCustomTransformFromDictionary({});
  for (const ui::Size screen : {ui::Size{375, 812}, ui::Size{430, 932}, ui::Size{320, 640}}) {
    ui::Screen::Metrics metrics;
    metrics.portraitSize = screen;
    ui::Screen::setMainScreen(metrics);
    auto sheet = OVApplicationFCFilterSheetView::viewWithModel(model);
    const ui::View& listView = *sheet->collection;
    const ui::Size content = sheet->collection->contentSize();
    EXPECT_LE(listView.frame().maxY(), sheet->resetButton->frame().minY()) << screen.height;
    EXPECT_LE(sheet->frame().height(), screen.height - OVApplicationFCFilterSheetView::kTopGap) << screen.height;
    if (screen.height >= 812) {
      EXPECT_GE(listView.frame().height(), content.height) << screen.height << ": chips hidden under the buttons";
    }
  }
  ui::Screen::setMainScreen({});
}

}  // namespace
