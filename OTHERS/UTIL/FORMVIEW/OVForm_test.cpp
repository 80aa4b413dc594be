// The rule table: cell widths shared by the columns, rows at least 50 high or their tallest text
// + 17, and the frame with grid lines only between rows and between columns.
#include "UTIL/FORMVIEW/OVForm.h"

#include "CATEGORY/NSString+TextSize.h"
#include "UIKit/Drawing/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

bool dark(const ui::Image& image, double x, double y) {
  const double s = image.scale();
  const uint32_t argb = image.pixel(int(x * s), int(y * s));
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return r + g + b < 3 * 160;
}

// Points along a line where the drawn grid crosses it (runs of dark pixels count once).
std::vector<int> crossings(const ui::Image& image, bool horizontal, double at, double length) {
  std::vector<int> found;
  bool inLine = false;
  for (double p = 2; p < length - 2; p += 0.5) {
    const bool hit = horizontal ? dark(image, p, at) : dark(image, at, p);
    if (hit && !inLine) found.push_back(int(p));
    inLine = hit;
  }
  return found;
}

TEST(RuleTable, ShortTextsGiveEqualCellsOfFiftyPoints) {
  auto form = OVForm::initWithViewWidth(345, Rows{{"1st", "$100"}, {"2nd", "$50"}, {"3rd", "$20"}});
  EXPECT_EQ(form->rows, 3);
  EXPECT_EQ(form->columns, 2);
  EXPECT_DOUBLE_EQ(form->itemWidth, 172.5);
  EXPECT_EQ(form->itemHeights, (std::vector<double>{50, 50, 50}));
  EXPECT_EQ(form->frame(), (ui::Rect{{0, 0}, {345, 150}}));
  auto size = form->sizeForItemAtIndexPath(*form->collection, *form->collection->collectionViewLayout(),
                                           ui::IndexPath::forItem(1, 2));
  EXPECT_EQ(size, (ui::Size{172.5, 50}));
  ASSERT_TRUE(form->backgroundImageView->image());
  EXPECT_EQ(form->backgroundImageView->image()->size(), (ui::Size{345, 150}));
}

TEST(RuleTable, AWrappedTextRaisesItsWholeRow) {
  const std::string longText = "Ranks eleven to fifty share the weekly pool in proportion to their traded lots "
                               "and their profit of the day";
  auto form = OVForm::initWithViewWidth(345, Rows{{"1st", "$100"}, {"11-50", longText}});
  const double measured = boundingRectWithfont(longText, ui::Font::systemFont(12), {172.5 - 30, 1e9}).height;
  ASSERT_GT(measured, boundingRectWithfont("A\nB", ui::Font::systemFont(12), {1e9, 1e9}).height)
      << "the text wraps to three lines or more";
  EXPECT_DOUBLE_EQ(form->itemHeights[0], 50);
  EXPECT_DOUBLE_EQ(form->itemHeights[1], measured + 17);
  auto size = form->sizeForItemAtIndexPath(*form->collection, *form->collection->collectionViewLayout(),
                                           ui::IndexPath::forItem(0, 1));
  EXPECT_DOUBLE_EQ(size->height, measured + 17) << "the short cell of the row takes its height";
}

TEST(RuleTable, GridLinesStandOnlyBetweenRowsAndColumns) {
  struct Case {
    Rows rows;
    std::vector<int> columnLines, rowLines;
  } cases[] = {
      {{{"1st", "$100"}, {"2nd", "$50"}}, {172}, {50}},
      {{{"1st", "$100"}}, {172}, {}},
      {{{"1st"}, {"2nd"}}, {}, {50}},
  };
  for (const auto& c : cases) {
    auto form = OVForm::initWithViewWidth(345, c.rows);
    auto image = form->backgroundImageView->image();
    ASSERT_TRUE(image);
    const double h = form->frame().height();
    EXPECT_EQ(crossings(*image, true, 25, 345), c.columnLines) << c.rows.size() << " rows";
    EXPECT_EQ(crossings(*image, false, 40, h), c.rowLines) << c.rows.size() << " rows";
  }
}

TEST(RuleTable, NoRowsGiveAnEmptyFormWithoutDividing) {
  auto form = OVForm::initWithViewWidth(345, Rows{});
  EXPECT_EQ(form->columns, 0);
  EXPECT_DOUBLE_EQ(form->itemWidth, 0);
  EXPECT_DOUBLE_EQ(form->frame().height(), 0);
}

}  // namespace
