#include "MARKETS/VW/OVMarketsLineView.h"

#include "MARKETS/VW/QuoteRowTesting.h"
#include "UIKit/Application/Screen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace quoterowtest;

class SparklineTest : public RowTest {};

TEST_F(SparklineTest, PointsStepAcrossTheWidthAndTheLevelLineFollowsTheLastValue) {
  struct Case {
    const char* name;
    std::vector<double> values;
    std::vector<ui::Point> points;
    double level;
  };
  const Case cases[] = {
      {"rise and fall", {1, 2, 3, 2}, {{0, 34}, {37.5, 19}, {75, 4}, {112.5, 19}}, 19},
      {"all equal: the top edge", {5, 5, 5}, {{0, 0}, {50, 0}, {100, 0}}, 0},
      {"a single value", {7}, {{0, 0}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = OVMarketsLineView::initWithFrame({0, 0, 150, 38});
    view->setValues(c.values);
    ASSERT_EQ(view->drawnPoints().size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_DOUBLE_EQ(view->drawnPoints()[i].x, c.points[i].x) << i;
      EXPECT_DOUBLE_EQ(view->drawnPoints()[i].y, c.points[i].y) << i;
    }
    EXPECT_DOUBLE_EQ(view->levelLineTop(), c.level);
    ASSERT_TRUE(view->viewShareLayer && view->lineShapeLayer);
    // The fill closes down to the bottom corners, so it spans the whole height from the top point.
    EXPECT_EQ(view->viewShareLayer->path().bounds().maxY(), 38);
    EXPECT_EQ(view->viewShareLayer->path().bounds().maxX(), 150);
    // Both shapes lie beneath the level line, the fill lowest.
    EXPECT_EQ(view->sublayers().front(), view->viewShareLayer);
    EXPECT_EQ(view->sublayers()[1], view->lineShapeLayer);
  }
}

TEST_F(SparklineTest, ColourFollowsTheBidAgainstThePreviousClose) {
  struct Case {
    const char* json;
    bool fall;
  };
  const Case cases[] = {
      {R"({"symbolCode":"EURUSD","bid":"1.08","yc":"1.09"})", true},
      {R"({"symbolCode":"EURUSD","bid":"1.09","yc":"1.09"})", false},
      {R"({"symbolCode":"EURUSD","bid":"1.10","yc":"1.09"})", false},
  };
  for (const auto& c : cases) {
    auto model = symbol(c.json);
    model->setSelectKlineCache(std::vector<boost::json::value>{boost::json::object{{"c", "1.07"}},
                                                               boost::json::object{{"c", "1.08"}}});
    auto view = OVMarketsLineView::initWithFrame({0, 0, 150, 38});
    view->setModel(model);
    ASSERT_TRUE(view->lineShapeLayer) << c.json;
    EXPECT_EQ(view->lineShapeLayer->strokeColor(),
              c.fall ? theme().decreasePriceColor : theme().increasePriceColor) << c.json;
    EXPECT_EQ(view->values, (std::vector<double>{1.07, 1.08})) << c.json;
  }
  auto bare = OVMarketsLineView::initWithFrame({0, 0, 150, 38});
  bare->setValues(std::vector<std::string>{"1.0", "1.1"});
  EXPECT_EQ(bare->lineShapeLayer->strokeColor(), theme().increasePriceColor) << "no model draws rising";
}

TEST_F(SparklineTest, ASymbolWithoutPointsClearsTheLineOfTheOneBefore) {
  auto view = OVMarketsLineView::initWithFrame({0, 0, 150, 38});
  auto drawn = symbol(R"({"symbolCode":"EURUSD"})");
  drawn->setSelectKlineCache(std::vector<boost::json::value>{boost::json::object{{"c", 1}}, boost::json::object{{"c", 2}}});
  view->setModel(drawn);
  ASSERT_TRUE(view->lineShapeLayer);
  EXPECT_FALSE(view->line->isHidden());

  view->setModel(symbol(R"({"symbolCode":"XAUUSD"})"));
  EXPECT_FALSE(view->lineShapeLayer);
  EXPECT_FALSE(view->viewShareLayer);
  EXPECT_TRUE(view->sublayers().empty());
  EXPECT_TRUE(view->line->isHidden());
}

// A row is handed its symbol again on every tick, with the same intraday closes: the drawing
// stays as it is (nothing of it is drawn again) and only turns colour as the bid crosses the
// previous close; new closes or a new size draw afresh, and a first symbol without closes leaves
// no level line behind.
TEST_F(SparklineTest, TheSameClosesKeepTheDrawingAndOnlyItsColourFollowsTheBid) {
  const auto closes = [](std::vector<const char*> cs) {
    std::vector<boost::json::value> points;
    for (const char* c : cs) points.push_back(boost::json::object{{"c", c}});
    return points;
  };
  auto model = symbol(R"({"symbolCode":"EURUSD","bid":"1.10","yc":"1.09"})");
  model->setSelectKlineCache(closes({"1.07", "1.09", "1.08"}));
  auto view = OVMarketsLineView::initWithFrame({0, 0, 150, 38});
  view->setModel(model);
  const auto fill = view->viewShareLayer, line = view->lineShapeLayer;
  ASSERT_TRUE(fill && line);
  const auto points = view->drawnPoints();

  struct Tick {
    const char* what;
    std::function<void()> apply;
    bool redrawn;
    bool fall;
  };
  const Tick ticks[] = {
      {"the same symbol again", [] {}, false, false},
      {"the bid below the previous close", [&] { model->syncAsk("1.0851", "1.0850"); }, false, true},
      {"the bid back above", [&] { model->syncAsk("1.0951", "1.0950"); }, false, false},
      {"new closes", [&] { model->setSelectKlineCache(closes({"1.07", "1.09", "1.10"})); }, true, false},
      {"a new size", [&] { view->setFrame({0, 0, 120, 38}); }, true, false},
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.what);
    const auto before = view->lineShapeLayer;
    t.apply();
    view->setModel(model);
    ASSERT_TRUE(view->lineShapeLayer && view->viewShareLayer);
    EXPECT_EQ(view->lineShapeLayer != before, t.redrawn);
    const ui::Color colour = t.fall ? theme().decreasePriceColor : theme().increasePriceColor;
    EXPECT_EQ(view->lineShapeLayer->strokeColor(), colour);
    EXPECT_EQ(view->viewShareLayer->fillColor(), colour.withAlpha(0.1));
    EXPECT_EQ(view->sublayers().front(), view->viewShareLayer);
    if (!t.redrawn) {
      EXPECT_EQ(view->drawnPoints(), points);
    }
  }

  auto first = OVMarketsLineView::initWithFrame({0, 0, 150, 38});
  first->setModel(symbol(R"({"symbolCode":"XAUUSD"})"));
  EXPECT_TRUE(first->line->isHidden()) << "a first symbol without closes";
  EXPECT_TRUE(first->sublayers().empty());
}

TEST_F(SparklineTest, AZeroFrameTakesTheScreenScaledDefault) {
  struct Case {
    double width;
    ui::Size size;
  };
  for (const Case& c : {Case{375, {70, 38}}, Case{414, {77.28, 41.952}}, Case{320, {59.7333, 32.4267}}}) {
    ui::ScopedMainScreen screen(ui::Screen::Metrics{{c.width, 812}});
    auto view = OVMarketsLineView::initWithFrame({});
    EXPECT_NEAR(view->frame().size.width, c.size.width, 1e-3) << c.width;
    EXPECT_NEAR(view->frame().size.height, c.size.height, 1e-3) << c.width;
  }
}

}  // namespace
