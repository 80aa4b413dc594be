#include "UIKit/Views/DatePickerView.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/DatePicker.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PickerView.h"
#include "UIKit/Controllers/PopupPresentationController.h"
#include "support/PickerWheels.h"
#include "support/PresentingTest.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui {
namespace {

using foundation::Date;
using testsupport::utcDate;

struct Result {
  Date date;
  std::string text;
  bool operator==(const Result&) const = default;
};

class DatePickerViewTest : public testsupport::PresentingTest {
 protected:
  DatePickerViewTest() {
    sheet->resultBlock = [this](Date date, const std::string& text) { results.push_back({date, text}); };
    sheet->cancelBlock = [this] { ++cancels; };
    sheet->setSelectDate(utcDate(2026, 12, 7, 13, 5));
  }
  void open() {
    sheet->show();
    finish();
    window->layoutIfNeeded();
  }
  // Turns one wheel up by whole rows and lets it settle.
  void turn(int component, int rows) {
    window->layoutIfNeeded();
    testsupport::turnWheel(*finger, *sheet->datePicker()->pickerView(), component, rows);
    advance(3);
  }

  testsupport::ScopedDefaultTimeZone utc{foundation::TimeZone::utc()};
  std::shared_ptr<DatePickerView> sheet = DatePickerView::create();
  std::vector<Result> results;
  int cancels = 0;
};

TEST_F(DatePickerViewTest, ConfirmReportsTheDateInTheModesFormAndCloses) {
  struct Case {
    DatePickerViewMode mode;
    const char* text;
    size_t wheels;
  };
  const Case cases[] = {
      {DatePickerViewMode::yearMonth, "2026-12", 2},
      {DatePickerViewMode::yearMonthDay, "2026-12-07", 3},
      {DatePickerViewMode::yearMonthDayHourMinute, "2026-12-07 13:05", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    results.clear();
    sheet->setPickerMode(c.mode);
    EXPECT_EQ(sheet->datePicker()->wheelUnits().size(), c.wheels);
    open();
    ASSERT_TRUE(sheet->isShown());
    EXPECT_EQ(sheet->selectValue(), c.text);
    tap(*sheet->confirmButton());
    EXPECT_FALSE(sheet->isShown());
    EXPECT_EQ(results, (std::vector<Result>{{utcDate(2026, 12, 7, 13, 5), c.text}}));
  }
  EXPECT_EQ(cancels, 0);
}

TEST_F(DatePickerViewTest, AutomaticSelectionReportsEachRestOfTheWheels) {
  sheet->setAutoSelect(true);
  open();
  turn(2, 1);
  turn(1, -2);
  EXPECT_EQ(results, (std::vector<Result>{{utcDate(2026, 12, 8, 13, 5), "2026-12-08"},
                                          {utcDate(2026, 10, 8, 13, 5), "2026-10-08"}}));
  EXPECT_TRUE(sheet->isShown()) << "the sheet stays up while the user turns the wheels";
  tap(*sheet->confirmButton());
  EXPECT_EQ(results.size(), 3u);
  EXPECT_EQ(results.back().text, "2026-10-08");
}

TEST_F(DatePickerViewTest, WithoutAutomaticSelectionOnlyConfirmReports) {
  open();
  turn(2, 1);
  EXPECT_TRUE(results.empty());
  tap(*sheet->confirmButton());
  EXPECT_EQ(results, (std::vector<Result>{{utcDate(2026, 12, 8, 13, 5), "2026-12-08"}}));
}

TEST_F(DatePickerViewTest, CancelAndATapOutsideCloseWithoutAReport) {
  open();
  turn(2, 1);
  tap(*sheet->cancelButton());
  EXPECT_FALSE(sheet->isShown());
  open();
  tapBackground();
  EXPECT_FALSE(sheet->isShown());
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(cancels, 2);
}

TEST_F(DatePickerViewTest, TheSheetSitsOnTheBottomEdgeAndIsOwnedByItsPresenter) {
  std::weak_ptr<DatePickerView> weak = sheet;
  open();
  auto presenter = this->presenter();
  ASSERT_TRUE(presenter);
  EXPECT_EQ(presenter->popupView(), sheet);
  const Rect frame = sheet->convertRectTo(sheet->bounds(), nullptr);
  EXPECT_DOUBLE_EQ(frame.maxY(), window->bounds().height());
  EXPECT_DOUBLE_EQ(frame.width(), window->bounds().width());
  presenter.reset();
  sheet.reset();
  EXPECT_FALSE(weak.expired()) << "shown, the caller need not keep it";
  weak.lock()->dismiss();
  finish();
  settle();
  EXPECT_TRUE(weak.expired());
}

TEST_F(DatePickerViewTest, TheStylesLanguageNamesTheButtonsAndTheUnitsBesideTheCentreRow) {
  struct Case {
    const char* language;
    const char* cancel;
    const char* confirm;
    std::vector<std::string> units;  // empty texts are hidden
  };
  const Case cases[] = {
      {"en", "Cancel", "Confirm", {"", "", ""}},
      {"zh-Hans", "取消", "确定", {"年", "月", "日"}},
      {"zh-Hant-HK", "取消", "確定", {"年", "月", "日"}},
      {"ko", "취소", "확인", {"년", "월", "일"}},
      {"pt-BR", "Cancelar", "Confirmar", {"", "", ""}},
      {"xx", "Cancel", "Confirm", {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    DatePickerStyle style;
    style.language = c.language;
    sheet->setPickerStyle(style);
    EXPECT_EQ(sheet->cancelButton()->titleLabel()->text(), c.cancel);
    EXPECT_EQ(sheet->confirmButton()->titleLabel()->text(), c.confirm);
    ASSERT_EQ(sheet->unitLabels().size(), c.units.size());
    for (size_t i = 0; i < c.units.size(); ++i) {
      EXPECT_EQ(sheet->unitLabels()[i]->text(), c.units[i]);
      EXPECT_EQ(sheet->unitLabels()[i]->isHidden(), c.units[i].empty());
    }
  }
  // Beside the centre row: level with the band, right of the wheel's title.
  DatePickerStyle chinese;
  chinese.language = "zh-Hans";
  sheet->setPickerStyle(chinese);
  open();
  auto& wheels = *sheet->datePicker()->pickerView();
  const Rect band = sheet->convertRectFrom(wheels.selectionBandFrame(), &wheels);
  for (size_t i = 0; i < sheet->unitLabels().size(); ++i) {
    const Rect unit = sheet->unitLabels()[i]->frame();
    const Rect wheel = sheet->convertRectFrom(wheels.frameOfComponent(static_cast<int>(i)), &wheels);
    EXPECT_NEAR(unit.midY(), band.midY(), 0.5);
    EXPECT_GT(unit.minX(), wheel.midX());
    EXPECT_LE(unit.maxX(), wheel.maxX() + 0.5);
  }
}

}  // namespace
}  // namespace ui
