// The chooser's account row: its state look by account, its texts by kind, reuse, and the button.
#include "ACCOUNT/VW/OVApplicationAccountListCell.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/TradeAccounts.h"

#include <gtest/gtest.h>

namespace {

using testsupport::account;
using testsupport::reviewing;

class AccountListCell : public ::testing::Test {
 protected:
  std::shared_ptr<OVApplicationAccountListCell> cell =
      ui::ReusableView::create<OVApplicationAccountListCell>(ui::TableViewCellStyle::Default, "OVApplicationAccountListCell");
  const OVApplicationThemeManager& theme = OVApplicationThemeManager::sharedManager();

  // Lays the row out at the height its constraints give on a 375-point wide list.
  void layOut() {
    const auto height = ui::fittingHeight(*cell->contentView(), 375);
    ASSERT_TRUE(height.has_value());
    cell->setFrame({{0, 0}, {375, *height}});
    cell->layoutIfNeeded();
  }
  double buttonShare() const { return cell->checkButton()->frame().size.width / cell->bgView->frame().size.width; }
};

TEST_F(AccountListCell, TheButtonTellsTheAccountsState) {
  struct Case {
    const char* name;
    std::optional<OVTradeAccountModel> model;
    const char* title;
    ui::Color background, titleColor;
    double share;
  };
  const ui::Color none = ui::Color::clear();
  const Case cases[] = {
      {"no account", std::nullopt, "AccountList_FreeOpen", theme.mainColor, theme.themeTextColor, 0.4},
      {"an id, under review", reviewing(account("L1", "LIVE")), "Open_Account_UnderReviewTip", none,
       theme.themeTextColor, 0.8},
      {"no id, under review", reviewing(account("", "LIVE")), "Open_Account_UnderReviewTip", none,
       theme.themeTextColor, 0.8},
      {"no id, not under review", account("", "LIVE"), "AccountList_FreeOpen", theme.mainColor, theme.themeTextColor,
       0.4},
      {"an id, not under review", account("L1", "LIVE"), "AccountList_Opened", none, theme.mainTextColor, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cell->updateAccoutModel(c.model ? &*c.model : nullptr, false);
    layOut();
    const auto& button = *cell->checkButton();
    EXPECT_EQ(cell->accountModel().has_value(), c.model.has_value());
    EXPECT_EQ(button.currentTitle(), OVLocalizedString(c.title));
    EXPECT_EQ(button.backgroundColor(), c.background);
    EXPECT_EQ(button.titleColorForState(ui::ControlStateNormal), c.titleColor);
    EXPECT_NEAR(buttonShare(), c.share, 1e-9);
  }
}

TEST_F(AccountListCell, AReusedRowKeepsNothingOfItsEarlierAccount) {
  const auto opened = account("L1", "LIVE");
  cell->updateAccoutModel(&opened, false);
  layOut();
  ASSERT_NEAR(buttonShare(), 0.8, 1e-9);
  cell->updateAccoutModel(nullptr, true);
  layOut();
  EXPECT_NEAR(buttonShare(), 0.4, 1e-9);
  EXPECT_EQ(cell->checkButton()->backgroundColor(), theme.mainColor);
  EXPECT_FALSE(cell->accountModel());
  EXPECT_EQ(cell->checkButton()->constraints().size(), 5u) << "one width rule, not one per update";
}

TEST_F(AccountListCell, TextsFollowTheKindAndTheCardHoldsThemAll) {
  for (bool demo : {true, false}) {
    SCOPED_TRACE(demo ? "demo" : "live");
    cell->updateAccoutModel(nullptr, demo);
    layOut();
    EXPECT_EQ(cell->nameLabel()->text(), OVLocalizedString(demo ? "AccountList_OpenDemoTitle" : "AccountList_OpenLiveTitle"));
    EXPECT_EQ(cell->contentLabel()->text(),
              OVLocalizedString(demo ? "AccountList_OpenDemoContent" : "AccountList_OpenLiveContent"));
    const ui::Rect card = cell->bgView->frame();
    EXPECT_EQ(card.origin, (ui::Point{13, 5}));
    EXPECT_DOUBLE_EQ(card.size.width, 375 - 26);
    const ui::Rect button = cell->checkButton()->frame();
    EXPECT_DOUBLE_EQ(button.size.height, 30);
    EXPECT_DOUBLE_EQ(button.origin.y + button.size.height, card.size.height - 10);
    EXPECT_DOUBLE_EQ(cell->nameLabel()->frame().origin.y, 15);
    EXPECT_GT(cell->contentLabel()->frame().origin.y, cell->nameLabel()->frame().origin.y);
  }
}

TEST_F(AccountListCell, TheButtonRunsTheBlockInEveryState) {
  cell->checkButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);  // no block: nothing
  int runs = 0;
  cell->setOnActionBlock([&] { ++runs; });
  const auto opened = account("L1", "LIVE");
  const auto underReview = reviewing(account("L1", "LIVE"));
  for (const OVTradeAccountModel* model : {static_cast<const OVTradeAccountModel*>(nullptr), &underReview, &opened}) {
    cell->updateAccoutModel(model, false);
    cell->checkButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  }
  EXPECT_EQ(runs, 3);
}

}  // namespace
