// The paging title bar gives every title room for its whole text: short titles share the width,
// long ones take their own and the row scrolls to the chosen one.
#include "UIKit/Views/PagingTitleBar.h"

#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/ScrollView.h"

#include <gtest/gtest.h>

namespace {

using ui::PagingTitleBar;

std::shared_ptr<PagingTitleBar> barWith(std::vector<std::string> titles) {
  auto bar = PagingTitleBar::create({{0, 0}, {375, 40}});
  bar->titleFont = bar->titleSelectedFont = ui::Font::boldSystemFont(16);
  bar->indicator = PagingTitleBar::Indicator{};
  bar->titles = std::move(titles);
  bar->reloadData();
  bar->layoutIfNeeded();
  return bar;
}

double textWidth(const std::string& text) {
  ui::TextStyle style;
  style.font = ui::Font::boldSystemFont(16);
  return ui::TextLayout::measure(ui::AttributedString(text), style, -1).width;
}

TEST(PagingTitleBar, ShortTitlesShareTheWidthEvenly) {
  auto bar = barWith({"Positions", "Pending", "History"});
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(bar->items()[i]->frame(), (ui::Rect{{125.0 * double(i), 0}, {125, 40}}));
}

TEST(PagingTitleBar, LongTitlesKeepTheirWholeTextAndTheRowScrollsToTheChosenOne) {
  const std::vector<std::string> titles{"Master", "Live stream", "Economic calendar", "Analysis", "News"};
  auto bar = barWith(titles);
  const auto& items = bar->items();
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_GE(items[i]->frame().width(), textWidth(titles[i]) - 0.01) << "not cut";
    if (i > 0) {
      EXPECT_LT(items[i - 1]->frame().maxX(), items[i]->frame().minX()) << "no two touch";
    }
  }
  auto* row = dynamic_cast<ui::ScrollView*>(bar->collectionView().get());
  ASSERT_NE(row, nullptr);
  EXPECT_GT(row->contentSize().width, 375);

  bar->selectItemAtIndex(4);
  bar->layoutIfNeeded();
  const double left = row->contentOffset().x;
  EXPECT_GE(items[4]->frame().minX(), left);
  EXPECT_LE(items[4]->frame().maxX(), left + 375);
  EXPECT_NEAR(bar->indicatorView()->frame().midX(), items[4]->frame().midX(), 0.01);
}

TEST(PagingTitleBar, AShortTitleInAScrollingRowKeepsAFullTouchTargetWithItsGap) {
  const std::vector<std::string> titles{"Time", "M1", "M5", "M15", "M30", "1H", "4H", "1D", "1W", "1MO"};
  auto bar = barWith(titles);
  const auto& items = bar->items();
  for (size_t i = 1; i < items.size(); ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_GE(items[i]->frame().minX() - items[i - 1]->frame().minX(), ui::kSmallestTouchTarget - 0.01)
        << "from one tab to the next";
    EXPECT_GE(items[i]->frame().width(), textWidth(titles[i]) - 0.01) << "not cut";
  }
}

// The line under the chosen title never runs through its text, whatever the script's height and
// however far above the edge a screen asked for it; it stays inside the bar.
TEST(PagingTitleBar, TheLineNeverRunsThroughATitle) {
  struct Case {
    double height, margin;
    std::vector<std::string> titles;
  } cases[] = {
      {44, 10, {"Chart", "Copy trading", "Analysis"}},
      {40, 5, {"Upcoming", "Replays"}},
      {44, 10, {"チャート", "コピートレード", "分析"}},
      {34, 5, {"กำลังไลฟ์", "รีเพลย์"}},
      {26, 0, {"Chart", "Analysis"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titles.front());
    auto bar = PagingTitleBar::create({{0, 0}, {375, c.height}});
    bar->titleFont = bar->titleSelectedFont = ui::Font::boldSystemFont(16);
    bar->indicator = PagingTitleBar::Indicator{ui::Color::black(), 22, 3, c.margin};
    bar->titles = c.titles;
    bar->reloadData();
    bar->layoutIfNeeded();
    const ui::Rect line = bar->indicatorView()->frame();
    EXPECT_LE(line.maxY(), c.height);
    for (const auto& item : bar->items()) {
      const auto& label = *item->titleLabel();
      const double textBottom = label.frame().midY() + label.sizeThatFits({label.frame().width(), 0}).height / 2;
      EXPECT_LE(textBottom, line.minY()) << label.text();
    }
  }
}

}  // namespace
