#include "RestFixture.h"
#include "support/ListedPopups.h"
#include "support/TradeAccounts.h"

#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "SETTING/VC/OVApplicationRegionUpdateController.h"
#include "SETTING/VC/OVLanguageSettingController.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Application/Window.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalized.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using resttest::RestTest;
using testsupport::account;
using ui::TableViewCellAccessoryType;

// A settings list pushed over a first screen in a key window.
class SettingScreen : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    ui::Application::sharedApplication().resetForTesting();
    window = std::make_shared<ui::Window>();
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    KitJournal::clear();
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
  }
  void TearDown() override {
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    // Popups still listed hold their screens; let them go before the window does.
    testsupport::clearListedPopups();
    navigation.reset();
    window.reset();
    ui::Application::sharedApplication().resetForTesting();
    BundleEx::setLanguage(std::nullopt);
    RestTest::TearDown();
  }

  void push(const std::shared_ptr<OVApplicationBaseTableViewController>& screen) {
    navigation->pushViewController(screen, false);
    foundation::RunLoop::main().runPending();
    screen->tableView()->layoutIfNeeded();
  }
  static void tapRow(OVApplicationBaseTableViewController& screen, int64_t row) {
    screen.didSelectRowAtIndexPath(*screen.tableView(), ui::IndexPath::forRow(row, 0));
  }
  // Row texts and which rows carry the check mark, as the visible cells show them.
  static std::vector<std::string> checkedRows(OVApplicationBaseTableViewController& screen) {
    std::vector<std::string> checked;
    for (const auto& cell : screen.tableView()->visibleCells())
      if (cell->accessoryType() == TableViewCellAccessoryType::Checkmark) checked.push_back(cell->textLabel()->text());
    return checked;
  }
  static std::optional<std::string> hudText(const ui::ViewController& screen) {
    auto hud = ui::ProgressHUD::forView(*const_cast<ui::ViewController&>(screen).view());
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return hud->label()->text();
  }
  static size_t journalCount(const std::string& prefix) {
    const auto& lines = KitJournal::lines();
    return size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> navigation;
};

// Language ---------------------------------------------------------------------------------------

class LanguageScreen : public SettingScreen {
 protected:
  void SetUp() override {
    SettingScreen::SetUp();
    OVLocalized::sharedInstance().setLanguage("en");
    screen = std::make_shared<OVLanguageSettingController>();
    push(screen);
  }
  static std::string stored() {
    return foundation::UserDefaults::standardUserDefaults().stringForKey("appLanguage").value_or("");
  }
  // The application rebuild waits a second before it swaps the root.
  static void rebuildLands() { foundation::RunLoop::main().runFor(1.3); }

  std::shared_ptr<OVLanguageSettingController> screen;
};

TEST_F(LanguageScreen, ListsTheThirteenLanguagesAndMovesTheCheckWithTheSaveRule) {
  EXPECT_EQ(screen->numberOfRowsInSection(*screen->tableView(), 0), 13);
  EXPECT_EQ(screen->heightForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 0)), 44);
  EXPECT_EQ(checkedRows(*screen), std::vector<std::string>{"English"});
  EXPECT_TRUE(screen->saveItem()->isEnabled()) << "Save starts enabled";
  tapRow(*screen, 4);
  EXPECT_EQ(screen->selectLanguage, "ja");
  EXPECT_EQ(checkedRows(*screen), std::vector<std::string>{"日本語"});
  EXPECT_TRUE(screen->saveItem()->isEnabled());
  tapRow(*screen, 0);
  EXPECT_FALSE(screen->saveItem()->isEnabled()) << "back on the current language";
}

TEST_F(LanguageScreen, LoggedOutSaveAppliesAtOnceAndRebuildsTheApplication) {
  tapRow(*screen, 6);
  screen->saveItem()->trigger();
  EXPECT_EQ(stored(), "de");
  EXPECT_EQ(journalCount("attribution.event switchLanguage"), 1u);
  EXPECT_TRUE(control().requests("/user/info/update").empty()) << "nothing to tell the back end";
  rebuildLands();
  EXPECT_NE(window->rootViewController(), navigation) << "the application was rebuilt";
}

TEST_F(LanguageScreen, SignedInTheBackEndLearnsTheLocaleFirst) {
  logIn();
  tapRow(*screen, 3);
  screen->saveItem()->trigger();
  EXPECT_EQ(stored(), "en") << "waits for the answer";
  ASSERT_TRUE(waitFor([] { return !control().requests("/user/info/update").empty(); }));
  ASSERT_TRUE(waitFor([] { return stored() == "vi"; }));
  const auto request = lastRequest("/user/info/update");
  EXPECT_EQ(request.at("params"), (boost::json::object{{"locale", "vi"}}));
  EXPECT_EQ(journalCount("attribution.event switchLanguage"), 1u);
}

TEST_F(LanguageScreen, SaveWithoutAnotherPickStillRunsTheWholeChange) {
  logIn();
  screen->saveItem()->trigger();
  ASSERT_TRUE(waitFor([] { return journalCount("attribution.event switchLanguage") == 1; }));
  EXPECT_EQ(lastRequest("/user/info/update").at("params").at("locale"), "en");
  rebuildLands();
  EXPECT_NE(window->rootViewController(), navigation);
}

