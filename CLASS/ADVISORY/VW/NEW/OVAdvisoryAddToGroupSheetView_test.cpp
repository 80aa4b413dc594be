// The add-to-folder sheet: its height by folder count, the marks, which rows tick, and that only
// confirm runs the host's block, after the sheet has gone.
#include "ADVISORY/VW/NEW/OVAdvisoryAddToGroupSheetView.h"

#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/NamedPicture.h"
#include "support/PopupTesting.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

namespace {

using Folders = std::vector<std::shared_ptr<OVIMCategoryInfoModel>>;

Folders folders(int n, bool canAdd = true) {
  Folders list;
  for (int i = 0; i < n; ++i) {
    auto f = std::make_shared<OVIMCategoryInfoModel>();
    f->chatCategoryId = 6001 + i;
    f->name = "Folder " + std::to_string(i + 1);
    f->canAdd = canAdd;
    list.push_back(f);
  }
  return list;
}

class AddToFolderSheet : public testsupport::PopupTest {
 protected:
  std::shared_ptr<OVAdvisoryAddToGroupSheetCell> row(OVAdvisoryAddToGroupSheetView& sheet, int n) {
    return std::dynamic_pointer_cast<OVAdvisoryAddToGroupSheetCell>(
        sheet.tableView->cellForRowAtIndexPath(ui::IndexPath::forRow(n, 0)));
  }
  void tapRow(OVAdvisoryAddToGroupSheetView& sheet, int n) {
    sheet.didSelectRowAtIndexPath(*sheet.tableView, ui::IndexPath::forRow(n, 0));
  }
};

TEST_F(AddToFolderSheet, HeightCountsAtMostEightRows) {
  const double inset = QDLDeviceInfo::safeAreaBottomAdapter(0);
  struct Case {
    int folders;
    double rows;
    bool scrolls;
  };
  for (const Case c : {Case{3, 3, false}, Case{8, 8, false}, Case{12, 8, true}}) {
    auto sheet = OVAdvisoryAddToGroupSheetView::initWithActions(folders(c.folders));
    EXPECT_EQ(sheet->frame().size.height, 55 * c.rows + 126 + inset) << c.folders;
    EXPECT_EQ(sheet->frame().size.width, OVBasePopup::shorterScreenSide());
    EXPECT_EQ(sheet->tableView->isScrollEnabled(), c.scrolls) << c.folders;
  }
}

TEST_F(AddToFolderSheet, OnlyFoldersThatCanTakeThemTickAndTwoTapsUntick) {
  auto list = folders(3);
  list[1]->canAdd = false;
  auto sheet = OVAdvisoryAddToGroupSheetView::initWithActions(list);
  sheet->ov_showSheetPopupOn(root);
  finish();
  EXPECT_TRUE(testsupport::showsNamedPicture(row(*sheet, 0)->selectImageView->image(), "icon_chat_checkmark1_unselected"));
  EXPECT_TRUE(testsupport::showsNamedPicture(row(*sheet, 1)->selectImageView->image(), "icon_chat_checkmark1_gray"));
  tapRow(*sheet, 0);
  tapRow(*sheet, 1);
  tapRow(*sheet, 2);
  tapRow(*sheet, 2);
  EXPECT_TRUE(list[0]->u_selectFlag);
  EXPECT_FALSE(list[1]->u_selectFlag) << "a folder that cannot take them does not react";
  EXPECT_FALSE(list[2]->u_selectFlag) << "two taps leave it unticked";
  EXPECT_TRUE(testsupport::showsNamedPicture(row(*sheet, 0)->selectImageView->image(), "icon_chat_checkmark1"));
  EXPECT_EQ(row(*sheet, 0)->titleLabel->text(), "Folder 1");
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("add-to-folder-sheet.png").string(), 2));
  tapBackground();
  EXPECT_FALSE(presenter());
}

TEST_F(AddToFolderSheet, ConfirmRunsTheBlockOnceTheSheetIsGoneCancelRunsNothing) {
  for (const bool confirm : {true, false}) {
    auto sheet = OVAdvisoryAddToGroupSheetView::initWithActions(folders(2));
    int runs = 0;
    bool shownWhenRun = true;
    sheet->setConfirmBlock([&] {
      ++runs;
      shownWhenRun = presenter() != nullptr;
    });
    sheet->ov_showSheetPopupOn(root);
    finish();
    (confirm ? sheet->confirmButton : sheet->closeButton)->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    finish();
    EXPECT_FALSE(presenter()) << confirm;
    EXPECT_EQ(runs, confirm ? 1 : 0) << "with nothing ticked confirm still runs it";
    if (confirm) {
      EXPECT_FALSE(shownWhenRun);
    }
  }
}

}  // namespace
