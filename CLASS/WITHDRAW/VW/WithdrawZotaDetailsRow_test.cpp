// The Zota payee details row and the account-type sheet: the rows each region gets and how they
// stack, what saved details fill (and a missing record clears), the holder's read-only name, and
// the sheet's current mark, its pick and its closing.
#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeSheetView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillBankCardInfoTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaTextFieldView.h"

#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaAccountTypeModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "support/PopupTesting.h"
#include "support/RenderPath.h"
#include "support/StaticRows.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

using Row = std::shared_ptr<OVApplicationWithdrawZotaTextFieldView>;
using Cell = OVApplicationWithdrawZotaFillBankCardInfoTableViewCell;

class WithdrawZotaDetailsRow : public testsupport::PopupTest {
 protected:
  WithdrawZotaDetailsRow() {
    OVSetLocalizedStringsStandIn({});
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = "10001";
    user->name = "Hanako Sato";
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  ~WithdrawZotaDetailsRow() override {
    OVCustomerManager::sharedManager().updateUserInfo(nullptr);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
  }
  static void setRegion(const char* code) {
    foundation::UserDefaults::standardUserDefaults().setString(std::string(R"({"code":")") + code + R"(","desc":"","phoneCode":"1"})",
                                                               "KCurrentRegion");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
  }
  static std::shared_ptr<Cell> makeRow() { return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID()); }
  // The row in a self-sizing table on the window, laid out.
  void show(const std::shared_ptr<Cell>& cell) {
    rows->cells = {cell};
    table = testsupport::StaticRows::table(rows, root->view()->bounds());
    root->view()->addSubview(table);
    table->reloadData();
    window->layoutIfNeeded();
  }
  static std::shared_ptr<OVApplicationWithdrawZotaInfoModel> saved() {
    auto m = std::make_shared<OVApplicationWithdrawZotaInfoModel>();
    m->name = "Someone Else";
    m->nameInKatakana = "サトウ ハナコ";
    m->bankName = "Mizuho Bank";
    m->bankBranch = "Ginza";
    m->bankAccountType = "1";
    m->bankAccountTypeDesc = "Ordinary";
    m->bankAccountNumber = "1234567";
    m->bankRoutingNumber = "HDFC0001234";
    return m;
  }

  testsupport::TemporaryDataRoot data;
  std::shared_ptr<testsupport::StaticRows> rows = std::make_shared<testsupport::StaticRows>();
  std::shared_ptr<ui::TableView> table;
};

TEST_F(WithdrawZotaDetailsRow, EachRegionGetsItsRowsStackedInOrder) {
  struct Case {
    const char* region;
    std::vector<std::string> titles;  // "" is the tip under the holder's name
  };
  const Case cases[] = {
      {"JP",
       {"Open_Data_RealName", "", "Withdrawal_Zota_Katakana", "Withdrawal_Bank_Account_Type_Title",
        "WithDraw_Auth_Basic_BankName", "WithDraw_Auth_Basic_BranchName", "WithDraw_Bank_Card_Number"}},
      {"IN",
       {"Open_Data_RealName", "", "WithDraw_Auth_Basic_BankName", "WithDraw_Bank_Card_Number",
        "WithDraw_Auth_Basic_IFSCCode"}},
      {"GB", {"Open_Data_RealName", "", "WithDraw_Auth_Basic_BankName", "WithDraw_Bank_Card_Number"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    setRegion(c.region);
    auto cell = makeRow();
    show(cell);
    const auto& stacked = cell->stackedViews();
    ASSERT_EQ(stacked.size(), c.titles.size());
    for (size_t i = 0; i < stacked.size(); ++i) {
      auto row = std::dynamic_pointer_cast<OVApplicationWithdrawZotaTextFieldView>(stacked[i]);
      EXPECT_EQ(row ? row->title() : std::string(), c.titles[i].empty() ? "" : OVLocalizedString(c.titles[i])) << i;
      EXPECT_EQ(row == nullptr, c.titles[i].empty()) << i;
    }
    EXPECT_EQ(cell->jpKanakataView != nullptr, std::string(c.region) == "JP");
    EXPECT_EQ(cell->jpBankAccountTypeView != nullptr, std::string(c.region) == "JP");
    EXPECT_EQ(cell->jpBranchView != nullptr, std::string(c.region) == "JP");
    EXPECT_EQ(cell->inIFSCCodeView != nullptr, std::string(c.region) == "IN");

    // 8 above the holder, the tip under it inset 15 on both sides, 4 below the tip, then row on
    // row (64 high, the short side less 30 wide), and 8 under the last.
    EXPECT_EQ(stacked[0]->frame().origin.y, 8);
    EXPECT_EQ(stacked[1]->frame().origin.y, stacked[0]->frame().maxY());
    EXPECT_EQ(stacked[1]->frame().origin.x, 15);
    EXPECT_EQ(stacked[1]->frame().size.width, stacked[0]->frame().size.width - 30);
    EXPECT_EQ(stacked[2]->frame().origin.y, stacked[1]->frame().maxY() + 4);
    for (size_t i = 3; i < stacked.size(); ++i) EXPECT_EQ(stacked[i]->frame().origin.y, stacked[i - 1]->frame().maxY()) << i;
    for (size_t i : {size_t(0), stacked.size() - 1}) {
      EXPECT_EQ(stacked[i]->frame().size, (ui::Size{OVBasePopup::shorterScreenSide() - 30, 64})) << i;
    }
    EXPECT_DOUBLE_EQ(cell->contentView()->bounds().height(), stacked.back()->frame().maxY() + 8);
    table->removeFromSuperview();
  }
}

TEST_F(WithdrawZotaDetailsRow, SavedDetailsFillTheRegionsRowsWithoutChangeCallbacks) {
  struct Case {
    const char* region;
    std::vector<std::pair<std::string, std::string>> shown;  // row -> text
  };
  const Case cases[] = {
      {"GB", {{"bank", "Mizuho Bank"}, {"number", "1234567"}}},
      {"JP",
       {{"bank", "Mizuho Bank"}, {"number", "1234567"}, {"kana", "サトウ ハナコ"}, {"type", "Ordinary"}, {"branch", "Ginza"}}},
      {"IN", {{"bank", "Mizuho Bank"}, {"number", "1234567"}, {"ifsc", "HDFC0001234"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    setRegion(c.region);
    auto cell = makeRow();
    std::map<std::string, Row> named = {{"bank", cell->bankView},       {"number", cell->bankAccountNumberView},
                                        {"kana", cell->jpKanakataView}, {"type", cell->jpBankAccountTypeView},
                                        {"branch", cell->jpBranchView}, {"ifsc", cell->inIFSCCodeView}};
    int changes = 0;
    for (auto& [name, row] : named)
      if (row) row->valueChangeBlock = [&] { ++changes; };
    cell->setInfoModel(saved());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(cell->nameView->fieldText(), "Hanako Sato") << "always the signed-in user's name";
    size_t filled = 0;
    for (const auto& [name, text] : c.shown) {
      ASSERT_TRUE(named[name]) << name;
      EXPECT_EQ(named[name]->fieldText(), text) << name;
      ++filled;
    }
    for (const auto& [name, row] : named)
      if (row) filled -= 1;
    EXPECT_EQ(filled, 0u) << "no other row exists";
    show(cell);
    EXPECT_TRUE(ui::renderViewToPng(*window, renderPath(std::string("withdraw-zota-details-") + c.region + ".png").string(), 2));
    table->removeFromSuperview();

    cell->setInfoModel(nullptr);
    EXPECT_FALSE(cell->infoModel());
    for (const auto& [name, row] : named)
      if (row) { EXPECT_EQ(row->fieldText(), "") << name << " is emptied"; }
    EXPECT_EQ(cell->nameView->fieldText(), "Hanako Sato");
  }
}

TEST_F(WithdrawZotaDetailsRow, TheHoldersNameIsTheUsersAndCannotBeTyped) {
  setRegion("GB");
  auto cell = makeRow();
  EXPECT_FALSE(cell->nameView->field->isEnabled());
  EXPECT_TRUE(cell->nameView->arrowImageView->isHidden());
  EXPECT_EQ(cell->descriptionLabel->text(), OVLocalizedString("Withdrawal_Add_Bank_Card_Name_Tip"));
  OVCustomerManager::sharedManager().updateUserInfo(nullptr);
  EXPECT_EQ(makeRow()->nameView->fieldText(), "") << "nobody signed in";
}

class WithdrawAccountTypeSheet : public testsupport::PopupTest {
 protected:
  using Type = OVApplicationWithdrawZotaAccountTypeSheetView::Type;
  static std::vector<Type> types() {
    std::vector<Type> list;
    for (const auto& [code, desc] : {std::pair{"1", "Ordinary"}, {"2", "Current"}, {"4", "Savings"}}) {
      auto t = std::make_shared<OVApplicationWithdrawZotaAccountTypeModel>();
      t->accountType = code;
      t->accountTypeDesc = desc;
      list.push_back(t);
    }
    return list;
  }
  // The rows as the sheet shows them: text and whether drawn as the current one.
  static std::vector<std::pair<std::string, bool>> shown(OVApplicationWithdrawZotaAccountTypeSheetView& sheet) {
    std::vector<std::pair<std::string, bool>> rows;
    sheet.table->layoutIfNeeded();
    for (int64_t i = 0; i < sheet.table->numberOfRowsInSection(0); ++i) {
      auto cell = std::dynamic_pointer_cast<OVApplicationWithdrawZotaAccountTypeTableViewCell>(
          sheet.table->cellForRowAtIndexPath({0, i}));
      if (cell) rows.emplace_back(cell->textLable->text(), !cell->bgView->isHidden());
    }
    return rows;
  }
};

TEST_F(WithdrawAccountTypeSheet, MarksTheCurrentTypeAndReportsAPickThenCloses) {
  auto sheet = OVApplicationWithdrawZotaAccountTypeSheetView::init();
  EXPECT_TRUE(sheet->datasource().empty());
  EXPECT_EQ(sheet->currentType(), "");
  EXPECT_EQ(sheet->frame().size, (ui::Size{OVBasePopup::shorterScreenSide(), 307.5}));
  struct Case {
    const char* current;
    std::vector<bool> marked;
  };
  for (const Case& c : {Case{"2", {false, true, false}}, Case{"", {false, false, false}}, Case{"9", {false, false, false}}}) {
    SCOPED_TRACE(c.current);
    sheet->handle(types(), c.current);
    const auto rows = shown(*sheet);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].second, c.marked[i]) << rows[i].first;
  }
  EXPECT_EQ(shown(*sheet)[0].first, "Ordinary");

  std::vector<std::string> picked;
  sheet->handle(types(), "1");
  sheet->accountTypeBlock = [&](const Type& t) { picked.push_back(t->accountType); };
  sheet->ov_showSheetPopupOn(root);
  finish();
  ASSERT_TRUE(presenter());
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("withdraw-account-type-sheet.png").string(), 2));
  sheet->didSelectRowAtIndexPath(*sheet->table, {0, 2});
  finish();
  EXPECT_EQ(picked, (std::vector<std::string>{"4"}));
  EXPECT_FALSE(presenter()) << "closed after the pick";
}

TEST_F(WithdrawAccountTypeSheet, AnEmptyListShowsTheTitleAndClosingReportsNothing) {
  auto sheet = OVApplicationWithdrawZotaAccountTypeSheetView::init();
  int picks = 0;
  sheet->accountTypeBlock = [&](const Type&) { ++picks; };
  sheet->handle({}, "1");
  sheet->ov_showSheetPopupOn(root);
  finish();
  EXPECT_EQ(sheet->table->numberOfRowsInSection(0), 0);
  EXPECT_EQ(sheet->table->rectForHeaderInSection(0).height(), 61.5);
  sheet->didSelectRowAtIndexPath(*sheet->table, {0, 0});  // no such entry: no report, still closes
  finish();
  EXPECT_FALSE(presenter());
  EXPECT_EQ(picks, 0);

  auto again = OVApplicationWithdrawZotaAccountTypeSheetView::init();
  again->accountTypeBlock = [&](const Type&) { ++picks; };
  again->handle(types(), "1");
  again->ov_showSheetPopupOn(root);
  finish();
  tapBackground();
  EXPECT_FALSE(presenter());
  EXPECT_EQ(picks, 0) << "a tap outside picks nothing";
}

}  // namespace
