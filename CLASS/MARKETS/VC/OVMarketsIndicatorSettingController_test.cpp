// The indicator settings screen driven as a person would: typing into a parameter's field,
// moving its slider, resetting, switching indicators and leaving with the back button.
#include "MARKETS/VC/OVMarketsIndicatorSettingController.h"

#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"
#include "MARKETS/VW/OVMarketsIndicatorCell.h"
#include "MARKETS/VW/OVMarketsIndicatorSettingCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Slider.h"
#include "support/PresentingTest.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

class IndicatorSettingsTest : public testsupport::PresentingTest {
 protected:
  IndicatorSettingsTest() {
    store.resetPendingEdits();
    for (const auto& indicator : store.indicatorsArray()) indicator->resetAllItems();
    ma = store.indicatrorsWithCode("MA");
    first = ma->items[0];
    bounds = {first->minValue, first->maxValue};
    first->minValue = 2;
    first->maxValue = 100;
    screen = std::make_shared<OVMarketsIndicatorSettingController>();
    screen->setSaveBlock([this] { ++saved; });
    auto navigation = std::make_shared<ui::NavigationController>(screen);
    root->presentViewController(navigation, false);
    finish();
    posts = foundation::NotificationCenter::defaultCenter().addObserver(kLineSettingChangedNotification,
                                                                         [this](const foundation::Notification&) { ++posted; });
  }
  ~IndicatorSettingsTest() override {
    first->minValue = bounds.first;
    first->maxValue = bounds.second;
    for (const auto& indicator : store.indicatorsArray()) indicator->resetAllItems();
  }

  std::shared_ptr<OVMarketsIndicatorSettingCell> row(int64_t index) {
    return std::static_pointer_cast<OVMarketsIndicatorSettingCell>(
        screen->cellForRowAtIndexPath(*screen->rightTable(), {0, index}));
  }

  testsupport::TemporaryDataRoot dataRoot;
  KLineSettingManager& store = KLineSettingManager::sharedManager();
  std::shared_ptr<KLineIndicators> ma;
  std::shared_ptr<KLineIndicatorsItems> first;
  std::pair<std::int64_t, std::int64_t> bounds;
  std::shared_ptr<OVMarketsIndicatorSettingController> screen;
  int saved = 0, posted = 0;
  foundation::NotificationCenter::Token posts;
};

TEST_F(IndicatorSettingsTest, TypedValuesAreKeptWithinTheBounds) {
  ASSERT_EQ(screen->leftDataSource().front(), ma);
  auto cell = row(0);
  struct Case {
    const char* typed;
    std::int64_t stored;
    const char* shownAfterEditing;
  };
  for (const Case& k : {Case{"1", 2, "2"}, Case{"250", 100, "100"}, Case{"", 2, "2"}, Case{"1.5", 5, "5"},
                        Case{"7a", 5, "5"}, Case{"42", 42, "42"}}) {
    cell->textfield->setText(k.typed);
    cell->p_onTextFieldEditingChanged(*cell->textfield);
    EXPECT_EQ(first->tmpValue, k.stored) << k.typed;
    EXPECT_EQ(cell->textfield->text(), k.typed) << "the field keeps what was typed";
    cell->textFieldDidEndEditing(*cell->textfield);
    EXPECT_EQ(cell->textfield->text(), k.shownAfterEditing) << k.typed;
  }
  cell->slider->setValue(14.7f);
  cell->p_onSliderValueChanged(*cell->slider);
  EXPECT_EQ(cell->textfield->text(), "14");
  EXPECT_EQ(first->tmpValue, 14);
  EXPECT_EQ(first->value, 5) << "nothing committed yet";
}

TEST_F(IndicatorSettingsTest, TheBoundsStandUnderTheSliderInsideTheCard) {
  auto cell = row(0);
  cell->setFrame({0, 0, 375, OVMarketsIndicatorSettingCell::rowHeight()});
  cell->layoutIfNeeded();
  const ui::Rect slider = cell->slider->frame();
  for (const auto& bound : {cell->minL, cell->maxL}) {
    SCOPED_TRACE(bound->text());
    const ui::Rect label = bound->frame();
    EXPECT_GE(label.minY(), slider.maxY()) << "the bound leaves the slider's track free";
    EXPECT_LE(label.maxY(), bound->superview()->bounds().maxY()) << "and stays inside its card";
  }
}

TEST_F(IndicatorSettingsTest, ResetSavesTheSelectedIndicatorOnly) {
  auto ema = store.indicatrorsWithCode("EMA");
  screen->didSelectRowAtIndexPath(*screen->leftTable(), {0, 1});
  EXPECT_TRUE(std::static_pointer_cast<OVMarketsIndicatorCell>(screen->cellForRowAtIndexPath(*screen->leftTable(), {0, 1}))->selectFlag());
  auto cell = row(0);
  cell->textfield->setText("30");
  cell->p_onTextFieldEditingChanged(*cell->textfield);
  first->setTmpValue(9);  // a pending edit of MA
  screen->p_resetAction();
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(ema->items[0]->tmpValue, ema->items[0]->defaultValue);
  EXPECT_EQ(first->tmpValue, 9) << "other indicators keep their pending edits";
}

TEST_F(IndicatorSettingsTest, BackCommitsEveryIndicatorThenClosesAndOpeningDropsUnconfirmedEdits) {
  first->setTmpValue(12);
  screen->p_commitAndClose();
  finish();
  EXPECT_EQ(posted, static_cast<int>(store.indicatorsArray().size()));
  EXPECT_EQ(posted, 6);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(first->value, 12);
  EXPECT_EQ(root->presentedViewController(), nullptr);

  first->setTmpValue(33);  // never confirmed
  auto again = std::make_shared<OVMarketsIndicatorSettingController>();
  again->loadViewIfNeeded();
  EXPECT_EQ(first->tmpValue, 12);
}

}  // namespace
