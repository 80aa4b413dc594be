#include "UIKit/Views/PickerView.h"

#include "UIKit/ColorContrast.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Application/Window.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

// Rows titled "component:row"; records every selection the picker reports.
struct Rows : PickerViewDataSource, PickerViewDelegate {
  std::vector<int> counts{30, 12};
  std::vector<std::pair<int, int>> selected;  // (component, row)
  int numberOfComponentsInPickerView(PickerView&) override { return static_cast<int>(counts.size()); }
  int numberOfRowsInComponent(PickerView&, int component) override { return counts[component]; }
  std::string titleForRow(PickerView&, int row, int component) override {
    return std::to_string(component) + ":" + std::to_string(row);
  }
  void didSelectRow(PickerView&, int row, int component) override { selected.emplace_back(component, row); }
};

class PickerViewTest : public testsupport::ManualClockTest {
 protected:
  PickerViewTest() {
    window->addSubview(picker);
    picker->setDataSource(rows);
    picker->setDelegate(rows);
    window->layoutIfNeeded();
  }
  // The centre of the band over `component`, in window coordinates.
  Point bandCenter(int component) const {
    const Rect wheel = picker->frameOfComponent(component);
    return picker->convertPointTo({wheel.midX(), picker->selectionBandFrame().midY()}, nullptr);
  }
  // The wheel's offset sits exactly on a row.
  bool restsOnRow(int component) const {
    auto wheel = picker->wheelOfComponent(component);
    const double y = wheel->contentOffset().y + wheel->contentInset().top;
    return std::fabs(y - std::round(y / picker->rowHeight()) * picker->rowHeight()) < 0.01;
  }
  void settle() { advance(3); }

  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<PickerView> picker = std::make_shared<PickerView>(Rect(0, 300, 375, PickerView::kDefaultHeight));
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  testsupport::TouchDriver finger{window, clock()};
};

TEST_F(PickerViewTest, ASlowDragComesToRestOnTheNearestRowAndReportsIt) {
  const Point from = bandCenter(0);
  const Point to{from.x, from.y - 100};
  finger.down(from);
  finger.moveTo(from, to, 0.5);
  finger.wait(0.2);
  // Let go between rows: the wheel turns on to the nearest one.
  auto wheel = picker->wheelOfComponent(0);
  const double rowsTurned = (wheel->contentOffset().y + wheel->contentInset().top) / picker->rowHeight();
  ASSERT_GT(std::fabs(rowsTurned - std::round(rowsTurned)), 0.05) << "the finger stopped between rows";
  const int nearest = static_cast<int>(std::round(rowsTurned));
  finger.up(to);
  settle();
  EXPECT_TRUE(restsOnRow(0));
  EXPECT_EQ(picker->selectedRowInComponent(0), nearest);
  EXPECT_EQ(picker->titleOfSelectedRowInComponent(0), "0:" + std::to_string(nearest));
  EXPECT_EQ(rows->selected, (std::vector<std::pair<int, int>>{{0, nearest}}));
  EXPECT_EQ(picker->selectedRowInComponent(1), 0) << "the other wheel stays";
}

TEST_F(PickerViewTest, AFlickDeceleratesAndStillStopsOnARow) {
  const Point from = bandCenter(1);
  finger.swipe(from, {from.x, from.y - 150});
  EXPECT_TRUE(picker->isMoving());
  settle();
  EXPECT_FALSE(picker->isMoving());
  EXPECT_TRUE(restsOnRow(1));
  const int row = picker->selectedRowInComponent(1);
  EXPECT_GT(row, 4) << "a flick carries past where the finger let go";
  EXPECT_EQ(rows->selected, (std::vector<std::pair<int, int>>{{1, row}}));
}

TEST_F(PickerViewTest, DraggingPastTheEndsBouncesBackToTheFirstOrLastRow) {
  const Point from = bandCenter(1);
  finger.pan(from, {from.x, from.y + 120}, 0.3, 0.2);
  settle();
  EXPECT_EQ(picker->selectedRowInComponent(1), 0);
  EXPECT_TRUE(restsOnRow(1));
  EXPECT_TRUE(rows->selected.empty()) << "nothing new was chosen";

  finger.swipe(from, {from.x, from.y - 400});
  settle();
  EXPECT_EQ(picker->selectedRowInComponent(1), 11);
  EXPECT_TRUE(restsOnRow(1));
}

