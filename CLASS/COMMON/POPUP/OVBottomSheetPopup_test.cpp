#include "COMMON/POPUP/OVBottomSheetPopup.h"

#include "COMMON/POPUP/OVBottomSheetCells.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Switch.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OVBottomSheetPopupTest : public testsupport::PopupTest {
 protected:
  OVBottomSheetPopup::Items plain(size_t n) {
    OVBottomSheetPopup::Items items;
    for (size_t i = 0; i < n; ++i) {
      const std::string title = "Item " + std::to_string(i);
      items.push_back(OVBottomSheetPopupModel::modelWithTitle(title, [this, title] { ran.push_back(title); }));
    }
    return items;
  }
  std::shared_ptr<OVBottomSheetPopup> showSheet(std::shared_ptr<OVBottomSheetPopup> sheet) {
    sheet->ov_showSheetPopupOn(root);
    finish();
    return sheet;
  }
  ui::TableViewCellPtr cell(const OVBottomSheetPopup& sheet, int64_t row) {
    return sheet.tableView->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0));
  }
  std::vector<std::string> ran;
};

TEST_F(OVBottomSheetPopupTest, HeightFollowsTheRowsUpToEight) {
  const double b = 34;
  struct Case {
    const char* name;
    bool gray;
    size_t items;
    double height;
    bool scrolls;
  };
  const Case cases[] = {
      {"titled, 3 plain", false, 3, 3 * 44 + 50 + b, false},
      {"grey bar, 10", true, 10, 8 * 60 + 15 + b, true},
      {"no items", false, 0, 50 + b, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sheet = c.gray ? OVBottomSheetPopup::viewWithShowTopGray(true, plain(c.items))
                        : OVBottomSheetPopup::viewWithTitle("Menu", plain(c.items));
    EXPECT_EQ(sheet->frame(), (ui::Rect{{0, 0}, {375, c.height}}));
    EXPECT_EQ(sheet->tableView->isScrollEnabled(), c.scrolls);
    EXPECT_EQ(sheet->tableView->rowHeight(), c.gray ? 60 : 44);
    EXPECT_EQ(bool(sheet->grayBar), c.gray);
    EXPECT_EQ(bool(sheet->titleLable), !c.gray);
    EXPECT_EQ(bool(sheet->closeButton), !c.gray);
    if (c.gray) {
      EXPECT_EQ(sheet->grayBar->frame(), (ui::Rect{{(375 - 46) / 2.0, 10}, {46, 4}}));
    }
  }
}

TEST_F(OVBottomSheetPopupTest, LastRowIsWhollyVisibleWhenTheTopInsetIsLarge) {
  ui::ScopedMainScreen screen({{393, 852}, 3, {59, 0, 34, 0}});
  window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto sheet = OVBottomSheetPopup::viewWithTitle("Menu", plain(8));
  const ui::Rect table = sheet->tableView->View::frame();
  EXPECT_EQ(table.minY(), 50);
  EXPECT_DOUBLE_EQ(table.height(), 8 * 44) << "the gap under the rows is the bottom inset";
  EXPECT_DOUBLE_EQ(sheet->frame().height() - table.maxY(), 34);
}

TEST_F(OVBottomSheetPopupTest, RowTapsCloseThenRunTheBlockOnce) {
  auto check = OVApplicationBottomSheetSelectModel::modelWithTitle("Forex", true, [this] { ran.push_back("Forex"); });
  auto image = OVApplicationBottomSheetImageModel::modelWithTitle("Copy", nullptr, [this] { ran.push_back("Copy"); });
  struct Case {
    const char* name;
    std::shared_ptr<OVBottomSheetPopupModel> item;
    std::string expected;
  };
  const Case cases[] = {{"plain", plain(1)[0], "Item 0"}, {"check mark", check, "Forex"}, {"image", image, "Copy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    auto sheet = showSheet(OVBottomSheetPopup::viewWithTitle("Menu", {c.item}));
    tap(*cell(*sheet, 0));
    EXPECT_FALSE(presenter());
    EXPECT_EQ(ran, std::vector<std::string>{c.expected});
  }

  ran.clear();
  auto sheet = showSheet(OVBottomSheetPopup::viewWithTitle("Menu", plain(2)));
  tap(*sheet->closeButton);
  EXPECT_FALSE(presenter());
  EXPECT_TRUE(ran.empty()) << "the close button runs no item";
}

TEST_F(OVBottomSheetPopupTest, SwitchRowStaysOpenAndReportsEachFlip) {
  std::vector<bool> flips;
  auto toggle = OVApplicationBottomSheetSwitchModel::modelWithTitle("Alerts", true, [&](bool on) { flips.push_back(on); });
  auto sheet = showSheet(OVBottomSheetPopup::viewWithTitle("Menu", {toggle}));
  auto row = std::dynamic_pointer_cast<OVItemSwitchCell>(cell(*sheet, 0));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->aSwitch->isOn());
  EXPECT_EQ(row->textLabel()->text(), "Alerts");
  sheet->didSelectRowAtIndexPath(*sheet->tableView, ui::IndexPath::forRow(0, 0));
  finish();
  EXPECT_TRUE(presenter()) << "a tap on the row does nothing";
  tap(*row->aSwitch);
  tap(*row->aSwitch);
  EXPECT_EQ(flips, (std::vector<bool>{false, true}));
  EXPECT_TRUE(presenter());
  EXPECT_TRUE(toggle->on) << "the sheet never changes its items";
}

TEST_F(OVBottomSheetPopupTest, CheckMarkRowShowsTheChoice) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto sheet = OVBottomSheetPopup::viewWithTitle(
      "Filter", {OVApplicationBottomSheetSelectModel::modelWithTitle("All", true, nullptr),
                 OVApplicationBottomSheetSelectModel::modelWithTitle("Forex", false, nullptr)});
  sheet->ov_showSheetPopupOn(root);
  finish();
  struct Case {
    int64_t row;
    bool mark;
    ui::Color title, background;
  };
  for (const Case& c : {Case{0, true, theme.mainTextColor, ui::Color::hexOr("F5FBFF", {})},
                        Case{1, false, theme.titleColor_new, theme.backgroundColor}}) {
    auto row = std::dynamic_pointer_cast<ZUDBottomSheetSelectCell>(cell(*sheet, c.row));
    ASSERT_TRUE(row);
    EXPECT_EQ(!row->selectedImageView->isHidden(), c.mark);
    EXPECT_EQ(row->titleLabel->textColor(), c.title);
    EXPECT_EQ(row->contentView()->backgroundColor(), c.background);
  }
}

