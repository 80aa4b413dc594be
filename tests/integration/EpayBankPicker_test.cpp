// The EPAY bank picker against the simulated back end: the recent banks above the full list and
// how a choice updates them, the word-by-word search with its marking and empty state, leaving
// without a choice, a failed list, and recent banks kept apart for each user.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableViewCell.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationBankListModel.h"
#include "WITHDRAW/VC/OVApplicationOldTopupAuthSelectBankController.h"

#include <gtest/gtest.h>

namespace {

using resttest::ScreenFlowTest;
using Picker = OVApplicationOldTopupAuthSelectBankController;
using Ids = std::vector<std::string>;

// The simulated list: 1 Banco do Brasil, 2 Itaú Unibanco, 3 Mizuho Bank, 4 Bangkok Bank,
// 5 Kasikorn Bank, 6 Vietcombank.
const Ids kAllBanks = {"1", "2", "3", "4", "5", "6"};

class EpayBankPicker : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    signIn("81-13800000001");
  }
  // Signs in and waits for the user record, which names the stored recent banks.
  static void signIn(const std::string& mobile) {
    const auto before = OVCustomerManager::sharedManager().user();
    logIn(mobile);
    ASSERT_TRUE(waitFor([&] {
      const auto user = OVCustomerManager::sharedManager().user();
      return user && (!before || user->userId != before->userId);
    }));
  }
  std::shared_ptr<Picker> pushPicker() {
    auto picker = std::make_shared<Picker>();
    picker->setSelectBankBlock([this](const Picker::Bank& bank) { chosen.push_back(bank ? bank->bankId : "none"); });
    push(picker);
    EXPECT_TRUE(waitFor([&] { return !picker->dataSourceArray.empty(); }));
    picker->view()->layoutIfNeeded();
    return picker;
  }
  static Ids ids(const Picker::Banks& banks) {
    Ids out;
    for (const auto& b : banks) out.push_back(b->bankId);
    return out;
  }
  static void search(Picker& picker, const std::string& text) { replaceText(*picker.searchField(), text); }
  static std::string headerTitle(Picker& picker, int64_t section) {
    auto header = picker.viewForHeaderInSection(*picker.tableView(), section);
    if (!header || header->subviews().empty()) return "";
    auto label = std::dynamic_pointer_cast<ui::Label>(header->subviews().front());
    return label ? label->text() : "";
  }
  Ids chosen;
};

// Recent banks -----------------------------------------------------------------------------------

TEST_F(EpayBankPicker, RecentBanksAreTheFirstThreeStoredOnesTheServerStillOffers) {
  struct Case {
    std::optional<std::string> stored;
    Ids recent;
  };
  // First use comes first: nothing is stored yet.
  for (const Case& c : {Case{std::nullopt, {}}, Case{"1,2,9,3", {"1", "2", "3"}}, Case{"4,3,2,1", {"4", "3", "2"}},
                        Case{"9,8", {}}, Case{"", {}}}) {
    const std::string label = c.stored.value_or("(nothing stored)");
    if (c.stored) OVApplicationConfigSetting::old_updateLocalSelectBank(*c.stored);
    auto picker = pushPicker();
    auto& table = *picker->tableView();
    EXPECT_EQ(ids(picker->cacheSelectArray), c.recent) << label;
    EXPECT_EQ(ids(picker->banks()), kAllBanks) << label << ": every bank, in the server's order";
    if (c.recent.empty()) {
      EXPECT_EQ(picker->numberOfSectionsInTableView(table), 1) << label;
      EXPECT_EQ(picker->numberOfRowsInSection(table, 0), 6) << label;
      EXPECT_EQ(picker->heightForHeaderInSection(table, 0), 0) << label << ": no headers";
      EXPECT_EQ(picker->viewForHeaderInSection(table, 0), nullptr) << label;
    } else {
      EXPECT_EQ(picker->numberOfSectionsInTableView(table), 2) << label;
      EXPECT_EQ(picker->numberOfRowsInSection(table, 0), int64_t(c.recent.size())) << label;
      EXPECT_EQ(picker->numberOfRowsInSection(table, 1), 6) << label;
      EXPECT_EQ(picker->heightForHeaderInSection(table, 1), 30) << label;
      EXPECT_EQ(headerTitle(*picker, 0), OVLocalizedString("WithDraw_Auth_Basic_Bank_Commoniy")) << label;
      EXPECT_EQ(headerTitle(*picker, 1), OVLocalizedString("WithDraw_Auth_Basic_Bank_Other")) << label;
    }
    EXPECT_EQ(picker->heightForRowAtIndexPath(table, ui::IndexPath::forRow(0, 0)), 44) << label;
    if (c.stored == "1,2,9,3") shot("epay-bank-picker-recent");
    navigation->popViewController(false);
    ASSERT_TRUE(topIs(first));
  }
  EXPECT_TRUE(chosen.empty()) << "leaving by back hands nothing back";
  EXPECT_EQ(OVApplicationConfigSetting::old_localSelectCacheBank(), "") << "and stores nothing";
}

