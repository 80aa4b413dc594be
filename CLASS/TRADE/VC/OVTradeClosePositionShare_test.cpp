// The closed deal's share decision (profit, swap and commission together, as the profit row adds
// them) and the card's picture: four fixed strips of the screen stacked into 275 points.
#include "TRADE/VC/OVTradeClosePositionDetailController.h"

#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/ImageContext.h"

#include <gtest/gtest.h>

namespace closedshare_test {

TEST(OVTradeClosePositionShare, OnlyADealThatMadeMoneyAfterSwapAndCommissionIsShared) {
  struct Case {
    const char* profit;
    const char* storage;
    const char* commission;
    bool shared;
  };
  const Case cases[] = {
      {"10", "0", "0", true},
      {"0", "0", "0", false},
      {"5", "-2", "-3", false},   // exactly 0
      {"-1", "0", "-2", false},   // a loss of 3 is no gain, whatever the sign of the commission
      {"3", "0.5", "-3.49", true},
      {"", "", "", false},
      {"abc", "1", "0", true},     // a part that is no number counts as 0
  };
  for (const auto& c : cases) {
    OVTradeClosePositionModel deal;
    deal.profit = c.profit;
    deal.storage = c.storage;
    deal.commission = c.commission;
    EXPECT_EQ(OVTradeClosePositionDetailController::isSharable(deal), c.shared)
        << c.profit << " " << c.storage << " " << c.commission;
  }
}

TEST(OVTradeClosePositionShare, CardStacksTheFourStripsWithoutGaps) {
  ui::ScopedMainScreen screen({{375, 812}, 1, {0, 0, 0, 0}});
  // Every point row of the fake screen carries its own y in its colour.
  ui::ImageContext fake({375, 600}, 1);
  for (int y = 0; y < 600; ++y) {
    ui::ImageContext row({375, 1}, 1);
    row.fill(ui::Color::rgb255(y % 256, y / 256, 0));
    fake.drawImage(*row.image(), {0, double(y), 375, 1});
  }
  const auto card = OVTradeClosePositionDetailController::shareImageFromSnapshot(*fake.image());
  ASSERT_TRUE(card);
  EXPECT_EQ(card->size(), (ui::Size{375, 275}));
  const auto sourceRow = [&](int y) {
    const uint32_t p = card->pixel(10, y);
    return int((p >> 16) & 0xFF) + 256 * int((p >> 8) & 0xFF);
  };
  const std::pair<int, int> expected[] = {{0, 0},     {44, 44},   {45, 90},   {54, 99},  {55, 144},
                                          {142, 231}, {143, 276}, {274, 407}};
  for (const auto& [out, in] : expected) EXPECT_EQ(sourceRow(out), in) << "card row " << out;
}

}  // namespace closedshare_test