TEST_F(PickerViewTest, ATapOnARowTurnsTheWheelToIt) {
  const Point band = bandCenter(0);
  finger.tap({band.x, band.y + 2 * picker->rowHeight()});
  settle();
  EXPECT_EQ(picker->selectedRowInComponent(0), 2);
  EXPECT_TRUE(restsOnRow(0));
  EXPECT_EQ(rows->selected, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(PickerViewTest, SelectingInCodeTellsNoOneAndReloadKeepsTheRowWhereItStillExists) {
  picker->selectRow(20, 0, true);
  settle();
  EXPECT_EQ(picker->selectedRowInComponent(0), 20);
  EXPECT_TRUE(restsOnRow(0));
  EXPECT_TRUE(rows->selected.empty());

  rows->counts[0] = 25;
  picker->reloadComponent(0);
  EXPECT_EQ(picker->selectedRowInComponent(0), 20);
  rows->counts[0] = 10;
  picker->reloadComponent(0);
  EXPECT_EQ(picker->selectedRowInComponent(0), 9) << "the last row that is left";
  EXPECT_TRUE(restsOnRow(0));
  rows->counts[0] = 0;
  picker->reloadComponent(0);
  EXPECT_EQ(picker->selectedRowInComponent(0), -1);
  EXPECT_EQ(picker->titleOfSelectedRowInComponent(0), "");
}

TEST_F(PickerViewTest, OnlyTheRowsInSightHaveLabels) {
  rows->counts = {5000};
  picker->reloadAllComponents();
  window->layoutIfNeeded();
  auto wheel = picker->wheelOfComponent(0);
  EXPECT_LE(wheel->subviews().size(), 10u);
  picker->selectRow(4000, 0, false);
  EXPECT_LE(wheel->subviews().size(), 10u);
  EXPECT_EQ(picker->titleOfSelectedRowInComponent(0), "0:4000");
}

// Rows whose titles carry their own style: the selected row large and coloured, the others small.
struct StyledRows : Rows {
  std::weak_ptr<PickerView> picker;
  std::optional<AttributedString> attributedTitleForRow(PickerView& p, int row, int component) override {
    TextAttributes a;
    const bool selected = p.selectedRowInComponent(component) == row;
    a.font = Font::systemFont(selected ? 14 : 12);
    a.foregroundColor = selected ? Color::rgb255(255, 0, 0) : Color::rgb255(0, 0, 255);
    return AttributedString(titleForRow(p, row, component), a);
  }
};

// The labels of a wheel that show `title`.
std::vector<std::shared_ptr<Label>> labelsTitled(ScrollView& wheel, const std::string& title) {
  std::vector<std::shared_ptr<Label>> found;
  for (const auto& v : wheel.subviews())
    if (auto l = std::dynamic_pointer_cast<Label>(v); l && l->attributedText() && l->attributedText()->string() == title)
      found.push_back(l);
  return found;
}

TEST_F(PickerViewTest, AttributedTitlesWinAndFollowTheSelectionOnReload) {
  auto styled = std::make_shared<StyledRows>();
  picker->setDataSource(styled);
  picker->setDelegate(styled);
  window->layoutIfNeeded();
  auto wheel = picker->wheelOfComponent(0);
  auto first = labelsTitled(*wheel, "0:0");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->attributedText()->attributesAt(0).font->pointSize, 14);
  picker->selectRow(2, 0, false);
  picker->reloadAllComponents();
  window->layoutIfNeeded();
  auto second = labelsTitled(*wheel, "0:2");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(*second[0]->attributedText()->attributesAt(0).foregroundColor, Color::rgb255(255, 0, 0));
  auto former = labelsTitled(*wheel, "0:0");
  ASSERT_EQ(former.size(), 1u);
  EXPECT_EQ(former[0]->attributedText()->attributesAt(0).font->pointSize, 12);
}

TEST_F(PickerViewTest, SelectionBandCanBeRestyled) {
  picker->selectionBand()->setBackgroundColor(Color::rgb255(246, 248, 250));
  picker->selectionBand()->setCornerRadius(2);
  window->layoutIfNeeded();
  EXPECT_EQ(picker->selectionBand()->superview().get(), picker.get());
  EXPECT_EQ(picker->selectionBand()->frame(), picker->selectionBandFrame());
  EXPECT_EQ(picker->selectionBand()->cornerRadius(), 2);
}

// Rows away from the band fade, yet a user must still read every row in sight: plain rows in the
// picker's colours or a pale one, and styled rows in a mid grey of their own.
struct PaleRows : Rows {
  std::optional<AttributedString> attributedTitleForRow(PickerView& p, int row, int component) override {
    TextAttributes a;
    a.font = Font::systemFont(18);
    a.foregroundColor = Color::rgb255(120, 120, 120);
    return AttributedString(titleForRow(p, row, component), a);
  }
};

TEST_F(PickerViewTest, EveryRowInSightStillReadsWhereItFades) {
  const struct {
    const char* name;
    std::optional<Color> rowColor;  // a plain row's colour; none: styled rows
  } cases[] = {
      {"the picker's own grey", std::nullopt},
      {"a pale grey row colour", Color::rgb255(201, 201, 201)},
      {"styled rows in a mid grey of their own", std::nullopt},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    std::shared_ptr<Rows> source = i == 2 ? std::make_shared<PaleRows>() : std::make_shared<Rows>();
    if (cases[i].rowColor) picker->setTextColor(*cases[i].rowColor);
    picker->setDataSource(source);
    picker->setDelegate(source);
    picker->reloadAllComponents();
    window->layoutIfNeeded();
    auto wheel = picker->wheelOfComponent(0);
    const Rect sight = wheel->convertRectTo(wheel->bounds(), nullptr);
    int measured = 0;
    for (const auto& v : wheel->subviews()) {
      auto l = std::dynamic_pointer_cast<Label>(v);
      if (!l || !sight.intersects(l->convertRectTo(l->bounds(), nullptr))) continue;
      const Color ink = l->attributedText() ? *l->attributedText()->attributesAt(0).foregroundColor : l->textColor();
      const Font font = l->attributedText() ? *l->attributedText()->attributesAt(0).font : l->font();
      const double ratio = contrastRatio(ink.withAlpha(ink.alpha * l->alpha()), Color::white(1));
      EXPECT_GE(ratio, requiredTextContrast(font.pointSize, false)) << l->text();
      ++measured;
    }
    EXPECT_GT(measured, 2);
  }
}

}  // namespace
}  // namespace ui
