// The trade guide: where its captions sit on each screen shape, the last page's buttons, the
// paging taps, and its opening from the trade settings row.
#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"
#include "LAUNCH/NEWBIE/OVNewbieCell.h"
#include "LAUNCH/NEWBIE/OVNewbieTextLabel.h"
#include "LAUNCH/NEWBIE/OVTradeNewbieController.h"
#include "LAUNCH/NEWBIE/OVTradeNewbieCoverViews.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PresentingTest.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tradenewbie_test {

std::string tradeGuidePicture(const std::string& name) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

const char* const kTradeGuideLanguages[] = {"en", "de", "es", "hi", "it", "ja", "ko", "ms", "pt-PT", "th", "vi",
                                           "zh-Hans", "zh-Hant-TW"};

ui::Screen::Metrics tradeGuidePhone(double w, double h) { return {{w, h}, 3, {20, 0, 0, 0}}; }

// The captions of a cover, in the order they were added.
std::vector<std::shared_ptr<OVNewbieTextLabel>> tradeGuideCaptions(const ui::View& cover) {
  std::vector<std::shared_ptr<OVNewbieTextLabel>> found;
  for (const auto& sub : cover.subviews())
    if (auto label = std::dynamic_pointer_cast<OVNewbieTextLabel>(sub)) found.push_back(label);
  return found;
}

class TradeNewbieTest : public testsupport::PresentingTest {
 protected:
  TradeNewbieTest() { OVSetLocalizedStringsStandIn({{"_", "_"}}); }
  ~TradeNewbieTest() override { OVSetLocalizedStringsStandIn({}); }
  template <class T>
  static std::shared_ptr<T> cover() {
    auto view = OVNewbieBaseCoverView::create<T>(ui::Screen::mainScreen().bounds());
    view->layoutIfNeeded();
    return view;
  }
  testsupport::TemporaryDataRoot dataRoot;
};

