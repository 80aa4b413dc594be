// The sample screen in the headless host: its frames follow its constraints on two phone widths,
// a tap on a row's button is the button's, and the rendered screen shows the bars, the rows and
// the dot badge.

#include "Host/SampleScreen.h"

#include "Host/HeadlessHost.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/TabBar.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Application/Window.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace host {
namespace {

class SampleScreenTest : public testsupport::FreshApplicationTest {};

ui::Rect sampleScreenInWindow(const ui::View& v) { return v.convertRectTo(v.bounds(), nullptr); }

std::vector<std::shared_ptr<SampleQuoteCell>> visibleCells(ui::TableView& table) {
  std::vector<std::shared_ptr<SampleQuoteCell>> out;
  for (auto& c : table.visibleCells()) out.push_back(std::static_pointer_cast<SampleQuoteCell>(c));
  return out;
}

TEST_F(SampleScreenTest, FramesFollowTheConstraintsOnTwoScreenWidths) {
  struct Case {
    double width, height;
  } cases[] = {{375, 812}, {414, 896}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    ui::Screen::Metrics metrics;
    metrics.portraitSize = {c.width, c.height};
    HeadlessHost host({HostClock::Manual, metrics});
    auto screen = makeSampleScreen();
    host.show(screen.root);

    auto& table = *screen.quotes->tableView();
    auto& nav = *screen.quotes->navigationController();
    ui::Rect t = sampleScreenInWindow(table);
    EXPECT_DOUBLE_EQ(t.minY(), sampleScreenInWindow(*nav.navigationBar()).maxY());
    EXPECT_DOUBLE_EQ(t.maxY(), sampleScreenInWindow(*screen.root->tabBar()).minY());
    EXPECT_DOUBLE_EQ(t.width(), c.width);

    auto cells = visibleCells(table);
    // The rows that fit, one partly shown at the bottom; far fewer than the 50 rows.
    EXPECT_EQ(cells.size(), size_t(std::ceil(t.height() / SampleQuotesViewController::kRowHeight)));
    for (auto& cell : cells) {
      ui::Rect content = sampleScreenInWindow(*cell->contentView());
      ui::Rect name = sampleScreenInWindow(*cell->nameLabel()), price = sampleScreenInWindow(*cell->priceLabel());
      ui::Rect button = sampleScreenInWindow(*cell->tradeButton());
      EXPECT_DOUBLE_EQ(name.minX(), content.minX() + SampleQuoteCell::kMargin);
      EXPECT_DOUBLE_EQ(button.maxX(), content.maxX() - SampleQuoteCell::kMargin);
      EXPECT_EQ(button.size, SampleQuoteCell::kButtonSize);
      EXPECT_DOUBLE_EQ(price.maxX(), button.minX() - SampleQuoteCell::kPriceGap);
      for (const ui::Rect& r : {name, price, button}) EXPECT_DOUBLE_EQ(r.midY(), content.midY());
      // Labels take their text's own size and do not meet.
      EXPECT_GT(name.width(), 0);
      EXPECT_LT(name.maxX(), price.minX());
    }
  }
}

TEST_F(SampleScreenTest, ATapOnARowsButtonTradesWithoutSelectingTheRow) {
  HeadlessHost host;
  auto screen = makeSampleScreen();
  host.show(screen.root);
  auto cells = visibleCells(*screen.quotes->tableView());
  ASSERT_GT(cells.size(), 3u);

  host.touches().tap(*cells[2]->tradeButton());
  host.wait(0.5);
  EXPECT_EQ(screen.quotes->lastTraded(), screen.quotes->quotes()[2].symbol);
  EXPECT_EQ(screen.quotes->lastSelectedRow(), std::nullopt);

  host.touches().tap(*cells[3]->nameLabel());
  host.wait(0.5);
  EXPECT_EQ(screen.quotes->lastSelectedRow(), 3);
  EXPECT_EQ(screen.quotes->lastTraded(), screen.quotes->quotes()[2].symbol);
}

TEST_F(SampleScreenTest, APriceUpdateReachesTheVisibleCellOnly) {
  HeadlessHost host;
  auto screen = makeSampleScreen();
  host.show(screen.root);
  auto& table = *screen.quotes->tableView();
  size_t made = table.createdCellCount();
  screen.quotes->updatePrice(1, "1.23456");
  screen.quotes->updatePrice(49, "9.87654");  // off screen: the model only
  host.settle();
  EXPECT_EQ(visibleCells(table)[1]->priceLabel()->text(), "1.23456");
  EXPECT_EQ(table.createdCellCount(), made);
  table.scrollToRowAtIndexPath({0, 49}, ui::TableViewScrollPosition::Bottom, false);
  table.layoutIfNeeded();
  auto last = std::static_pointer_cast<SampleQuoteCell>(table.cellForRowAtIndexPath({0, 49}));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->priceLabel()->text(), "9.87654");
}

TEST_F(SampleScreenTest, RendersTheBarsRowsAndDotBadge) {
  HeadlessHost host;
  auto screen = makeSampleScreen();
  host.show(screen.root);
  auto image = ui::renderView(*host.window(), 2);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixelWidth(), 750);
  EXPECT_EQ(image->pixelHeight(), 1624);
  if (const char* dir = std::getenv("VUVUZ_RENDER_DIR")) image->writePng(std::string(dir) + "/sample-screen.png");

  auto rgbAt = [&](const ui::View& v, ui::Point p) {
    ui::Point w = v.convertPointTo(p, nullptr);
    return image->pixel(int(w.x * 2), int(w.y * 2)) & 0xFFFFFF;
  };
  auto& dot = *screen.root->tabBar()->itemViews()[3]->badgeDotView();
  EXPECT_EQ(rgbAt(dot, dot.bounds().center()), 0xFF3B30u) << "the red dot";
  auto cells = visibleCells(*screen.quotes->tableView());
  EXPECT_EQ(rgbAt(*cells[0]->tradeButton(), {4, 4}), 0xFF6600u) << "the button's fill";
  auto& title = *screen.quotes->navigationController()->navigationBar()->titleLabel();
  EXPECT_EQ(title.text(), "Quotes");
  // Some of the title's pixels are dark: the text is drawn.
  ui::Rect r = sampleScreenInWindow(title);
  bool dark = false;
  for (int x = int(r.minX() * 2); x < int(r.maxX() * 2) && !dark; ++x)
    for (int y = int(r.minY() * 2); y < int(r.maxY() * 2) && !dark; ++y)
      dark = (image->pixel(x, y) & 0xFFFFFF) < 0x404040;
  EXPECT_TRUE(dark);
}

}  // namespace
}  // namespace host
