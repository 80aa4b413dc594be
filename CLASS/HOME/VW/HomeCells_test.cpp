// The Home tab's header and ticker cells as a person sees them: heights, the banner position
// label, the shortcut grid's places, the ticker's texts and colours, and its turns on the clock.
#include "HOME/VW/OVBannerCell.h"
#include "HOME/VW/OVFunctionCell.h"
#include "HOME/VW/OVHomeTranscationCell.h"
#include "HOME/VW/OVHomeTranscationCollectionCell.h"
#include "HOME/VW/OVNoticeCell.h"

#include "CATEGORY/UILabel+WholeWords.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/ScrollView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/CutLabels.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVHomeProfitPost> post(std::string nickname, std::string direction, std::string profit) {
  auto p = std::make_shared<OVHomeProfitPost>();
  p->nickname = std::move(nickname);
  p->openDirection = std::move(direction);
  p->profit = std::move(profit);
  p->symbol = "XAUUSD";
  p->volume = "0.5";
  return p;
}

class HomeCells : public testsupport::ManualClockTest {
 protected:
  HomeCells() {
    ui::Screen::setMainScreen({});
    OVSetLocalizedStringsStandIn({{"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}, {"Transcation_Message_Lots", "lots"}});
  }
  ~HomeCells() override { OVSetLocalizedStringsStandIn({}); }

  template <class Cell>
  std::shared_ptr<Cell> inWindow(double height) {
    auto cell = ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
    cell->setFrame(ui::Rect{{0, 100}, {375, height}});
    window->addSubview(cell);
    window->layoutIfNeeded();
    return cell;
  }
  // The visible item of a vertical ticker under its centre.
  template <class Page>
  Page* shownPage(ui::BannerCarouselView& carousel) {
    window->layoutIfNeeded();
    const ui::Point centre = carousel.convertPointTo({carousel.bounds().midX(), carousel.bounds().midY()}, nullptr);
    for (auto& page : carousel.subviews().front()->subviews()) {
      if (!page->isHidden() && page->convertRectTo(page->bounds(), nullptr).contains(centre))
        return dynamic_cast<Page*>(page.get());
    }
    return nullptr;
  }
  void turn() { advance(5 + ui::ScrollView::kScrollAnimationDuration + 0.05); }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
};

TEST_F(HomeCells, BannerRowAndPagesFollowTheShorterScreenSide) {
  EXPECT_DOUBLE_EQ(OVBannerCell::rowHeight(), 8 + 339 / 3.3499999046325684);
  EXPECT_NEAR(OVBannerCell::rowHeight(), 109.19, 0.01);
  auto cell = inWindow<OVBannerCell>(OVBannerCell::rowHeight());
  EXPECT_EQ(cell->bannerView->frame(), (ui::Rect{{0, 8}, {375, 339 / 3.3499999046325684}}));
  EXPECT_EQ(cell->bannerView->pageSize().width, 339);
}

TEST_F(HomeCells, EachBannerPageShowsItsPositionWithTheLargerNumberFirst) {
  auto cell = inWindow<OVBannerCell>(OVBannerCell::rowHeight());
  std::vector<std::shared_ptr<OVApplicationBannerModel>> banners;
  for (int i = 0; i < 3; ++i) banners.push_back(std::make_shared<OVApplicationBannerModel>());
  cell->setBanners(banners);
  cell->bannerView->showNextPage(false);
  window->layoutIfNeeded();
  std::vector<std::string> labels;
  for (auto& page : cell->bannerView->subviews().front()->subviews()) {
    if (auto label = std::dynamic_pointer_cast<ui::Label>(page->viewWithTag(2)); label && label->attributedText())
      labels.push_back(label->attributedText()->string());
  }
  ASSERT_NE(std::find(labels.begin(), labels.end(), "2/3"), labels.end());
  for (auto& page : cell->bannerView->subviews().front()->subviews()) {
    auto label = std::dynamic_pointer_cast<ui::Label>(page->viewWithTag(2));
    if (!label || !label->attributedText() || label->attributedText()->string() != "2/3") continue;
    EXPECT_EQ(label->attributedText()->attributesAt(0).font->pointSize, 17);
    EXPECT_EQ(label->attributedText()->attributesAt(1).font->pointSize, 13);
  }
}

TEST_F(HomeCells, GridHeightsAndPlacesFollowTheItemCount) {
  struct Case {
    int32_t count;
    double height;
  };
  for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{4, 100}, Case{5, 200}, Case{8, 200}, Case{9, 300}})
    EXPECT_EQ(OVFunctionCell::rowHeightWithItemsCount(c.count), c.height) << c.count;

  auto cell = inWindow<OVFunctionCell>(200);
  EXPECT_EQ(cell->contentView()->subviews().size(), 4u) << "placeholder blocks until the first items";
  std::vector<std::shared_ptr<OVApplicationOptionsModel>> items;
  for (int i = 0; i < 5; ++i) {
    auto item = std::make_shared<OVApplicationOptionsModel>();
    item->menuName = "item " + std::to_string(i);
    items.push_back(item);
  }
  cell->setDatas(items);
  ASSERT_EQ(cell->itemViews().size(), 5u);
  EXPECT_EQ(cell->contentView()->subviews().size(), 5u) << "the placeholders are gone";
  EXPECT_EQ(cell->itemViews()[3]->frame(), (ui::Rect{{3 * 375 / 4.0, 0}, {375 / 4.0, 100}}));
  EXPECT_EQ(cell->itemViews()[4]->frame(), (ui::Rect{{0, 100}, {375 / 4.0, 100}})) << "the fifth starts row two";
  EXPECT_EQ(cell->itemViews()[4]->titleL->text(), "item 4");
}

// The shortcut names of the longest languages break only between words on the narrowest and
// the widest phone, and their lines fit the item.
TEST_F(HomeCells, ShortcutNamesBreakOnlyBetweenWords) {
  const std::vector<std::vector<std::string>> languages = {
      {"Einzahlen", "Gutscheine", "Community", "Freunde einladen", "Hilfe-Center"},
      {"ฝากเงิน", "คูปอง", "ชุมชน", "เชิญเพื่อน", "ศูนย์ช่วยเหลือ"},
      {"入金", "クーポン", "コミュニティ", "友達を招待", "ヘルプセンター"}};
  for (const double width : {320.0, 430.0}) {
    ui::Screen::Metrics metrics;
    metrics.portraitSize = {width, 2 * width};
    ui::Screen::setMainScreen(metrics);
    for (const auto& names : languages) {
      auto cell = inWindow<OVFunctionCell>(200);
      cell->setFrame(ui::Rect{{0, 100}, {width, 200}});
      std::vector<std::shared_ptr<OVApplicationOptionsModel>> items;
      for (const auto& name : names) {
        items.push_back(std::make_shared<OVApplicationOptionsModel>());
        items.back()->menuName = name;
      }
      cell->setDatas(items);
      window->layoutIfNeeded();
      for (const auto& item : cell->itemViews()) {
        const auto& title = *item->titleL;
        EXPECT_LE(ov_widestWord(title.text(), title.font()), title.bounds().width()) << title.text() << ", " << width;
      }
      EXPECT_EQ(testsupport::cutLabels(*cell), std::vector<std::string>{}) << width;
      cell->removeFromSuperview();
    }
  }
  ui::Screen::setMainScreen({});
}

TEST_F(HomeCells, TickerItemTextsAndColours) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    const char* name;
    std::shared_ptr<OVHomeProfitPost> post;
    const char* amount;
    const char* tag;
    ui::Color tagColour;
  };
  const Case cases[] = {
      {"buy with profit", post("ann", "BUY", "12.5"), "+$12.50", "Buy", theme.increasePriceColor},
      {"sell, negative", post("bob", "SELL", "-3.5"), "-$3.50", "Sell", theme.decreasePriceColor},
      {"lower-case buy is a sell", post("cy", "buy", "1"), "+$1.00", "Sell", theme.decreasePriceColor},
      {"empty profit", post("di", "BUY", ""), "--", "Buy", theme.increasePriceColor},
  };
  for (const auto& c : cases) {
    auto item = ui::ReusableView::create<OVHomeTranscationCollectionCell>(ui::Rect{{0, 0}, {345, 68}});
    item->setModel(c.post);
    EXPECT_EQ(item->amountL->text(), c.amount) << c.name;
    EXPECT_EQ(item->amountL->textColor(), theme.increasePriceTextColor)
        << c.name << ": the amount stays in the rise colour's text tone";
    EXPECT_EQ(item->typeImageLabel->text(), c.tag) << c.name;
    EXPECT_EQ(item->typeImageLabel->textColor(), OVApplicationThemeManager::textToneOn(c.tagColour, c.tagColour.withAlpha(0.2)))
        << c.name << ": the side's text tone on its own tint";
    EXPECT_EQ(item->typeImageLabel->backgroundColor(), c.tagColour.withAlpha(0.2)) << c.name;
    EXPECT_EQ(item->phoneLabel->text(), c.post->nickname) << c.name;
    EXPECT_EQ(item->contentLabel->attributedText()->string(), "XAUUSD 0.50 lots") << c.name << ": the tag names the side";
    item->setModel(nullptr);
    EXPECT_EQ(item->amountL->text(), c.amount) << c.name << ": no post changes nothing";
  }
}

