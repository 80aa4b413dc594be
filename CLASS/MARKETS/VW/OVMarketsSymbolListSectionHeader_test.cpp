#include "MARKETS/VW/OVMarketsSymbolListSectionHeader.h"

#include "MARKETS/VW/OVMarketsSymbolListSectionShareHeader.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/QuoteRowTesting.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

namespace {

using namespace quoterowtest;

class ColumnHeaderTest : public RowTest {
 protected:
  template <class H = OVMarketsSymbolListSectionHeader>
  static std::shared_ptr<H> header() {
    auto h = ui::ReusableView::create<H>(H::viewID());
    h->setFrame({0, 0, quoterow::shorterSide(), H::viewHeight()});
    h->layoutIfNeeded();
    return h;
  }
};

struct Span {
  double left, right;
};

Span span(const ui::Label& l) { return {l.frame().minX(), l.frame().maxX()}; }

TEST_F(ColumnHeaderTest, ColumnsScaleWithTheScreenWithoutACap) {
  struct Case {
    double side;
    Span change, bid, ask;
  };
  const double k320 = 320.0 / 375, k414 = 414.0 / 375;
  const Case cases[] = {
      {375, {105, 175}, {195, 270}, {285, 360}},
      {320, {105 * k320, 175 * k320}, {195 * k320, 270 * k320}, {285 * k320, 360 * k320}},
      {414, {105 * k414, 175 * k414}, {195 * k414, 270 * k414}, {285 * k414, 360 * k414}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    ui::ScopedMainScreen screen(ui::Screen::Metrics{{c.side, 812}});
    change([](auto& s) { s.showDesc = true; });
    auto h = header();
    for (const auto& [label, want] : {std::pair{h->changeLabel, c.change}, {h->bidLabel, c.bid}, {h->askLabel, c.ask}}) {
      EXPECT_NEAR(span(*label).left, want.left, 1e-6);
      EXPECT_NEAR(span(*label).right, want.right, 1e-6);
      EXPECT_NEAR(label->frame().minY(), 36 - 10 - 16, 1e-6);
    }
    EXPECT_NEAR(h->nameLabel->frame().minX(), 15 * c.side / 375, 1e-6);
    EXPECT_EQ(h->container->frame(), (ui::Rect{0, 12, c.side, 36}));
  }
}

TEST_F(ColumnHeaderTest, TitlesFollowTheListStyle) {
  struct Step {
    uint64_t style;
    bool showDesc;
    std::string name, bid, ask;
    bool bidShown, askShown, changeShown;
    ui::TextAlignment bidAlign;
  };
  const std::string product = OVLocalizedString("Market_Product"), riseFall = OVLocalizedString("Deal_Setting_RiseFall");
  const std::string bidTitle = OVLocalizedString("Market_Bid"), askTitle = OVLocalizedString("Market_Ask");
  const std::string price = OVLocalizedString("Deal_Price");
  using TA = ui::TextAlignment;
  // One header through a sequence of saves: each row is what it shows after that save.
  const Step steps[] = {
      {0, false, product, bidTitle, askTitle, true, true, false, TA::Center},
      {0, true, product, bidTitle, askTitle, true, true, true, TA::Center},
      {1, true, product, price, riseFall, true, true, false, TA::Right},
      {2, true, product, price, riseFall, true, true, false, TA::Right},  // the grid keeps the titles
      {3, false, product + "/" + riseFall, price, riseFall, false, false, false, TA::Right},
      {0, true, product, bidTitle, askTitle, true, true, true, TA::Center},
  };
  auto h = header();
  for (const auto& st : steps) {
    SCOPED_TRACE(testing::Message() << "style " << st.style << " desc " << st.showDesc);
    change([&](auto& s) {
      s.listStyle = st.style;
      s.showDesc = st.showDesc;
    });
    EXPECT_EQ(h->nameLabel->text(), st.name);
    EXPECT_EQ(h->bidLabel->text(), st.bid);
    EXPECT_EQ(h->askLabel->text(), st.ask);
    EXPECT_EQ(!h->bidLabel->isHidden(), st.bidShown);
    EXPECT_EQ(!h->askLabel->isHidden(), st.askShown);
    EXPECT_EQ(!h->changeLabel->isHidden(), st.changeShown);
    EXPECT_EQ(h->bidLabel->textAlignment(), st.bidAlign);
    EXPECT_EQ(h->askLabel->textAlignment(), TA::Center);
    EXPECT_TRUE(h->spreadLabel->isHidden()) << "the spread title never shows";
  }
}

TEST_F(ColumnHeaderTest, AListOpenedInTheTrendStyleShowsOneJoinedTitleFromTheStart) {
  change([](auto& s) { s.listStyle = 3; });
  auto h = header();
  EXPECT_EQ(h->nameLabel->text(), OVLocalizedString("Market_Product") + "/" + OVLocalizedString("Deal_Setting_RiseFall"));
  EXPECT_TRUE(h->bidLabel->isHidden());
  EXPECT_TRUE(h->askLabel->isHidden());
}

// The sort chips and colour sets of the shares header; its industry sheet talks to the back end
// and is tested against it.
TEST_F(ColumnHeaderTest, ShareChipsCycleAndReportTheirCodes) {
  struct Tap {
    const char* chip;
    const char* reported;
    bool chg, volume, amount;
  };
  const Tap taps[] = {
      {"Chg%", "RISE_FALL_DESC", true, false, false}, {"Chg%", "RISE_FALL_ASC", true, false, false},
      {"Chg%", "", false, false, false},              {"Chg%", "RISE_FALL_DESC", true, false, false},
      {"Volume", "VOLUME", false, true, false},       {"Chg%", "RISE_FALL_DESC", true, false, false},
      {"Volume", "VOLUME", false, true, false},       {"Volume", "VOLUME", false, true, false},
      {"Amount", "AMOUNT", false, false, true},
  };
  auto h = header<OVMarketsSymbolListSectionShareHeader>();
  EXPECT_EQ(h->container->frame().size.height, 86);
  std::vector<std::string> reports;
  h->setFilterBlock([&](const std::string& code) { reports.push_back(code); });
  for (const auto& t : taps) {
    const std::string chip = t.chip;
    if (chip == "Chg%") h->p_tapChg();
    else if (chip == "Volume") h->p_tapVolume();
    else h->p_tapAmount();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), t.reported) << reports.size();
    EXPECT_EQ(h->chgButton->isSelected(), t.chg) << reports.size();
    EXPECT_EQ(h->volumeButton->isSelected(), t.volume) << reports.size();
    EXPECT_EQ(h->amountButton->isSelected(), t.amount) << reports.size();
  }
  EXPECT_EQ(reports.size(), std::size(taps));

