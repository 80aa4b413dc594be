// The ZOTA bank picker against the simulated back end: the recently chosen banks above the full
// list, the word-by-word search with its colouring and empty state, and a failed load.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableViewCell.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaBankModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthSelectBankViewController.h"

#include <gtest/gtest.h>

namespace {

using resttest::ScreenFlowTest;

// Bank picker ------------------------------------------------------------------------------------

class BankPickerFlow : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    logIn();
  }
  std::shared_ptr<OVApplicationWithdrawAuthSelectBankViewController> pushPicker() {
    auto picker = std::make_shared<OVApplicationWithdrawAuthSelectBankViewController>();
    picker->setSelectBankBlock([this](const OVApplicationWithdrawAuthSelectBankViewController::Bank& bank) {
      chosen.push_back(bank->id);
    });
    push(picker);
    EXPECT_TRUE(waitFor([&] { return !picker->dataSourceArray.empty(); }));
    picker->view()->layoutIfNeeded();
    return picker;
  }
  static std::vector<std::string> ids(const OVApplicationWithdrawAuthSelectBankViewController::Banks& banks) {
    std::vector<std::string> out;
    for (const auto& b : banks) out.push_back(b->id);
    return out;
  }
  static void search(OVApplicationWithdrawAuthSelectBankViewController& picker, const std::string& text) {
    replaceText(*picker.searchField(), text);
  }
  std::vector<std::string> chosen;
};

TEST_F(BankPickerFlow, StoredBanksStillListedComeFirstAndANewChoiceIsStoredFirst) {
  OVApplicationConfigSetting::updateLocalSelectBank("101,102,999,103");
  auto picker = pushPicker();
  EXPECT_EQ(ids(picker->cacheSelectArray), (std::vector<std::string>{"101", "102", "103"})) << "999 is no longer listed";
  EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->tableView()), 2);
  shot("bank-picker-common");

  picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(1, 0));  // a common bank
  EXPECT_EQ(chosen, std::vector<std::string>{"102"});
  EXPECT_EQ(OVApplicationConfigSetting::localSelectCacheBank(), "101,102,999,103") << "choosing a common bank stores nothing";
  ASSERT_TRUE(topIs(first)) << "the picker pops itself";

  auto again = pushPicker();
  again->didSelectRowAtIndexPath(*again->tableView(), ui::IndexPath::forRow(5, 1));  // Rakuten Bank, not common
  EXPECT_EQ(OVApplicationConfigSetting::localSelectCacheBank(), "106,101,102,103");
  auto third = pushPicker();
  EXPECT_EQ(ids(third->cacheSelectArray), (std::vector<std::string>{"106", "101", "102"}));
}

TEST_F(BankPickerFlow, SearchMatchesWordByWordAndShowsTheEmptyStateWithoutAButton) {
  OVApplicationConfigSetting::updateLocalSelectBank("");
  auto picker = pushPicker();
  EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->tableView()), 1) << "no common section";
  picker->searchField()->beginEditing();
  EXPECT_TRUE(picker->isSearchActive());
  EXPECT_EQ(picker->numberOfRowsInSection(*picker->tableView(), 0), 0) << "an empty list until text is typed";
  EXPECT_EQ(ov_existingPageLoadView(*picker->tableView()), nullptr);

  struct Case {
    const char* text;
    std::vector<std::string> matches;
  };
  for (const Case& c : {Case{"BANK mizuho", {"101"}}, Case{"bank sumi", {"103", "107"}},
                        Case{"  ", {"101", "102", "103", "104", "105", "106", "107", "108"}}, Case{"zzz", {}}}) {
    search(*picker, c.text);
    EXPECT_EQ(ids(picker->resultArray), c.matches) << c.text;
    auto overlay = ov_existingPageLoadView(*picker->tableView());
    EXPECT_EQ(overlay != nullptr, c.matches.empty()) << c.text << ": the empty state";
  }
  search(*picker, "bank mizuho");
  picker->tableView()->layoutIfNeeded();
  auto cell = picker->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
  ASSERT_NE(cell, nullptr);
  const auto name = cell->textLabel()->attributedText();
  ASSERT_TRUE(name.has_value());
  const auto& main = OVApplicationThemeManager::sharedManager().mainTextColor;
  for (size_t i = 0; i < name->string().size(); ++i)
    EXPECT_NE(name->attributesAt(i).foregroundColor, main) << "matched word by word: nothing coloured";
  search(*picker, "zuho b");
  picker->tableView()->layoutIfNeeded();
  cell = picker->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->textLabel()->attributedText()->attributesAt(2).foregroundColor, main) << "the whole text coloured";
  shot("bank-picker-search");

  search(*picker, "");
  EXPECT_EQ(ov_existingPageLoadView(*picker->tableView()), nullptr) << "clearing removes the empty state";
  picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(0, 0));
  EXPECT_TRUE(chosen.empty()) << "an empty search lists nothing to choose";
}

TEST_F(BankPickerFlow, AFailedLoadShowsTheMessageAndAnEmptyList) {
  control().fault({{"path", "/pay/bank/list"}, {"code", 500}, {"msg", "bank list down"}});
  auto picker = std::make_shared<OVApplicationWithdrawAuthSelectBankViewController>();
  push(picker);
  ASSERT_TRUE(waitFor([&] { return messageHudText(*picker->view()).has_value(); }));
  EXPECT_EQ(messageHudText(*picker->view()), "bank list down");
  EXPECT_TRUE(picker->dataSourceArray.empty());
  EXPECT_EQ(ov_existingPageLoadView(*picker->tableView()), nullptr);
}

}  // namespace