// A ticker item's side tag keeps its font and its line shows whole on the narrowest and the
// widest phone in long and non-Latin languages; nothing runs into the profit.
TEST_F(HomeCells, TickerItemsShowWholeFromTheNarrowestToTheWidestScreen) {
  struct Language {
    const char *name, *buy, *sell, *lots;
  } languages[] = {{"de", "Kaufen", "Verkaufen", "Lots"}, {"th", "ซื้อ", "ขาย", "ล็อต"}, {"ja", "買い", "売り", "ロット"}};
  for (const auto& l : languages)
    for (const double screen : {320.0, 430.0})
      for (const char* side : {"BUY", "SELL"}) {
        OVSetLocalizedStringsStandIn({{"Deal_Buy", l.buy}, {"Deal_Sell", l.sell}, {"Transcation_Message_Lots", l.lots}});
        auto item = ui::ReusableView::create<OVHomeTranscationCollectionCell>(ui::Rect{{0, 0}, {screen - 30, 68}});
        auto p = post("trader2", side, "16.8");
        p->volume = "0.70";
        item->setModel(p);
        item->layoutIfNeeded();
        const std::string where = std::string(l.name) + ", " + side + ", " + std::to_string(int(screen));
        EXPECT_TRUE(testsupport::showsWholeText(*item->typeImageLabel)) << where;
        EXPECT_EQ(item->typeImageLabel->actualScaleFactor(), 1) << where;
        EXPECT_TRUE(testsupport::showsWholeText(*item->contentLabel)) << item->contentLabel->text() << ", " << where;
        EXPECT_EQ(testsupport::cutLabels(*item), std::vector<std::string>{}) << where;
        EXPECT_LE(item->contentLabel->frame().maxX(), item->rightContentView->frame().minX()) << where;
      }
}

