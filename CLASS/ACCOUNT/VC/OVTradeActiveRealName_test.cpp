// The identity check's pieces that need no back end: the status record's numeric state, the age
// rule in whole dates, and the confirmation screen's rows and its one button.
#include "ACCOUNT/VC/OVTradeActiveRealNameFillViewController.h"
#include "ACCOUNT/VC/OVTradeActiveRealNameInfoViewController.h"

#include "CATEGORY/OVDateFormatter.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Form = OVTradeActiveRealNameFillViewController;

foundation::Date day(const char* text) {
  // Noon, so that the device zone cannot move the day.
  return OVDateFormatter("yyyy-MM-dd HH:mm").dateFromString(std::string(text) + " 12:00").value();
}

TEST(IdentityStatus, OnlyTheThreeExactTextsHaveAState) {
  auto& manager = OVTradeAccountManager::shardManager();
  struct Case {
    std::optional<std::string> status;  // none: no record at all
    int64_t state;
  } cases[] = {{"APPROVED", 3}, {"PENDING_REVIEW", 1}, {"REJECTED", 2}, {"approved", 0},
               {"X", 0},        {"", 0},               {std::nullopt, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status.value_or("(no record)"));
    manager.kycInfo.reset();
    if (c.status) {
      manager.kycInfo = OVApplicationKycInfoModel{};
      manager.kycInfo->status = *c.status;
    }
    EXPECT_EQ(manager.openInfoStatus(), c.state);
  }
  manager.kycInfo.reset();
}

TEST(IdentityAgeRule, TheLatestBirthdayIsTodayLessTheLimitInWholeDates) {
  struct Case {
    const char* today;
    int32_t limit;
    const char* latest;
  } cases[] = {
      {"2026-01-15", 18, "2008-01-15"},  // not 2008-12-31
      {"2026-01-15", 21, "2005-01-15"},
      {"2028-02-29", 18, "2010-02-28"},  // no 29 February that year
      {"2026-12-31", 0, "2026-12-31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.today);
    EXPECT_EQ(Form::latestBirthday(day(c.today), c.limit), c.latest);
  }
}

TEST(IdentityAgeRule, ABirthdayIsKeptOnlyOnceTheLimitIsReached) {
  struct Case {
    const char* birthday;
    int32_t limit;
    const char* today;
    bool kept;
  } cases[] = {
      {"2008-01-15", 18, "2026-01-15", true},   // eighteen today
      {"2008-01-16", 18, "2026-01-15", false},  // eighteen tomorrow
      {"2008-12-31", 18, "2026-01-15", false},  // the year alone would pass
      {"2005-06-01", 18, "2026-01-15", true},
      {"2005-06-01", 21, "2026-01-15", false},  // old enough for 18, too young for 21
      {"2004-02-29", 22, "2026-02-28", false},  // comes of age on 1 March in a common year
      {"2004-02-29", 22, "2026-03-01", true},
      {"1910-01-01", 21, "2026-01-15", true},
      {"not a date", 18, "2026-01-15", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.birthday) + " / " + std::to_string(c.limit) + " on " + c.today);
    EXPECT_EQ(Form::isOldEnough(c.birthday, c.limit, day(c.today)), c.kept);
  }
}

class IdentityConfirmation : public testsupport::ControllerTest {
 protected:
  IdentityConfirmation() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVSetLocalizedStringsStandIn({{"_", "_"}});  // every key answers itself
    root = std::make_shared<ui::ViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(root);
    show(navigation);
  }
  ~IdentityConfirmation() override {
    OVTradeAccountManager::shardManager().openInfo.reset();
    OVSetLocalizedStringsStandIn({});
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  std::shared_ptr<OVTradeActiveRealNameInfoViewController> open(const std::string& name, const std::string& number) {
    auto screen = std::make_shared<OVTradeActiveRealNameInfoViewController>();
    screen->name = name;
    screen->cardNumber = number;
    navigation->pushViewController(screen, false);
    settle();
    screen->view()->layoutIfNeeded();
    return screen;
  }
  static std::vector<std::pair<std::string, std::string>> rows(OVTradeActiveRealNameInfoViewController& screen) {
    std::vector<std::pair<std::string, std::string>> shown;
    auto table = screen.tableView();
    for (int64_t r = 0; r < table->numberOfRowsInSection(0); ++r) {
      auto cell = screen.cellForRowAtIndexPath(*table, {0, r});
      shown.emplace_back(cell->textLabel()->text(), cell->detailTextLabel()->text());
    }
    return shown;
  }
  ui::ViewControllerPtr root;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(IdentityConfirmation, ShowsTheTypedValuesBesideWhatTheManagerHolds) {
  auto& manager = OVTradeAccountManager::shardManager();
  manager.openInfo = OVTradeOpenAccountInfoModel{};
  manager.openInfo->mobile = "81-139";
  manager.openInfo->name = "Profile Name";  // the form's name wins
  auto screen = open("Kai Mori", "X-1");
  using Rows = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(rows(*screen), (Rows{{"Open_Data_RealName", "Kai Mori"},
                                 {"Open_Data_Certificate", "X-1"},
                                 {"Open_Data_Mobile", "81-139"},
                                 {"Open_Data_Email", ""}}));
  manager.openInfo.reset();
  EXPECT_EQ(rows(*screen)[2].second, "") << "read when the row is built";
}

TEST_F(IdentityConfirmation, OnlyTheSubmitButtonActsAndOnlyWithAClosure) {
  auto screen = open("Kai", "X-1");
  screen->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);  // no closure: nothing
  int submitted = 0;
  screen->submitBlock = [&] { ++submitted; };
  screen->didSelectRowAtIndexPath(*screen->tableView(), {0, 0});
  EXPECT_EQ(submitted, 0);
  screen->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(submitted, 1);
  EXPECT_EQ(navigation->topViewController(), screen) << "the screen does not leave by itself";
}

}  // namespace
