// A small screen holding each piece of furniture, rendered headless for a person to look at
// (VUVUZ_SHOT_DIR) and checked at a few pixels that show each piece drew.
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Text/LinkLabel.h"
#include "UIKit/Text/MarqueeLabel.h"
#include "UIKit/Views/BadgeView.h"
#include "UIKit/Views/BannerCarouselView.h"
#include "UIKit/Views/CodeEntryView.h"
#include "UIKit/Views/Label.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ui {
namespace {

const Color kPageColours[] = {Color::hexOr("4F7DEF", {}), Color::hexOr("F1935F", {}), Color::hexOr("32C5FF", {})};

std::shared_ptr<BannerCarouselView> makeBanner() {
  auto banner = BannerCarouselView::create(Rect(0, 20, 375, 101));
  banner->setPageSize({339, 101});
  banner->setSidePageInset(9);
  banner->setPageFactory(
      [] {
        auto page = std::make_shared<View>();
        page->setCornerRadius(8);
        page->setClipsToBounds(true);
        auto position = std::make_shared<Label>(Rect(0, 70, 331, 24));
        position->setTextAlignment(TextAlignment::Right);
        position->setTextColor(Color::whiteColor());
        position->setFont(Font::systemFont(17, FontWeight::Medium));
        position->setTag(1);
        page->addSubview(position);
        return page;
      },
      [](View& page, int64_t i) {
        page.setBackgroundColor(kPageColours[i % 3]);
        static_cast<Label&>(*page.viewWithTag(1)).setText(std::to_string(i + 1) + "/3");
      });
  banner->reloadPages(3);
  return banner;
}

class FurnitureScreenTest : public testsupport::ManualClockTest {};

TEST_F(FurnitureScreenTest, RendersEveryPiece) {
  auto window = std::make_shared<Window>(Rect(0, 0, 375, 420));
  window->setBackgroundColor(Color::whiteColor());

  auto banner = makeBanner();
  window->addSubview(banner);

  auto tip = std::make_shared<View>(Rect(0, 136, 375, 30));
  tip->setBackgroundColor(Color::hexOr("EEF1FA", {}));
  auto marquee = MarqueeLabel::create(Rect(15, 0, 260, 30));
  marquee->setFont(Font::systemFont(12));
  marquee->setTextColor(Color::hexOr("282724", {}));
  marquee->setText("Notifications are switched off: turn them on so that price alerts reach you in time");
  tip->addSubview(marquee);
  auto inbox = std::make_shared<Label>(Rect(290, 0, 50, 30));
  inbox->setText("Inbox");
  inbox->setFont(Font::systemFont(12));
  tip->addSubview(inbox);
  auto count = std::make_shared<BadgeView>();
  count->setMaximumCount(99);
  count->setCount(120);
  count->setBadgeHeight(16);
  count->setWidthIncrement(12);
  count->sizeToFit();
  count->setFrame({335, 7, count->bounds().size.width, 16});
  tip->addSubview(count);
  window->addSubview(tip);

  auto agreement = std::make_shared<LinkLabel>(Rect(15, 180, 345, 60));
  agreement->setNumberOfLines(0);
  agreement->setFont(Font::systemFont(13));
  agreement->setTextColor(Color::hexOr("767B84", {}));
  agreement->setText("I have read the Client Agreement and the Risk Disclosure; help at https://help.example.com/faq");
  agreement->addLinkToFirstOccurrence("https://example.com/client.html", "Client Agreement");
  agreement->addLinkToFirstOccurrence("https://example.com/risk.html", "Risk Disclosure");
  window->addSubview(agreement);

  auto code = std::make_shared<CodeEntryView>(4, Rect(37.5, 260, 300, 60));
  code->setBoxSize({60, 60});
  code->setUnderlineHeight(2);
  code->setBoxStyle(CodeEntryView::BoxState::Normal, {Color::hexOr("F6F8FA", {}), Color::clear(), Color::black().withAlpha(0.2)});
  code->setBoxStyle(CodeEntryView::BoxState::Selected, {Color::hexOr("F6F8FA", {}), Color::clear(), Color::hexOr("4F7DEF", {})});
  code->setBoxStyle(CodeEntryView::BoxState::Filled, {Color::hexOr("F6F8FA", {}), Color::clear(), Color::hexOr("4F7DEF", {})});
  window->addSubview(code);
  auto secure = std::make_shared<CodeEntryView>(6, Rect(37.5, 340, 300, 44));
  secure->setBoxSize({40, 44});
  secure->setSecureTextEntry(true);
  window->addSubview(secure);

  auto dot = std::make_shared<BadgeView>(BadgeView::Style::Dot);
  dot->setBadgeHeight(7);
  dot->setFrame({350, 395, 7, 7});
  dot->setCount(1);
  window->addSubview(dot);

  window->layoutIfNeeded();
  code->becomeFirstResponder();
  Keyboard::shared().type("12");
  secure->setText("4821");
  // The banner has turned once and the tip's text has run a little.
  advance(BannerCarouselView::kDefaultAutoScrollInterval + 0.5);

  auto image = renderView(*window, 2);
  ASSERT_TRUE(image);
  if (const char* dir = std::getenv("VUVUZ_SHOT_DIR"))
    image->writePng((std::filesystem::path(dir) / "furniture.png").string());

  auto at = [&](double x, double y) { return image->pixel(int(x * 2), int(y * 2)); };
  EXPECT_EQ(banner->currentPage(), 1);
  EXPECT_EQ(at(187, 40), kPageColours[1].argb32());     // the second banner in the middle
  EXPECT_EQ(at(4, 40), kPageColours[0].argb32());       // the first peeking on the left
  EXPECT_EQ(at(371, 40), kPageColours[2].argb32());     // the third on the right
  EXPECT_EQ(at(count->frame().minX() + 3, 136 + 15), count->backgroundColor().argb32());
  EXPECT_EQ(at(353.5, 398.5), dot->backgroundColor().argb32());
  EXPECT_GT(marquee->scrollOffset(), 0);
  EXPECT_EQ(code->text(), "12");
  window->endEditing(true);
}

}  // namespace
}  // namespace ui