  // The sort row and the titles: chips 16-40, separator at 51, titles 60-76 of the container.
  EXPECT_EQ(h->chgButton->frame().minY(), 16);
  EXPECT_EQ(h->chgButton->frame().maxY(), 40);
  EXPECT_EQ(h->line->frame().minY(), 51);
  EXPECT_EQ(h->nameLabel->frame().minY(), 60);
  // The filter icon 16 wide, 15 in from the right edge, in its touch target's frame.
  const auto& icon = h->filterButton->imageView();
  const ui::Rect drawn = icon->convertRectTo(icon->bounds(), h->container.get());
  EXPECT_EQ(drawn.size, (ui::Size{16, 16}));
  EXPECT_EQ(drawn.maxX(), 375 - 15);
  EXPECT_EQ(h->allButton->frame().maxX(), drawn.minX() - 6);
  EXPECT_EQ(h->line->frame().maxX(), drawn.maxX());
}

TEST_F(ColumnHeaderTest, ShareHeaderSwapsColourSetsWithTheGridStyleAndKeepsItsChoices) {
  auto h = header<OVMarketsSymbolListSectionShareHeader>();
  h->setFilterBlock([](const std::string&) {});
  h->p_tapChg();
  const auto grey = hex("F6F8FA");
  EXPECT_EQ(h->container->backgroundColor(), theme().backgroundColor);
  EXPECT_EQ(h->allButton->backgroundColor(), grey);
  change([](auto& s) { s.listStyle = 2; });
  EXPECT_TRUE(h->isGirdStyle);
  EXPECT_EQ(h->container->backgroundColor(), theme().backgroundColor_new);
  EXPECT_EQ(h->chgButton->backgroundColor(), theme().backgroundColor);
  change([](auto& s) { s.listStyle = 0; });
  EXPECT_FALSE(h->isGirdStyle);
  EXPECT_EQ(h->volumeButton->backgroundColor(), grey);
  EXPECT_EQ(h->sort, 1);
  EXPECT_TRUE(h->chgButton->isSelected());
  EXPECT_EQ(h->currentIndusty, "");
}

// The chips and the filter icon beside the industry chip are whole touch targets on the narrowest
// and widest phones, in short and long languages.
TEST_F(ColumnHeaderTest, ShareHeaderChipsAndFilterIconAreWholeTouchTargets) {
  ui::AuditOptions options;
  options.kinds = {ui::AuditKind::TouchTarget};
  for (const char* language : {"en", "de", "th"}) {
    BundleEx::setLanguage(std::string(language));
    for (const double side : {320.0, 375.0, 430.0}) {
      SCOPED_TRACE(std::string(language) + " at " + std::to_string(int(side)));
      ui::ScopedMainScreen screen(ui::Screen::Metrics{{side, 812}});
      auto h = header<OVMarketsSymbolListSectionShareHeader>();
      auto page = std::make_shared<ui::View>(ui::Rect{0, 0, side, 812});
      h->setFrame({0, 100, side, OVMarketsSymbolListSectionShareHeader::viewHeight()});
      page->addSubview(h);
      page->layoutIfNeeded();
      for (const auto& f : ui::auditScreen(*page, options)) ADD_FAILURE() << ui::auditFindingLine(f);
    }
  }
  BundleEx::setLanguage(std::nullopt);
}

}  // namespace
