#pragma once
// The menu sheet: a white panel that rises from the bottom edge and lists sheet items as rows,
// under a title row with a close button or, for menus without a title, a small grey handle bar.
// At most 8 rows show; more scroll. A tap on any row but a switch row closes the sheet, then runs
// the item's block; a switch row reports each flip and stays open. Built completely when made;
// callers make a new sheet each time. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMMON/POPUP/OVBottomSheetPopupModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewProtocols.h"

#include <memory>
#include <string>
#include <vector>

class OVBottomSheetPopup : public OVBasePopup, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  using Items = std::vector<std::shared_ptr<OVBottomSheetPopupModel>>;
  static constexpr size_t kMaxVisibleRows = 8;

  // Creation ---
  static std::shared_ptr<OVBottomSheetPopup> viewWithTitle(std::string title, Items actions);
  // Flag off: an empty title row with its close button.
  static std::shared_ptr<OVBottomSheetPopup> viewWithShowTopGray(bool showTopGray, Items actions);
  void initWithTitle(std::string title, bool showTopGray, Items actions);

  // Optional changes, before showing ---
  void hideTableSeperate();
  // A line along the top edge of the rows.
  void showSeperate();
  // Replaces the close icon by a text cancel button (titled sheets; a grey-bar sheet has no title
  // row and is left as it is).
  void showTextCancelButton();

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::string title;
  Items actions;
  std::shared_ptr<ui::TableView> tableView;
  std::shared_ptr<ui::Label> titleLable;
  std::shared_ptr<ui::Button> closeButton;
  bool showTopGray = false;
  ui::ViewPtr grayBar;
  ui::ViewPtr topSeparator;

 private:
  void p_setupViews();
};
