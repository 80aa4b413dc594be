// The share posters on a 375-point phone: the portrait-width card around the snapshot, the
// closed-position title, and a QR code that reads back as exactly the invitation link.
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/VW/OVMarketsOrderShareView.h"
#include "MARKETS/VW/OVMarketsShareLogoQrCodeView.h"
#include "MARKETS/VW/OVMarketsShareView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Drawing/Snapshot.h"
#include "CATEGORY/UILabel+Category.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/HexColor.h"
#include "support/RenderPath.h"
#include "support/QRCodeReader.h"
#include "support/TestImages.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kInvite = "https://vuvuz.example/invite?code=AB12CD&lang=en";

using testsupport::decodedQRCodes;

class SharePosters : public testsupport::ControllerTest {};

TEST_F(SharePosters, APosterIsThePortraitWidthLessFiftyAndScalesTheSnapshotWithTheBand) {
  auto info = std::make_shared<OVMarketsSymbolInfoModel>();
  info->symbolCode = "EURUSD";
  const double s = 325.0 / 375;
  auto chart = OVMarketsShareView::viewWithImage(testsupport::solidImage(375, 600, 0xFF3366CC), info, kInvite);
  EXPECT_EQ(chart->frame().origin, (ui::Point{0, 0}));
  EXPECT_DOUBLE_EQ(chart->frame().size.width, 325);
  EXPECT_NEAR(chart->frame().size.height, (600 + 44) * s + 66, 1e-9);
  EXPECT_NEAR(chart->frame().size.height, 624.13, 0.01);
  EXPECT_EQ(chart->titleLabel->text(), "EURUSD");

  auto empty = OVMarketsShareView::viewWithImage(nullptr, info, kInvite);
  EXPECT_NEAR(empty->frame().size.height, 44 * s + 66, 1e-9) << "band and strip stay without an image";

  ui::Screen::setMainScreen({{667, 375}, 2, {}});  // a phone lying on its side: still the shorter side
  auto landscape = OVMarketsShareView::viewWithImage(testsupport::solidImage(375, 600, 0xFF3366CC), info, kInvite);
  EXPECT_DOUBLE_EQ(landscape->frame().size.width, 325);
}

TEST_F(SharePosters, AClosedPositionTitlesItsSideSymbolAndASmallerDescription) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    const char *side, *desc, *sideKey;
  } cases[] = {{"SELL", "Euro vs Dollar", "Deal_Sell"}, {"BUY", "", "Deal_Buy"}, {"OTHER", "", "Deal_Sell"}};
  for (const auto& c : cases) {
    auto closed = std::make_shared<OVTradeClosePositionModel>();
    closed->openDirection = c.side, closed->symbol = "EURUSD", closed->symbolDesc = c.desc;
    auto poster = OVMarketsOrderShareView::viewWithImage(testsupport::solidImage(375, 300, 0xFFEEEEEE), closed, kInvite);
    const auto& title = *poster->titleLabel->attributedText();
    const std::string head = OVLocalizedString(c.sideKey) + " EURUSD\n";
    EXPECT_EQ(title.string(), head + c.desc);
    EXPECT_EQ(testsupport::hexOf(*title.attributesAt(0).foregroundColor), testsupport::hexOf(theme.titleColor));
    if (*c.desc) {
      const auto small = title.attributesAt(head.size());
      EXPECT_EQ(testsupport::hexOf(*small.foregroundColor), testsupport::hexOf(theme.subTitleColor));
      EXPECT_LT(small.font->pointSize, title.attributesAt(0).font->pointSize);
    }
  }
}

TEST_F(SharePosters, TheRenderedQrCodeReadsBackAsTheInvitationLink) {
  auto closed = std::make_shared<OVTradeClosePositionModel>();
  closed->openDirection = "BUY", closed->symbol = "EURUSD", closed->symbolDesc = "Euro vs Dollar";
  auto poster = OVMarketsOrderShareView::viewWithImage(testsupport::solidImage(375, 600, 0xFFF5F5F5), closed, kInvite);
  auto picture = ui::renderView(*poster, 3);
  ASSERT_TRUE(picture);
  EXPECT_EQ(decodedQRCodes(picture), std::vector<std::string>{kInvite});
  EXPECT_TRUE(ui::renderViewToPng(*poster, renderPath("share-poster-closed.png").string(), 2));
}

// The chart's picture kept as PNG bytes (drawn from them in strips) against its bitmap: the poster
// saved at the screen's scale and the one the tour's pictures show are the same bytes.
TEST_F(SharePosters, AChartPictureKeptAsPngGivesTheSamePosterAsItsBitmap) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto page = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 700});
  page->setBackgroundColor(ui::Color::whiteColor());
  for (int i = 0; i < 12; ++i) {
    auto row = labelWithText("2320." + std::to_string(10 + i * 7), ui::Font::systemFont(13 + i % 3), theme.titleColor,
                             ui::TextAlignment::Left);
    row->setFrame({{15.5 + i * 3, 20 + i * 52.3}, {200, 18}});
    page->addSubview(row);
    auto bar = std::make_shared<ui::View>(ui::Rect{230, 24 + i * 52.3, 10.0 + i * 9, 9});
    bar->setBackgroundColor(i % 2 ? ui::Color::rgb255(230, 72, 60) : ui::Color::rgb255(0, 178, 106));
    bar->setCornerRadius(4.5);
    page->addSubview(bar);
  }
  auto info = std::make_shared<OVMarketsSymbolInfoModel>();
  info->symbolCode = "XAUUSD";
  const ui::Rect crop{0, 0, 375, 653.3};
  auto bitmap = OVMarketsShareView::viewWithImage(ui::screenshotWithRect(*page, crop, 3), info, kInvite);
  auto png = OVMarketsShareView::viewWithImage(ui::screenshotWithRectAsPng(*page, crop, 3), info, kInvite);
  ASSERT_TRUE(png->image && png->image->encodedBytes());
  EXPECT_EQ(png->image->pixelHeight(), bitmap->image->pixelHeight());
  for (const double scale : {3.0, 2.0}) {
    const auto expected = ui::renderViewPngData(*bitmap, scale);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(ui::renderViewPngData(*png, scale) == expected) << scale;
  }
}

}  // namespace
