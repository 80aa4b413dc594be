#pragma once
// The add-to-folder sheet: the user's folders, each ticked or not, under "Add to" with a cancel
// button, and a confirm button below. A tap ticks a folder that may take the conversations; the
// ticks live on the folder records the host passed in, which read them when confirm has closed
// the sheet. The popup list holds it while shown; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <vector>

struct OVIMCategoryInfoModel;

class OVAdvisoryAddToGroupSheetCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryAddToGroupSheetCell)
  static double rowHeight() { return 55; }
  double classRowHeight() const override { return rowHeight(); }

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> selectImageView;
  std::shared_ptr<OVIMCategoryInfoModel> model;

  void setModel(std::shared_ptr<OVIMCategoryInfoModel> folder);
  void qrn_onInitViews() override;
};

class OVAdvisoryAddToGroupSheetView : public OVBasePopup,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
 public:
  // Rows counted for the height; more scroll.
  static constexpr std::size_t kMostRowsShown = 8;
  static constexpr double kHeaderHeight = 54;
  static constexpr double kFooterHeight = 72;

  static std::shared_ptr<OVAdvisoryAddToGroupSheetView> initWithActions(
      std::vector<std::shared_ptr<OVIMCategoryInfoModel>> folders);

  std::shared_ptr<ui::TableView> tableView;
  std::shared_ptr<ui::Label> titleLable;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::Button> confirmButton;
  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> actions;
  // Runs once the sheet has gone after confirm; cancel and a tap outside run nothing.
  void setConfirmBlock(std::function<void()> block) { confirmBlock_ = std::move(block); }

  void setupViews() override;
  double widthAdaptePercent() const override { return 1; }

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(actions.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  std::function<void()> confirmBlock_;
};