TEST_F(LanguageScreen, ARefusedLocaleShowsTheMessageAndChangesNothing) {
  logIn();
  control().fault({{"path", "/user/info/update"}, {"code", 513}});
  tapRow(*screen, 4);
  screen->saveItem()->trigger();
  ASSERT_TRUE(waitFor([&] { return hudText(*screen).has_value(); }));
  EXPECT_EQ(hudText(*screen), "fault on demand");
  EXPECT_EQ(stored(), "en");
  EXPECT_EQ(OVLocalized::sharedInstance().currentLanguage(), "en");
  EXPECT_EQ(journalCount("attribution.event switchLanguage"), 0u);
  EXPECT_EQ(checkedRows(*screen), std::vector<std::string>{"日本語"}) << "the pick stays";
  rebuildLands();
  EXPECT_EQ(window->rootViewController(), navigation);
}

// Regions ----------------------------------------------------------------------------------------

class RegionScreen : public SettingScreen {
 protected:
  void SetUp() override {
    SettingScreen::SetUp();
    current = OVApplicationRunInfo::sharedManager().regionModel()->code;
    screen = std::make_shared<OVApplicationRegionUpdateController>();
    screen->onUpdateSuccessBlock = [this] {
      ++successes;
      stackAtSuccess = navigation->viewControllers().size();
    };
    push(screen);
    ASSERT_TRUE(waitFor([this] { return screen->dataSourceArray.size() == 3; }));
    screen->tableView()->layoutIfNeeded();
  }
  // The row of a region other than the current one.
  int64_t otherRow() const {
    for (size_t i = 0; i < screen->dataSourceArray.size(); ++i)
      if (std::static_pointer_cast<OVApplicationRegionModel>(screen->dataSourceArray[i])->code != current)
        return int64_t(i);
    return -1;
  }
  int64_t currentRow() const {
    for (size_t i = 0; i < screen->dataSourceArray.size(); ++i)
      if (std::static_pointer_cast<OVApplicationRegionModel>(screen->dataSourceArray[i])->code == current)
        return int64_t(i);
    return -1;
  }
  std::string codeAt(int64_t row) const {
    return std::static_pointer_cast<OVApplicationRegionModel>(screen->dataSourceArray[size_t(row)])->code;
  }
  bool onScreen() const { return navigation->topViewController() == screen; }

  std::string current;
  std::shared_ptr<OVApplicationRegionUpdateController> screen;
  int successes = 0;
  size_t stackAtSuccess = 0;
};

TEST_F(RegionScreen, ListsTheAvailableRegionsWithTheCurrentOneChecked) {
  ASSERT_GE(currentRow(), 0);
  const auto rows = checkedRows(*screen);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], std::static_pointer_cast<OVApplicationRegionModel>(screen->dataSourceArray[size_t(currentRow())])->desc);
  tapRow(*screen, otherRow());
  EXPECT_TRUE(screen->saveItem()->isEnabled());
  tapRow(*screen, currentRow());
  EXPECT_FALSE(screen->saveItem()->isEnabled()) << "back on the current region";
}

TEST_F(RegionScreen, ALiveAccountOrNoneGetsTheAlertAndNothingIsSent) {
  const std::vector<std::optional<OVTradeAccountModel>> accounts = {account("A1", "LIVE"), std::nullopt};
  for (const auto& a : accounts) {
    SCOPED_TRACE(a ? "live" : "none");
    testsupport::clearListedPopups();
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(a);
    tapRow(*screen, otherRow());
    screen->saveItem()->trigger();
    ASSERT_EQ(testsupport::listedPopups<OVPopup>().size(), 1u);
    const auto& popup = *testsupport::listedPopups<OVPopup>()[0];
    EXPECT_EQ(popup.title(), std::nullopt);
    EXPECT_EQ(popup.content(), "Setting_RegionUpdate_ConnectService");
    ASSERT_EQ(popup.actions().size(), 1u);
    EXPECT_EQ(popup.actions()[0]->type(), 1u);
  }
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_TRUE(control().requests("/user/region/update").empty());
  EXPECT_TRUE(onScreen());
}

TEST_F(RegionScreen, ADemoAccountWithTheCurrentRegionSendsNothing) {
  OVTradeAccountManager::shardManager().setCurrentAccountStandIn(account("A1", "DEMO"));
  screen->saveItem()->trigger();
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_TRUE(control().requests("/user/region/update").empty());
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
  EXPECT_TRUE(onScreen());
}

TEST_F(RegionScreen, ADemoAccountChangesTheRegionThenTheCallerIsToldBeforeThePop) {
  logIn();
  OVTradeAccountManager::shardManager().setCurrentAccountStandIn(account("A1", "DEMO"));
  const int64_t row = otherRow();
  tapRow(*screen, row);
  screen->saveItem()->trigger();
  ASSERT_TRUE(waitFor([this] { return successes == 1; }));
  EXPECT_EQ(lastRequest("/user/region/update").at("params"), (boost::json::object{{"region", codeAt(row)}}));
  EXPECT_EQ(OVApplicationRunInfo::sharedManager().regionModel()->code, codeAt(row));
  EXPECT_EQ(stackAtSuccess, 2u) << "the closure runs before the pop";
  foundation::RunLoop::main().runFor(0.6);
  EXPECT_FALSE(onScreen());
}

TEST_F(RegionScreen, ARefusedChangeShowsTheMessageAndKeepsTheScreen) {
  logIn();
  OVTradeAccountManager::shardManager().setCurrentAccountStandIn(account("A1", "DEMO"));
  control().fault({{"path", "/user/region/update"}, {"code", 513}});
  tapRow(*screen, otherRow());
  screen->saveItem()->trigger();
  ASSERT_TRUE(waitFor([this] { return hudText(*screen).has_value(); }));
  EXPECT_EQ(hudText(*screen), "fault on demand");
  EXPECT_EQ(OVApplicationRunInfo::sharedManager().regionModel()->code, current);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(onScreen());
}

}  // namespace