TEST_F(OVBottomSheetPopupTest, OptionalChangesAndAnEmptyTitleRow) {
  auto sheet = OVBottomSheetPopup::viewWithShowTopGray(false, plain(2));
  EXPECT_EQ(sheet->titleLable->text(), "");
  EXPECT_EQ(sheet->tableView->rowHeight(), 44);
  sheet->hideTableSeperate();
  EXPECT_EQ(sheet->tableView->separatorStyle(), ui::TableViewSeparatorStyle::None);
  sheet->showSeperate();
  ASSERT_TRUE(sheet->topSeparator);
  EXPECT_EQ(sheet->topSeparator->frame().minY(), 50);
  auto icon = sheet->closeButton;
  sheet->showTextCancelButton();
  EXPECT_NE(sheet->closeButton, icon);
  EXPECT_FALSE(icon->superview());
  EXPECT_DOUBLE_EQ(sheet->closeButton->frame().midY(), sheet->titleLable->frame().midY());
  sheet->ov_showSheetPopupOn(root);
  finish();
  tap(*sheet->closeButton);
  EXPECT_FALSE(presenter());

  auto gray = OVBottomSheetPopup::viewWithShowTopGray(true, plain(1));
  gray->showTextCancelButton();
  EXPECT_FALSE(gray->closeButton) << "a grey-bar sheet has no title row to put it in";
}

}  // namespace
