// The compact landscape header and the landscape symbol picker: which taps reach the symbol
// block, the Buy and Sell columns, the preselected row, choosing, and folding away.
#include "MARKETS/VW/OVLandscapeMarketsHeaderView.h"
#include "MARKETS/VW/OVLandscapeSymbolSelectView.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/RenderPath.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVMarketsSymbolModel> pickerSymbol(const std::string& code, const std::string& desc = "") {
  auto m = std::make_shared<OVMarketsSymbolModel>();
  m->symbolCode = code, m->desc = desc, m->bid = "1.0850", m->ask = "1.0852";
  return m;
}

std::shared_ptr<OVMarketsCategorySymbolModel> pickerCategory(const std::string& name, std::vector<std::string> codes) {
  auto c = std::make_shared<OVMarketsCategorySymbolModel>();
  c->categoryName = name;
  for (const auto& code : codes) c->symbolList.push_back(pickerSymbol(code, code + " desc"));
  return c;
}

class LandscapePicker : public testsupport::ControllerTest {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}});
    OVApplicationThemeManager::applyDefaultTheme();
    ui::Application::sharedApplication().setInterfaceOrientation(ui::InterfaceOrientation::LandscapeRight);
    window->layoutIfNeeded();
    host = std::make_shared<ui::View>(ui::Rect{0, 0, 812, 375});
    host->setBackgroundColor(ui::Color::whiteColor());
    window->addSubview(host);
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
  ui::ViewPtr host;
};

TEST_F(LandscapePicker, TheHeaderShowsBuyAndSellAndOnlyItsSymbolAreaTakesTaps) {
  auto header = OVLandscapeMarketsHeaderView::initWithFrame({0, 0, 812, 44});
  host->addSubview(header);
  header->setSymbolModel(pickerSymbol("EURUSD", "Euro vs US Dollar"));
  int taps = 0;
  header->setOnSymbolTapBlock([&] { ++taps; });
  header->layoutIfNeeded();
  EXPECT_EQ(header->upView->valueLabel()->text(), "1.0852") << "Buy is the ask";
  EXPECT_EQ(header->downView->valueLabel()->text(), "1.0850") << "Sell is the bid";
  EXPECT_EQ(header->upView->frame(), (ui::Rect{120, 4.5, 321, 35}));
  EXPECT_EQ(header->downView->frame().minX(), 441);
  testsupport::TouchDriver touch(window, clock());
  struct Case {
    ui::Point at;
    int taps;
  };
  for (const Case& c : {Case{{30, 22}, 1}, Case{{119, 22}, 2}, Case{{200, 22}, 2}, Case{{600, 22}, 2}}) {
    touch.tap(c.at);
    advance(0.5);
    EXPECT_EQ(taps, c.taps) << c.at.x;
  }
  // Placed by no screen: drawn here to be looked at.
  EXPECT_TRUE(ui::renderViewToPng(*host, renderPath("landscape-compact-header.png").string(), 2));
}

TEST_F(LandscapePicker, ThePickerPreselectsTheLaterListingUnfoldsAndFoldsAwayOnATouchBeside) {
  const std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> catalogue = {
      pickerCategory("Forex", {"EURUSD", "GBPUSD"}), pickerCategory("Metals", {"XAUUSD"}),
      pickerCategory("Popular", {"XAUUSD", "EURUSD"})};
  struct Case {
    const char* code;
    std::optional<ui::IndexPath> selected;
  };
  for (const Case& c : {Case{"EURUSD", ui::IndexPath{2, 1}}, Case{"NONE", std::nullopt}}) {
    SCOPED_TRACE(c.code);
    auto picker = OVLandscapeSymbolSelectView::initWithSymbolCode(c.code, catalogue);
    EXPECT_EQ(picker->tableView()->indexPathForSelectedRow(), c.selected);
    if (!c.selected) {
      EXPECT_EQ(picker->tableView()->contentOffset().y, 0);
    }
  }
  std::shared_ptr<OVMarketsSymbolModel> chosen;
  auto picker = OVLandscapeSymbolSelectView::initWithSymbolCode("XAUUSD", catalogue);
  picker->onSelectBlock = [&](const std::shared_ptr<OVMarketsSymbolModel>& m) { chosen = m; };
  picker->showOnView(host);
  advance(0.3);
  picker->layoutIfNeeded();
  EXPECT_EQ(picker->tableView()->ui::View::frame(), (ui::Rect{24, 44, 180, 375 - 44})) << "unfolded to the bottom";
  EXPECT_EQ(picker->tableView()->numberOfSections(), 3);
  EXPECT_FALSE(picker->tableView()->clipsToBounds()) << "its shadow shows";
  EXPECT_TRUE(ui::renderViewToPng(*host, renderPath("landscape-symbol-picker.png").string(), 2));
  picker->didSelectRowAtIndexPath(*picker->tableView(), {0, 1});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->symbolCode, "GBPUSD");
  advance(0.3);
  EXPECT_EQ(picker->superview(), nullptr) << "folded away after a choice";

  auto again = OVLandscapeSymbolSelectView::showSymbolSelectViewWithCode("EURUSD", host, nullptr);
  advance(0.3);
  testsupport::TouchDriver touch(window, clock());
  touch.tap({300, 200});
  EXPECT_EQ(again->superview(), host) << "folding takes its 0.25 seconds";
  advance(0.3);
  EXPECT_EQ(again->superview(), nullptr);
}

}  // namespace