TEST_F(HomeCells, OnePostStandsStillAndTwoAlternateUpwardsEveryFiveSeconds) {
  auto cell = inWindow<OVHomeTranscationCell>(OVHomeTranscationCell::rowHeight());
  EXPECT_EQ(cell->backgroundContentView->frame().height(), 68);
  cell->setProfits({post("ann", "BUY", "1")});
  turn();
  auto* shown = shownPage<OVHomeTranscationCollectionCell>(*cell->cycle);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->phoneLabel->text(), "ann");
  EXPECT_EQ(cell->cycle->currentPage(), 0);

  cell->setProfits({post("ann", "BUY", "1"), post("bob", "BUY", "2")});
  const std::vector<std::string> expected = {"bob", "ann", "bob"};
  for (const auto& name : expected) {
    turn();
    shown = shownPage<OVHomeTranscationCollectionCell>(*cell->cycle);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->phoneLabel->text(), name);
  }
  EXPECT_EQ(cell->cycle->direction(), ui::BannerCarouselView::Direction::Vertical);
  EXPECT_FALSE(cell->cycle->isDraggable());

  cell->setProfits({});
  EXPECT_EQ(cell->cycle->numberOfPages(), 2) << "an empty list leaves the carousel as it was";
}

TEST_F(HomeCells, TheLiveStripShowsTheFirstRoomAndAlwaysReportsIndexZero) {
  auto cell = inWindow<OVHomeTranscationWithLivingCell>(OVHomeTranscationWithLivingCell::rowHeight());
  EXPECT_EQ(cell->backgroundContentView->frame().height(), 134);
  std::vector<std::shared_ptr<OVLiveStreamingListModel>> rooms;
  for (const char* title : {"gold now", "morning"}) {
    auto room = std::make_shared<OVLiveStreamingListModel>();
    room->title = title;
    rooms.push_back(room);
  }
  cell->setDatasource(rooms);
  EXPECT_EQ(cell->titleLabel->text(), "gold now");
  std::vector<int64_t> taps;
  cell->livingBlock = [&](int64_t index) { taps.push_back(index); };
  testsupport::TouchDriver finger{window, clock()};
  const ui::Rect strip = cell->livingContainer->convertRectTo(cell->livingContainer->bounds(), nullptr);
  EXPECT_EQ(strip.origin.y - 100, 79);
  finger.tap({strip.maxX() - 60, strip.midY()});
  EXPECT_EQ(taps, (std::vector<int64_t>{0}));
}

TEST_F(HomeCells, TheNoticeTickerRollsOnlyWithTwoTitles) {
  auto cell = inWindow<OVNoticeCell>(OVNoticeCell::rowHeight());
  EXPECT_EQ(cell->noticeView->frame(), (ui::Rect{{35, 11.5}, {325, 16}}));
  auto one = std::make_shared<OVHomeNotice>();
  one->title = "first";
  cell->setNotices({one});
  turn();
  EXPECT_EQ(cell->noticeView->currentPage(), 0);
  auto two = std::make_shared<OVHomeNotice>();
  two->title = "second";
  cell->setNotices({one, two});
  turn();
  EXPECT_EQ(cell->noticeView->currentPage(), 1);
  turn();
  EXPECT_EQ(cell->noticeView->currentPage(), 0) << "back to the first after the second";
}

}  // namespace
