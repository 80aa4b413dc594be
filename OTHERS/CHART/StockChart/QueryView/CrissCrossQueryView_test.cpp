#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/Renderer/KZLineRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/Model/KLineData.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/Label.h"
#include "support/ChartBars.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class CrissCrossQueryViewTest : public testsupport::ManualClockTest {
 protected:
  void SetUp() override {
    overlay = CrissCrossQueryView::create({0, 15, 375, 285});
    auto bar = chartbars::bar("1.1000", "1.1010", "1.1020", "1.0990", 1700000000000);
    bar->calcutePriceChange();
    overlay->queryView()->setQueryData(bar);
    overlay->setHidden(false);
  }
  double panelX() const { return overlay->queryView()->frame().minX(); }
  bool sliding() const { return ui::hasAnimation(*overlay->queryView(), "frame"); }

  std::shared_ptr<CrissCrossQueryView> overlay;
};

TEST_F(CrissCrossQueryViewTest, PanelKeepsAwayFromTheFinger) {
  struct Step {
    const char* name;
    double x;
    double panelX;
    bool slides;
    double slideFrom;  // where the panel's centre starts, relative to its end
  };
  const Step steps[] = {
      {"left band: the right side, not animated on the first move", 50, 255, false, 0},
      {"right band: the left side, pushed in from the left", 300, 0, true, -120},
      {"middle: it stays", 200, 0, false, 0},
      {"the left band again: back to the right, pushed in from the right", 119, 255, true, 120},
      {"middle: still there", 254, 255, false, 0},
  };
  for (const Step& s : steps) {
    overlay->queryView()->removeAllAnimations();
    overlay->setCenterPoint({s.x, 100});
    EXPECT_EQ(panelX(), s.panelX) << s.name;
    EXPECT_EQ(sliding(), s.slides) << s.name;
    if (s.slides) {
      EXPECT_NEAR(overlay->queryView()->presentationCenter().x - overlay->queryView()->center().x, s.slideFrom, 1e-6)
          << s.name;
      advance(0.36);
      EXPECT_EQ(overlay->queryView()->presentationCenter(), overlay->queryView()->center()) << s.name;
    }
  }

  overlay->setHidden(true);
  EXPECT_FALSE(overlay->isNeedAnimation);
  overlay->setHidden(false);
  overlay->setCenterPoint({300, 100});
  EXPECT_EQ(panelX(), 0);
  EXPECT_FALSE(sliding()) << "the first move after showing again is not animated";
}

TEST_F(CrissCrossQueryViewTest, PanelOfSevenRows) {
  const auto panel = overlay->queryView();
  const double h = ui::TextLayout::measure(ui::AttributedString("1"), {.font = ui::Font::systemFont(9)}, -1).height;
  EXPECT_EQ(panel->size().width, 120);
  EXPECT_NEAR(panel->size().height, 7 * h + 27, 1e-9);
  overlay->setCenterPoint({10, 10});
  EXPECT_EQ(panel->frame(), (ui::Rect{255, 0, 120, 7 * h + 27}));
  const auto key = panel->getLableWithTag(2);
  const auto value = panel->getLableWithTag(3);
  EXPECT_EQ(key->text(), " 开盘") << "keys lead with a blank";
  EXPECT_EQ(value->text(), "1.1");
  EXPECT_EQ(key->frame(), (ui::Rect{0, 3 * 2 + h, 120, h}));
  EXPECT_EQ(value->frame(), (ui::Rect{0, 3 * 2 + h, 115, h}));
  EXPECT_EQ(key->textAlignment(), ui::TextAlignment::Left);
  EXPECT_EQ(value->textAlignment(), ui::TextAlignment::Right);
  EXPECT_EQ(panel->getLableWithTag(2), key) << "cached by tag";
  EXPECT_EQ(panel->dicLable().count("13"), 1u);
  EXPECT_EQ(panel->backgroundColor(), ui::Color::whiteColor());
  EXPECT_EQ(panel->borderWidth(), 0.25);

  panel->setQueryData(nullptr);
  EXPECT_EQ(panel->size(), (ui::Size{120, 6})) << "no rows: the empty frame of the cleared chart";
}

TEST_F(CrissCrossQueryViewTest, LinesAndTagsFollowThePoint) {
  overlay->rightKLinePadding = 50;
  overlay->xAxisOffsetY = 158;
  overlay->setYString("1.1005", "11/14 22:13");
  overlay->setCenterPoint({100, 80});
  EXPECT_EQ(overlay->xLine()->line, KZLineMake(100, 0, 100, 285));
  EXPECT_EQ(overlay->yLine()->line, KZLineMake(0, 80, 325, 80)) << "the padding ends the line at 325";
  EXPECT_EQ(overlay->yAxisLable()->point, (ui::Point{0, 80}));
  EXPECT_EQ(overlay->xAxisLable()->point, (ui::Point{100.5, 158})) << "offset by the line width, on the time strip";
  EXPECT_TRUE(KZSizeRangeEqual(overlay->xAxisLable()->horizontalRange, KZSizeRangeMake(375, 0)));
  EXPECT_EQ(overlay->yRationLable()->point, (ui::Point{})) << "a ratio tag without text is not moved";

  overlay->setCenterPoint({500, 80});
  EXPECT_EQ(overlay->xLine()->line, KZLineMake(375, 0, 375, 285)) << "beyond the right edge: on it";

  overlay->setYString("", "");
  EXPECT_EQ(overlay->yAxisLable()->string, "1.1005") << "empty texts keep the previous ones";
  EXPECT_EQ(overlay->xAxisLable()->string, "11/14 22:13");
  overlay->setYString("1.1", "", "+0.05%");
  overlay->setCenterPoint({100, 80});
  EXPECT_EQ(overlay->yRationLable()->point, (ui::Point{342, 80}));
}

TEST_F(CrissCrossQueryViewTest, ShowingAndHidingFillAndEmptyTheCanvas) {
  const auto& canvas = *overlay->cirssLayer();
  ASSERT_EQ(canvas.aryRenderer().size(), 6u) << "two lines at creation, then the lines and both tags";
  EXPECT_EQ(canvas.aryRenderer()[2], overlay->xLine());
  EXPECT_EQ(canvas.aryRenderer()[4], overlay->xAxisLable());
  EXPECT_EQ(canvas.aryRenderer()[5], overlay->yAxisLable());
  overlay->setHidden(true);
  EXPECT_TRUE(overlay->isHidden());
  EXPECT_TRUE(canvas.aryRenderer().empty());
  overlay->setHidden(false);
  EXPECT_EQ(canvas.aryRenderer().size(), 4u);
  EXPECT_FALSE(overlay->isUserInteractionEnabled()) << "takes no touches";

  const auto& tag = *overlay->yAxisLable();
  EXPECT_EQ(tag.fillColor, ui::Color::rgb255(68, 68, 68));
  EXPECT_EQ(tag.color(), ui::Color::whiteColor());
  EXPECT_EQ(tag.font(), ui::Font::systemFont(8));
  EXPECT_EQ(tag.offSetRatio, KZRatioCenterRight);
  EXPECT_EQ(overlay->xAxisLable()->offSetRatio, KZRatioBottomCenter);
  EXPECT_EQ(overlay->yRationLable()->edgeInsets, (ui::EdgeInsets{2, 2, 2, 2}));
  EXPECT_EQ(overlay->xLine()->color, ui::Color::rgb255(125, 125, 125));
  EXPECT_EQ(overlay->xLine()->width, 0.5);
}

}  // namespace
