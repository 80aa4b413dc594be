// The quote rows, list headers and settings preview against the simulated back end: the shares
// header's industry sheet, and rows of every style bound to models from "/market/symbol/page"
// that follow the live quote feed, restyle at once on a settings save, and render to PNG
// ($VUVUZ_RENDER_DIR) with a rising, a falling and a closed symbol.
#include "RestFixture.h"

#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/OVMarketsSettingExampleView.h"
#include "MARKETS/VW/OVMarketsSymbolListCell.h"
#include "MARKETS/VW/OVMarketsSymbolListSectionShareHeader.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleChangeCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleLineCell.h"
#include "NETWORK/OVModelClass.h"
#include "Network/ManualReachability.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace {

using Models = std::vector<std::shared_ptr<OVMarketsSymbolModel>>;

class QuoteRowsTest : public resttest::RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});  // the shipped English texts, as the pictures show them
    saved_ = OVMaketsSettingManager::shared();
    OVMaketsSettingManager::shared() = OVMaketsSettingManager::defaultSettings();
  }
  void TearDown() override {
    OVMaketsSettingManager::shared() = saved_;
    RestTest::TearDown();
  }
  static void save(const std::function<void(OVMaketsSettingManager&)>& edit) {
    edit(OVMaketsSettingManager::shared());
    OVMaketsSettingManager::shared().save();
  }
  static std::shared_ptr<OVMarketsSymbolListSectionShareHeader> shareHeader() {
    auto h = ui::ReusableView::create<OVMarketsSymbolListSectionShareHeader>(
        OVMarketsSymbolListSectionShareHeader::viewID());
    h->setFrame({0, 0, 375, OVMarketsSymbolListSectionShareHeader::viewHeight()});
    h->layoutIfNeeded();
    return h;
  }
  static size_t industryRequests() { return control().requests("/market/symbol/industry").size(); }

  OVMaketsSettingManager saved_ = OVMaketsSettingManager::defaultSettings();
};

TEST_F(QuoteRowsTest, IndustrySheetListsTheServersIndustriesAfterAllAndReportsTheChoice) {
  auto h = shareHeader();
  ASSERT_TRUE(waitFor([&] { return h->industryDatas.has_value(); }));
  std::vector<std::string> reports;
  h->setIndustryBlock([&](const std::string& code) { reports.push_back(code); });

  h->p_filter();
  auto sheets = testsupport::listedPopups<OVBottomSheetPopup>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->title, OVLocalizedString("Symbol_All_Industry"));
  std::vector<std::string> titles;
  for (const auto& row : sheets[0]->actions) titles.push_back(row->title);
  EXPECT_EQ(titles, (std::vector<std::string>{OVLocalizedString("Home_Genius_Filter_All"), "Technology", "Automobiles"}));
  auto checked = [](const OVBottomSheetPopup& sheet, size_t i) {
    return std::dynamic_pointer_cast<OVApplicationBottomSheetSelectModel>(sheet.actions[i])->selected;
  };
  EXPECT_TRUE(checked(*sheets[0], 0));
  EXPECT_FALSE(checked(*sheets[0], 1));

  sheets[0]->actions[1]->selectBlock();
  EXPECT_EQ(reports, (std::vector<std::string>{"TECHNOLOGY"}));
  EXPECT_EQ(h->allButton->text(), "Technology");
  EXPECT_EQ(h->allButton->textColor(), OVApplicationThemeManager::sharedManager().mainTextColor);
  EXPECT_TRUE(h->filterButton->isSelected());

  testsupport::clearListedPopups();
  h->p_filter();
  sheets = testsupport::listedPopups<OVBottomSheetPopup>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_TRUE(checked(*sheets[0], 1));
  sheets[0]->actions[0]->selectBlock();
  EXPECT_EQ(reports.back(), "");
  EXPECT_EQ(h->allButton->text(), OVLocalizedString("Home_Genius_Filter_All"));
  EXPECT_EQ(h->allButton->textColor(), OVApplicationThemeManager::sharedManager().subTitleColor_new);
  EXPECT_FALSE(h->filterButton->isSelected());
}