TEST_F(EpayBankPicker, AChoiceIsHandedBackOnceThePickerPopsAndANewBankIsStoredFirst) {
  struct Case {
    const char* what;
    std::string stored;
    ui::IndexPath tap;
    std::string chosen, storedAfter;
    Ids recentNextTime;
  };
  const std::vector<Case> cases = {
      {"first use", "", ui::IndexPath::forRow(2, 0), "3", "3", {"3"}},
      {"a second bank goes first", "3", ui::IndexPath::forRow(4, 1), "5", "5,3", {"5", "3"}},
      {"a recent bank keeps the order", "1,2,9,3", ui::IndexPath::forRow(1, 0), "2", "1,2,9,3", {"1", "2", "3"}},
      {"a recent bank from the full list", "1,2,9,3", ui::IndexPath::forRow(0, 1), "1", "1,2,9,3", {"1", "2", "3"}},
      {"a fourth bank is stored, three shown", "4,3,2", ui::IndexPath::forRow(0, 1), "1", "1,4,3,2", {"1", "4", "3"}},
      {"a stale id drops out of the store", "1,2,9,3", ui::IndexPath::forRow(5, 1), "6", "6,1,2,3", {"6", "1", "2"}},
  };
  for (const Case& c : cases) {
    chosen.clear();
    OVApplicationConfigSetting::old_updateLocalSelectBank(c.stored);
    auto picker = pushPicker();
    picker->didSelectRowAtIndexPath(*picker->tableView(), c.tap);
    EXPECT_EQ(chosen, Ids{c.chosen}) << c.what;
    EXPECT_EQ(OVApplicationConfigSetting::old_localSelectCacheBank(), c.storedAfter) << c.what;
    ASSERT_TRUE(topIs(first)) << c.what << ": the picker pops itself";
    auto again = pushPicker();
    EXPECT_EQ(ids(again->cacheSelectArray), c.recentNextTime) << c.what;
    navigation->popViewController(false);
    ASSERT_TRUE(topIs(first));
  }
}

// Search -----------------------------------------------------------------------------------------

TEST_F(EpayBankPicker, SearchMatchesEveryWordInAnyCaseAndShowsTheEmptyStateOnlyForText) {
  OVApplicationConfigSetting::old_updateLocalSelectBank("4,1");
  auto picker = pushPicker();
  auto& table = *picker->tableView();
  picker->searchField()->beginEditing();
  EXPECT_TRUE(picker->isSearchActive());
  EXPECT_EQ(picker->numberOfSectionsInTableView(table), 1) << "one section while searching";
  EXPECT_EQ(picker->numberOfRowsInSection(table, 0), 0) << "no rows before text is typed";
  EXPECT_EQ(picker->heightForHeaderInSection(table, 0), 0);
  EXPECT_EQ(ov_existingPageLoadView(table), nullptr) << "and no empty state";

  struct Case {
    const char* text;
    Ids matches;
  };
  for (const Case& c : {Case{"BANK", {"3", "4", "5", "6"}}, Case{"  brasil BANCO ", {"1"}}, Case{"banco", {"1", "2"}},
                        Case{"bank  kasi", {"5"}}, Case{"   ", kAllBanks}, Case{"zzz", {}}, Case{"bank zzz", {}}}) {
    search(*picker, c.text);
    EXPECT_EQ(picker->searchText, c.text);
    EXPECT_EQ(ids(picker->resultArray), c.matches) << '"' << c.text << '"';
    EXPECT_EQ(picker->numberOfRowsInSection(table, 0), int64_t(c.matches.size())) << '"' << c.text << '"';
    EXPECT_EQ(ov_existingPageLoadView(table) != nullptr, c.matches.empty()) << '"' << c.text << "\": the empty state";
  }
  search(*picker, "");
  EXPECT_EQ(ov_existingPageLoadView(table), nullptr) << "clearing the text removes the empty state";
  EXPECT_EQ(picker->numberOfRowsInSection(table, 0), 0);

  picker->searchBarCancelButtonClicked();
  EXPECT_FALSE(picker->isSearchActive());
  EXPECT_EQ(picker->searchField()->text(), "");
  EXPECT_EQ(picker->numberOfSectionsInTableView(table), 2) << "cancel brings back both sections";
  EXPECT_EQ(ids(picker->cacheSelectArray), (Ids{"4", "1"}));
  EXPECT_TRUE(chosen.empty());
}

