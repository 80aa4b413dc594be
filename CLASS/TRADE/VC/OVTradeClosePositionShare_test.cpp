// The closed deal's share decision (profit, swap and commission together, as the profit row adds
// them) and the card's picture: four fixed strips of the page stacked into 275 points.
#include "TRADE/VC/OVTradeClosePositionDetailController.h"

#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Views/Label.h"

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

TEST(OVTradeClosePositionShare, CardStacksTheFourStripsOfThePageAsItsPictureShowsThem) {
  ui::ScopedMainScreen screen({{375, 812}, 3, {0, 0, 0, 0}});
  // Every point row of the page carries its own y in its colour; a label crosses strip edges.
  auto page = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 600});
  for (int y = 0; y < 600; ++y) {
    auto row = std::make_shared<ui::View>(ui::Rect{0, double(y), 375, 1});
    row->setBackgroundColor(ui::Color::rgb255(y % 256, y / 256, 0));
    page->addSubview(row);
  }
  auto label = std::make_shared<ui::Label>();
  label->setText("Closed 0.05 lots +$123.45");
  label->setFont(ui::Font::systemFont(30));
  label->setFrame({20, 30, 330, 80});
  page->addSubview(label);

  const auto card = OVTradeClosePositionDetailController::shareImageOfPage(*page);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->size(), (ui::Size{375, 275}));
  EXPECT_EQ(card->scale(), 3);
  EXPECT_TRUE(card->encodedBytes()) << "kept as PNG bytes, never held as a bitmap while the card shows";
  const auto sourceRow = [&](int y) {
    const uint32_t p = card->pixel(370 * 3, y * 3 + 1);
    return int((p >> 16) & 0xFF) + 256 * int((p >> 8) & 0xFF);
  };
  const std::pair<int, int> expected[] = {{0, 0},     {44, 44},   {45, 90},   {54, 99},  {55, 144},
                                          {142, 231}, {143, 276}, {274, 407}};
  for (const auto& [out, in] : expected) EXPECT_EQ(sourceRow(out), in) << "card row " << out;

  // Pixel for pixel what the same strips of a picture of the whole page hold.
  const auto whole = ui::snapshot(*page);
  ASSERT_TRUE(whole);
  int cardY = 0, differing = 0;
  for (const auto& strip : OVTradeClosePositionDetailController::kShareStrips)
    for (int y = int(strip[0] * 3); y < int((strip[0] + strip[1]) * 3); ++y, ++cardY)
      for (int x = 0; x < card->pixelWidth(); ++x) differing += card->pixel(x, cardY) != whole->pixel(x, y);
  EXPECT_EQ(cardY, card->pixelHeight());
  EXPECT_EQ(differing, 0);
}

}  // namespace closedshare_test