TEST_F(QuoteRowsTest, AFailedIndustryFetchStillOpensAnEmptySheetAndTheNextTapFetchesAgain) {
  control().fault({{"path", "/market/symbol/industry"}, {"code", 500}});
  auto h = shareHeader();
  ASSERT_TRUE(waitFor([&] { return industryRequests() == 1; }));
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_FALSE(h->industryDatas);

  h->p_filter();
  ASSERT_TRUE(waitFor([&] { return !testsupport::listedPopups<OVBottomSheetPopup>().empty(); }));
  EXPECT_EQ(industryRequests(), 2u);
  EXPECT_TRUE(testsupport::listedPopups<OVBottomSheetPopup>()[0]->actions.empty());

  testsupport::clearListedPopups();
  control().clearFaults();
  h->p_filter();
  ASSERT_TRUE(waitFor([&] { return !testsupport::listedPopups<OVBottomSheetPopup>().empty(); }));
  EXPECT_EQ(industryRequests(), 3u);
  EXPECT_EQ(testsupport::listedPopups<OVBottomSheetPopup>()[0]->actions.size(), 3u);
}

// Rows of the four styles over their own copies of the same symbols, fed by the live quote feed.
struct LiveLists : OVMarketsWebSocketDelegate {
  Models classicModels, changeModels, trendModels, gridModels;
  std::vector<std::shared_ptr<OVMarketsSymbolListCell>> classic;
  std::vector<std::shared_ptr<OVMarketsSymbolListStyleChangeCell>> change;
  std::vector<std::shared_ptr<OVMarketsSymbolListStyleLineCell>> trend;
  std::vector<std::shared_ptr<OVMarketsSymbolListStyleGridCell>> grid;
  std::map<std::string, int> ticks;

  template <class Cell>
  static std::shared_ptr<Cell> make() {
    auto cell = ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
    cell->setFrame({0, 0, 375, Cell::rowHeight()});
    cell->layoutIfNeeded();
    return cell;
  }
  static Models copies(const Models& from) {
    Models out;
    for (const auto& m : from) out.push_back(std::make_shared<OVMarketsSymbolModel>(*m));
    return out;
  }
  Models group(size_t r) const {
    return Models(gridModels.begin() + long(3 * r), gridModels.begin() + long(std::min(gridModels.size(), 3 * r + 3)));
  }

  void bind(const Models& loaded) {
    classicModels = copies(loaded), changeModels = copies(loaded), trendModels = copies(loaded);
    gridModels = copies(loaded);
    for (size_t i = 0; i < loaded.size(); ++i) {
      classic.push_back(make<OVMarketsSymbolListCell>());
      classic.back()->setSymbolModel(classicModels[i]);
      change.push_back(make<OVMarketsSymbolListStyleChangeCell>());
      change.back()->setSymbolModel(changeModels[i]);
      trend.push_back(make<OVMarketsSymbolListStyleLineCell>());
      trend.back()->setSymbolModel(trendModels[i]);
    }
    for (size_t r = 0; 3 * r < gridModels.size(); ++r) {
      grid.push_back(make<OVMarketsSymbolListStyleGridCell>());
      grid.back()->setSymbolArray(group(r));
    }
  }

  static size_t indexOf(const Models& list, const std::shared_ptr<OVMarketsSymbolModel>& m) {
    return size_t(std::find(list.begin(), list.end(), m) - list.begin());
  }

  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override {
    if (auto m = OVMarketsUtil::syncLatestQuotation(&quote, classicModels)) classic[indexOf(classicModels, m)]->setSymbolModel(m);
    if (auto m = OVMarketsUtil::syncLatestQuotation(&quote, changeModels)) change[indexOf(changeModels, m)]->setSymbolModel(m);
    if (auto m = OVMarketsUtil::syncLatestQuotation(&quote, trendModels)) trend[indexOf(trendModels, m)]->setSymbolModel(m);
    if (auto m = OVMarketsUtil::syncLatestQuotation(&quote, gridModels)) {
      const size_t r = indexOf(gridModels, m) / 3;
      grid[r]->setSymbolArray(group(r));
      ++ticks[m->symbolCode];
    }
  }
};

Models loadPage(const std::string& category) {
  Models out;
  bool done = false;
  OVMarketsNetwork::getSymbolListWithCategoryCode(category, std::nullopt, std::nullopt, std::nullopt, 1, 20,
                                                  OVModelClass::of<OVMarketsSymbolModel>(), [&](const OVResponse& r) {
                                                    EXPECT_EQ(r.responseCode, 200) << category;
                                                    out = r.models<OVMarketsSymbolModel>();
                                                    done = true;
                                                  });
  EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return done; }, 10)) << category;
  return out;
}

