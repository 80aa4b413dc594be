#include "MARKETS/VW/OVMarketsSettingExampleView.h"

#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/QuoteRowTesting.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

namespace {

using namespace quoterowtest;

class SettingsPreviewTest : public RowTest {};

ui::Color priceColour(const ui::Label& box) { return *box.attributedText()->attributesAt(0).foregroundColor; }

TEST_F(SettingsPreviewTest, FollowsEverySaveOfTheSettings) {
  struct Case {
    const char* name;
    bool color, desc, time;
    const char* caption;  // nullptr: the second line is hidden
    bool changeBox, line;
  };
  const Case cases[] = {
      {"defaults", true, false, true, "Deal_Setting_Update_Time", false, true},
      {"description", true, true, false, "Deal_Setting_Detail", true, false},
      {"neither", true, false, false, nullptr, false, false},
      {"both (never from the settings screen)", false, true, true, "Deal_Setting_Update_Time", true, true},
  };
  auto preview = OVMarketsSettingExampleView::init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    change([&](auto& s) {
      s.showColor = c.color;
      s.showDesc = c.desc;
      s.showUpdateTime = c.time;
    });
    EXPECT_EQ(!preview->updateTimeL->isHidden(), c.caption != nullptr);
    if (c.caption) {
      EXPECT_EQ(preview->updateTimeL->text(), OVLocalizedString(c.caption));
    }
    EXPECT_EQ(!preview->riseFallL->isHidden(), c.changeBox);
    EXPECT_EQ(!preview->lineImageV->isHidden(), c.line);
    EXPECT_FALSE(preview->titleL->isHidden());
    EXPECT_FALSE(preview->spreadL->isHidden());
    EXPECT_EQ(preview->spreadL->text(), "19");
    EXPECT_FALSE(preview->maxL->isHidden());
    EXPECT_EQ(preview->bidL->backgroundColor(), c.color ? theme().increasePriceColor : ui::Color::clear());
    EXPECT_EQ(preview->askL->backgroundColor(), c.color ? theme().decreasePriceColor : ui::Color::clear());
    EXPECT_EQ(priceColour(*preview->bidL), c.color ? ui::Color::whiteColor() : theme().increasePriceColor);
    EXPECT_EQ(priceColour(*preview->askL), c.color ? ui::Color::whiteColor() : theme().decreasePriceColor);
  }
  change([](auto& s) {
    s.showSpread = false;
    s.showPrice = false;
  });
  EXPECT_TRUE(preview->spreadL->isHidden());
  EXPECT_TRUE(preview->maxL->isHidden());
  EXPECT_TRUE(preview->minL->isHidden());
  EXPECT_EQ(preview->bidL->attributedText()->string(), "25.858");
  EXPECT_EQ(preview->lineImageV->drawnPoints().size(), 30u);
}

TEST_F(SettingsPreviewTest, HeightAndCardScaleWithTheScreen) {
  struct Case {
    double side, height;
  };
  for (const Case& c : {Case{375, 107}, Case{320, 94.973}, Case{414, 115.528}}) {
    ui::ScopedMainScreen screen(ui::Screen::Metrics{{c.side, 812}});
    auto preview = OVMarketsSettingExampleView::init();
    preview->layoutIfNeeded();
    EXPECT_NEAR(preview->frame().size.height, c.height, 1e-3) << c.side;
    EXPECT_NEAR(preview->container->frame().size.height, c.side * 82 / 375, 1e-6) << c.side;
    // The badge straddles the gap between the boxes, 5 scaled into each.
    const double k = c.side / 375;
    EXPECT_NEAR(preview->spreadL->frame().maxX() - preview->askL->frame().minX(), 5 * k, 1e-6) << c.side;
    EXPECT_NEAR(preview->bidL->frame().maxX() - preview->spreadL->frame().minX(), 5 * k, 1e-6) << c.side;
  }
}

}  // namespace