TEST_F(TradeNewbieTest, CaptionTopsFollowTheScreenShape) {
  struct Case {
    ui::Size screen;
    std::vector<double> page1, page2, page3, page4;
  };
  // 414 wide: s is 1 and the first values hold on the 2208 shape, the second on the 2688 one; a
  // short side of exactly half the long one is of the 2688 shape.
  const double s = 400.0 / 414;
  const Case cases[] = {
      {{414, 736}, {230, 230, 500}, {135, 420, 495, 565, 650}, {135, 420, 495, 565, 650}, {155, -1, 440}},
      {{414, 896}, {260, 260, 600}, {150, 450, 520, 590, 680}, {150, 450, 520, 600, 720}, {185, -1, 470}},
      {{400, 800}, {260 * s, 260 * s, 600 * s}, {150 * s, 450 * s, 520 * s, 590 * s, 680 * s},
       {150 * s, 450 * s, 520 * s, 600 * s, 720 * s}, {185 * s, -1, 470 * s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    ui::ScopedMainScreen screen(tradeGuidePhone(c.screen.width, c.screen.height));
    const auto check = [](const ui::View& view, const std::vector<double>& tops) {
      const auto found = tradeGuideCaptions(view);
      ASSERT_EQ(found.size(), tops.size());
      for (size_t i = 0; i < tops.size(); ++i)
        if (tops[i] >= 0) { EXPECT_NEAR(found[i]->frame().minY(), tops[i], 1e-6) << "caption " << i; }
    };
    check(*cover<OVTradeNewbieCoverView1>(), c.page1);
    check(*cover<OVTradeNewbieCoverView2>(), c.page2);
    check(*cover<OVTradeNewbieCoverView3>(), c.page3);
    check(*cover<OVTradeNewbieCoverView4>(), c.page4);
  }
}

TEST_F(TradeNewbieTest, CaptionsKeepTheirSidesAndWidths) {
  ui::ScopedMainScreen screen(tradeGuidePhone(414, 736));
  auto one = cover<OVTradeNewbieCoverView1>();
  const auto p1 = tradeGuideCaptions(*one);
  EXPECT_NEAR(p1[0]->frame().width(), 160, 1e-6);
  EXPECT_NEAR(p1[0]->frame().midX(), 414.0 / 4 + 20, 1e-6);
  EXPECT_NEAR(p1[1]->frame().maxX(), 414 - 6, 1e-6);
  EXPECT_NEAR(p1[2]->frame().midX(), 207, 1e-6);
  // The skip control moves to the top right.
  EXPECT_FALSE(one->skipButton->isHidden());
  EXPECT_GT(one->skipButton->frame().minX(), 207);

  const auto p2 = tradeGuideCaptions(*cover<OVTradeNewbieCoverView2>());
  EXPECT_NEAR(p2[1]->frame().minX(), 15, 1e-6);
  EXPECT_NEAR(p2[1]->frame().width(), 210, 1e-6);
  EXPECT_NEAR(p2[2]->frame().width(), 414 - 250, 1e-6);
  EXPECT_NEAR(p2[2]->frame().minX(), 15, 1e-6) << "right 235 puts its left edge at 15";

  auto four = cover<OVTradeNewbieCoverView4>();
  const auto p4 = tradeGuideCaptions(*four);
  EXPECT_NEAR(p4[0]->frame().width(), 117, 1e-6);
  EXPECT_NEAR(p4[1]->frame().width(), 150, 1e-6);
  EXPECT_NEAR(p4[1]->frame().maxX(), 414 - 15, 1e-6);
  EXPECT_NEAR(p4[1]->frame().maxY(), p4[0]->frame().maxY(), 1e-4);
  EXPECT_TRUE(four->skipButton->isHidden());
  EXPECT_TRUE(four->skipLine->isHidden());
  EXPECT_NEAR(four->iknowButton->frame().maxY(), four->againButton->frame().minY() - 13, 1e-6);
  EXPECT_NEAR(four->againButton->frame().maxY(), 736 - 75, 1e-6);
}

// The screenshots are drawn around the captions: a pointer leaves each picture from a point its
// caption must hide, and some pictures light what lies below a caption. Both must hold in every
// language on both screen shapes.
TEST_F(TradeNewbieTest, EveryLanguagesCaptionsHideWhereThePicturesPointersStart) {
  struct Start {
    int caption;
    double x, dy;  // in screenshot points; dy below the caption's shape-given top
  };
  struct Page {
    std::vector<Start> starts;
    struct Above {
      int caption, of;
      double dy;  // the caption ends above this far below caption `of`'s top
    };
    std::vector<Above> clear;
  };
  // Page 2's and 3's buttons line runs sideways 14 below the buttons caption's top, under the
  // product caption; page 4's list switch starts 74 below the closed caption's top.
  const Page pages[] = {
      {{{0, 118, 10}, {1, 369, 10}}, {}},
      {{{0, 103.5, 10}, {1, 60, 10}, {2, 120, 14}, {3, 380, 10}}, {{1, 2, 12}}},
      {{{0, 207, 10}, {1, 60, 10}, {2, 120, 14}, {3, 380, 10}}, {{1, 2, 12}}},
      {{{0, 120, 20}, {1, 310, 20}, {2, 207, 8}}, {{0, 0, 74}, {1, 0, 74}}},
  };
  OVSetLocalizedStringsStandIn({});
  for (const char* language : kTradeGuideLanguages) {
    BundleEx::setLanguage(std::string(language));
    for (const ui::Size phone : {ui::Size{414, 736}, ui::Size{375, 812}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(phone.width));
      ui::ScopedMainScreen screen(tradeGuidePhone(phone.width, phone.height));
      const double s = phone.width / 414;
      const std::vector<ui::ViewPtr> covers = {cover<OVTradeNewbieCoverView1>(), cover<OVTradeNewbieCoverView2>(),
                                               cover<OVTradeNewbieCoverView3>(), cover<OVTradeNewbieCoverView4>()};
      for (size_t n = 0; n < covers.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        const auto captions = tradeGuideCaptions(*covers[n]);
        // A caption's own top, as the picture has it (page 4's funds caption sits level with the first).
        const auto top = [&](int i) { return n == 3 && i == 1 ? captions[0]->frame().minY() : captions[size_t(i)]->frame().minY(); };
        for (const Start& start : pages[n].starts) {
          const ui::Rect frame = captions[size_t(start.caption)]->frame();
          const double x = start.x * s, y = top(start.caption) + start.dy * s;
          EXPECT_TRUE(x > frame.minX() && x < frame.maxX() && y > frame.minY() && y < frame.maxY())
              << "caption " << start.caption << " leaves the pointer's start (" << x << ", " << y << ") showing";
        }
        for (const auto& c : pages[n].clear)
          EXPECT_LT(captions[size_t(c.caption)]->frame().maxY(), top(c.of) + c.dy * s)
              << "caption " << c.caption << " runs over what the picture lights below it";
        for (size_t a = 0; a < captions.size(); ++a) {
          EXPECT_GE(captions[a]->frame().minX(), 0) << "caption " << a;
          EXPECT_LE(captions[a]->frame().maxX(), phone.width) << "caption " << a;
          for (size_t b = a + 1; b < captions.size(); ++b)
            EXPECT_FALSE(captions[a]->frame().intersects(captions[b]->frame())) << "captions " << a << " and " << b;
        }
      }
      // The last caption of page 4 ends above its buttons.
      auto four = std::static_pointer_cast<OVTradeNewbieCoverView4>(covers[3]);
      EXPECT_LT(tradeGuideCaptions(*four)[2]->frame().maxY(), four->iknowButton->frame().minY());
    }
  }
  BundleEx::setLanguage(std::nullopt);
}

// Under the first three pages' captions the screenshot shows only the dimmed page and the
// pointers: no tab, card name, figure or button hides behind one, in any language on either shape.
TEST_F(TradeNewbieTest, TheCaptionsOfTheFirstThreePagesCoverNoText) {
  const auto luma = [](uint32_t argb) { return int(((argb >> 16) & 0xFF) * 3 + ((argb >> 8) & 0xFF) * 6 + (argb & 0xFF)) / 10; };
  const auto saturation = [](uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return std::max({r, g, b}) - std::min({r, g, b});
  };
  OVSetLocalizedStringsStandIn({});
  for (const char* language : kTradeGuideLanguages) {
    BundleEx::setLanguage(std::string(language));
    for (const ui::Size phone : {ui::Size{414, 736}, ui::Size{375, 812}}) {
      ui::ScopedMainScreen screen(tradeGuidePhone(phone.width, phone.height));
      const std::string shape = OVApplicationNewbieTool::is2208Style() ? "trade-2208-" : "trade-2688-";
      const double s = phone.width / 414;
      const std::vector<ui::ViewPtr> covers = {cover<OVTradeNewbieCoverView1>(), cover<OVTradeNewbieCoverView2>(),
                                               cover<OVTradeNewbieCoverView3>()};
      for (size_t n = 0; n < covers.size(); ++n) {
        const std::string name = shape + std::to_string(n + 1) + ".jpg";
        SCOPED_TRACE(std::string(language) + " " + name);
        auto picture = ui::Image::named(name);
        ASSERT_TRUE(picture);
        const double px = picture->pixelWidth() / 414.0;
        const auto at = [&](double x, double y) { return picture->pixel(int(x / s * px), int(y / s * px)); };
        const auto captions = tradeGuideCaptions(*covers[n]);
        for (size_t c = 0; c < captions.size(); ++c) {
          // Text is darker or more coloured than the ground at the caption's corner; pointers are lighter.
          const ui::Rect f = captions[c]->frame();
          const uint32_t ground = at(f.minX() + 2, f.minY() + 2);
          int hits = 0;
          std::string first;
          for (double y = f.minY() + 2; y < f.maxY() - 2; y += 1)
            for (double x = f.minX() + 2; x < f.maxX() - 2; x += 1) {
              const uint32_t p = at(x, y);
              if (luma(p) >= luma(ground) - 25 && saturation(p) <= saturation(ground) + 35) continue;
              if (hits++ == 0) first = std::to_string(int(x)) + "," + std::to_string(int(y));
            }
          EXPECT_EQ(hits, 0) << "caption " << c << " hides some text, first at " << first;
        }
      }
    }
  }
  BundleEx::setLanguage(std::nullopt);
}

TEST_F(TradeNewbieTest, ALongProductCaptionWrapsInsideTheScreen) {
  ui::ScopedMainScreen screen(tradeGuidePhone(414, 736));
  const std::string longText(400, 'w');
  for (const auto& [text, wraps] : {std::pair{std::string("Tap a deal"), false}, std::pair{longText, true}}) {
    OVSetLocalizedStringsStandIn({{"Trade_Guide_History_Prodcut_Text", text}});
    const auto product = tradeGuideCaptions(*cover<OVTradeNewbieCoverView4>()).at(2);
    if (wraps)
      EXPECT_NEAR(product->frame().width(), 414 - 30, 1e-6);
    else
      EXPECT_LT(product->frame().width(), 414 - 30);
    EXPECT_GE(product->frame().minX(), 15 - 1e-6);
  }
}

TEST_F(TradeNewbieTest, PagesMoveOnByTapUntilTheLastAndSeeAgainReturnsToTheFirst) {
  // As the trade settings row presents it: over the screen, without animation.
  auto guide = std::make_shared<OVTradeNewbieController>();
  EXPECT_EQ(guide->modalPresentationStyle(), ui::ModalPresentationStyle::OverCurrentContext);
  root->presentViewController(guide, false);
  finish();
  guide->collection->layoutIfNeeded();
  ASSERT_EQ(guide->numberOfItemsInSection(*guide->collection, 0), 4);
  const double page = guide->collection->bounds().width();
  for (int item = 0; item < 3; ++item) {
    guide->didSelectItemAtIndexPath(*guide->collection, ui::IndexPath::forRow(item, 0));
    EXPECT_NEAR(guide->collection->contentOffset().x, page * (item + 1), 1e-6);
  }
  guide->collection->layoutIfNeeded();
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, tradeGuidePicture("trade-guide-4.png"), 1));
  // The last page stays put.
  guide->didSelectItemAtIndexPath(*guide->collection, ui::IndexPath::forRow(3, 0));
  EXPECT_NEAR(guide->collection->contentOffset().x, page * 3, 1e-6);
  guide->cover4()->againAction();
  EXPECT_NEAR(guide->collection->contentOffset().x, 0, 1e-6);
  EXPECT_EQ(root->presentedViewController(), guide);
  // Skip on page 1 after see-again ends the guide.
  auto first = std::dynamic_pointer_cast<OVNewbieBaseCoverView>(guide->covers().at(0));
  ASSERT_TRUE(first);
  first->skipAction();
  finish();
  EXPECT_FALSE(root->presentedViewController());
}

}  // namespace tradenewbie_test