// A strip of views one above the other, as a list shows them, drawn to "<name>.png".
void renderStrip(const std::string& name, const std::vector<ui::ViewPtr>& views) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  double height = 0;
  for (const auto& v : views) height += v->frame().size.height;
  auto strip = std::make_shared<ui::View>(ui::Rect{0, 0, 375, height});
  strip->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  double y = 0;
  for (const auto& v : views) {
    v->setFrame({0, y, 375, v->frame().size.height});
    strip->addSubview(v);
    y += v->frame().size.height;
  }
  strip->layoutIfNeeded();
  if (dir) EXPECT_TRUE(ui::renderViewToPng(*strip, std::string(dir) + "/" + name + ".png", 2)) << name;
  else EXPECT_TRUE(ui::renderView(*strip, 2)) << name;
}

class LiveQuoteRowsTest : public QuoteRowsTest {
 protected:
  std::vector<std::string> simArguments() const override { return {"--tick-ms", "100"}; }

  void SetUp() override {
    QuoteRowsTest::SetUp();
    previousMaker_ = net::Reachability::setMaker([] { return std::make_shared<net::ManualReachability>(true); });
    ::setenv("VUVUZ_SOCKET_URL", sim_->wsBase().c_str(), 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
  }
  void TearDown() override {
    socket_.reset();
    ::unsetenv("VUVUZ_SOCKET_URL");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    net::Reachability::setMaker(previousMaker_);
    QuoteRowsTest::TearDown();
  }

  net::Reachability::Maker previousMaker_;
  std::unique_ptr<OVMarketsSocket> socket_;
};

TEST_F(LiveQuoteRowsTest, RowsOfEveryStyleFollowTheirOwnSymbolsAndRestyleAtOnce) {
  Models loaded;
  for (const char* category : {"FOREX", "METALS", "INDICES"})
    for (auto& m : loadPage(category)) loaded.push_back(std::move(m));
  ASSERT_EQ(loaded.size(), 9u);
  for (const auto& m : loaded) EXPECT_FALSE(m->u_selectKlineCache.empty()) << m->symbolCode << " has its intraday line";

  auto lists = std::make_shared<LiveLists>();
  lists->bind(loaded);
  socket_ = std::make_unique<OVMarketsSocket>();
  socket_->addDelegate(lists);
  socket_->connect();
  const double seconds = std::getenv("VUVUZ_QUOTE_ROWS_SECONDS") ? std::atof(std::getenv("VUVUZ_QUOTE_ROWS_SECONDS")) : 30;
  foundation::RunLoop::main().runFor(seconds);

  EXPECT_GT(lists->ticks["EURUSD"], 10) << "the feed reached the rows";
  EXPECT_EQ(lists->ticks.count("JP225"), 0u) << "a closed market does not tick";
  for (size_t i = 0; i < loaded.size(); ++i) {
    const auto& m = lists->classicModels[i];
    SCOPED_TRACE(m->symbolCode);
    EXPECT_EQ(lists->classic[i]->nameLabel->text(), m->symbolCode);
    EXPECT_EQ(lists->classic[i]->bidLabel->attributedText() ? lists->classic[i]->bidLabel->attributedText()->string()
                                                              : std::string(),
              m->bid);
    EXPECT_EQ(lists->change[i]->bidLabel->text(), lists->changeModels[i]->bid);
    EXPECT_EQ(lists->trend[i]->titleLabel->text(), m->symbolCode);
    EXPECT_EQ(lists->trend[i]->bidLabel->attributedText()->string(),
              OVLocalizedString("Market_Bid") + "\n" + lists->trendModels[i]->bid.text());
    const auto tile = std::array{lists->grid[i / 3]->view0, lists->grid[i / 3]->view1, lists->grid[i / 3]->view2}[i % 3];
    EXPECT_EQ(tile->titleLabel->text(), m->symbolCode);
    EXPECT_EQ(tile->offsetLabel->text(), lists->gridModels[i]->bid);
    EXPECT_EQ(!lists->classic[i]->aImageView->isHidden(), m->symbolCode == "JP225");
  }

  // One save restyles every classic row at once, prices included.
  save([](auto& s) {
    s.showColor = false;
    s.showDesc = true;
    s.showUpdateTime = false;
  });
  for (size_t i = 0; i < loaded.size(); ++i) {
    const auto& row = *lists->classic[i];
    const auto& m = *lists->classicModels[i];
    SCOPED_TRACE(m.symbolCode);
    EXPECT_EQ(row.bidLabel->backgroundColor(), ui::Color::clear());
    EXPECT_EQ(row.bidLabel->attributedText()->attributesAt(0).foregroundColor,
              OVMarketsUtil::quotationTextColorWithRise(m.bidRiseType))
        << "without its box the price is text: the rise or fall text tone";
    EXPECT_EQ(row.descLabel->text(), m.desc);
    EXPECT_TRUE(row.lineView->isHidden());
    EXPECT_EQ(row.riseFallL->isHidden(), !m.tradeOpen);
  }
  save([](auto& s) { s = OVMaketsSettingManager::defaultSettings(); });

  // The pictures: a rising, a falling and the closed symbol in each style, under its header.
  const auto pick = [&](const Models& models, int rise) -> std::shared_ptr<OVMarketsSymbolModel> {
    for (const auto& m : models)
      if (m->tradeOpen && m->bidRiseType == rise && OVMarketsUtil::compare(m->bid.text(), m->yc) == (rise == 1 ? 1 : -1))
        return m;
    for (const auto& m : models)
      if (m->tradeOpen && m->bidRiseType == rise) return m;
    return models.front();
  };
  const Models shown{pick(lists->classicModels, 1), pick(lists->classicModels, 2),
                     lists->classicModels[size_t(std::find_if(loaded.begin(), loaded.end(), [](const auto& m) {
                                                  return m->symbolCode == "JP225";
                                                }) - loaded.begin())]};
  const auto header = [](uint64_t style) {
    save([style](auto& s) { s.listStyle = style; });
    auto h = ui::ReusableView::create<OVMarketsSymbolListSectionHeader>(OVMarketsSymbolListSectionHeader::viewID());
    h->setFrame({0, 0, 375, OVMarketsSymbolListSectionHeader::viewHeight()});
    return h;
  };
  {
    std::vector<ui::ViewPtr> views{header(0)};
    for (const auto& m : shown) {
      auto row = LiveLists::make<OVMarketsSymbolListCell>();
      row->setSymbolModel(m);
      views.push_back(row);
    }
    renderStrip("quote-rows-classic", views);
  }
  {
    std::vector<ui::ViewPtr> views{header(1)};
    for (const auto& m : shown) {
      auto row = LiveLists::make<OVMarketsSymbolListStyleChangeCell>();
      row->setSymbolModel(m);
      views.push_back(row);
    }
    renderStrip("quote-rows-change", views);
  }
  {
    auto row = LiveLists::make<OVMarketsSymbolListStyleGridCell>();
    OVMaketsSettingManager::shared().shining = false;  // a calm picture
    row->setSymbolArray(shown);
    auto h = ui::ReusableView::create<OVMarketsSymbolListSectionShareHeader>(
        OVMarketsSymbolListSectionShareHeader::viewID());
    save([](auto& s) { s.listStyle = 2; });
    h->setFrame({0, 0, 375, OVMarketsSymbolListSectionShareHeader::viewHeight()});
    renderStrip("quote-rows-grid", {h, row});
  }
  {
    std::vector<ui::ViewPtr> views{header(3)};
    for (const auto& m : shown) {
      auto row = LiveLists::make<OVMarketsSymbolListStyleLineCell>();
      row->setSymbolModel(m);
      views.push_back(row);
    }
    renderStrip("quote-rows-trend", views);
  }
  save([](auto& s) { s = OVMaketsSettingManager::defaultSettings(); });
  {
    auto share = ui::ReusableView::create<OVMarketsSymbolListSectionShareHeader>(
        OVMarketsSymbolListSectionShareHeader::viewID());
    share->setFrame({0, 0, 375, OVMarketsSymbolListSectionShareHeader::viewHeight()});
    ASSERT_TRUE(waitFor([&] { return share->industryDatas.has_value(); }));
    share->setFilterBlock([](const std::string&) {});
    share->p_tapChg();
    renderStrip("quote-headers", {header(0), share});
  }
  {
    auto preview = OVMarketsSettingExampleView::init();
    auto other = OVMarketsSettingExampleView::init();
    renderStrip("settings-preview", {preview});
    save([](auto& s) {
      s.showColor = false;
      s.showDesc = true;
      s.showUpdateTime = false;
    });
    renderStrip("settings-preview-description", {other});
  }
}

}  // namespace