TEST_F(EpayBankPicker, OnlyTheFirstOccurrenceOfTheWholeTextIsMarked) {
  OVApplicationConfigSetting::old_updateLocalSelectBank("");
  auto picker = pushPicker();
  const auto& main = OVApplicationThemeManager::sharedManager().mainTextColor;
  struct Case {
    const char* text;
    std::string name;
    size_t from, length;  // the marked bytes; length 0: nothing marked
  };
  for (const Case& c : {Case{"kok b", "Bangkok Bank", 4, 5}, Case{"BANK", "Mizuho Bank", 7, 4},
                        Case{"bank kasikorn", "Kasikorn Bank", 0, 0}}) {
    search(*picker, c.text);
    picker->tableView()->layoutIfNeeded();
    auto cell = picker->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
    ASSERT_NE(cell, nullptr) << c.text;
    const auto name = cell->textLabel()->attributedText();
    ASSERT_TRUE(name.has_value()) << c.text;
    ASSERT_EQ(name->string(), c.name) << c.text;
    for (size_t i = 0; i < name->string().size(); ++i)
      EXPECT_EQ(name->attributesAt(i).foregroundColor == main, i >= c.from && i < c.from + c.length)
          << c.text << " at " << i;
    if (c.length == 5) shot("epay-bank-picker-search");
  }
  picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(0, 0));
  EXPECT_EQ(chosen, Ids{"5"}) << "a result row hands back that bank";
  EXPECT_EQ(OVApplicationConfigSetting::old_localSelectCacheBank(), "5");
  EXPECT_TRUE(topIs(first));
}

// Failures and users -----------------------------------------------------------------------------

TEST_F(EpayBankPicker, AFailedListShowsTheMessageAndStaysEmpty) {
  struct Case {
    boost::json::object fault;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{{"path", "/pay/withdraw/banks"}, {"code", 500}, {"msg", "bank list down"}}, "bank list down"},
      {{{"path", "/pay/withdraw/banks"}, {"drop", true}}, OVLocalizedString("Net_Error")},
  };
  for (const Case& c : cases) {
    control().clearFaults();
    control().fault(c.fault);
    auto picker = std::make_shared<Picker>();
    push(picker);
    ASSERT_TRUE(waitFor([&] { return messageHudText(*picker->view()).has_value(); })) << c.message;
    EXPECT_EQ(messageHudText(*picker->view()), c.message);
    EXPECT_TRUE(picker->dataSourceArray.empty());
    EXPECT_EQ(picker->numberOfRowsInSection(*picker->tableView(), 0), 0);
    EXPECT_EQ(ov_existingPageLoadView(*picker->view()), nullptr) << "the loading state is gone";
    navigation->popViewController(false);
    ASSERT_TRUE(topIs(first));
  }
}

TEST_F(EpayBankPicker, EachUserSeesOnlyTheBanksTheyPicked) {
  OVApplicationConfigSetting::old_updateLocalSelectBank("");
  auto picker = pushPicker();
  picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(2, 0));
  ASSERT_TRUE(topIs(first));

  signIn("81-13800000007");
  auto other = pushPicker();
  EXPECT_TRUE(other->cacheSelectArray.empty()) << "another user on the device sees no recent banks";
  other->didSelectRowAtIndexPath(*other->tableView(), ui::IndexPath::forRow(5, 0));
  ASSERT_TRUE(topIs(first));

  signIn("81-13800000001");
  auto back = pushPicker();
  EXPECT_EQ(ids(back->cacheSelectArray), Ids{"3"});
}

}  // namespace
