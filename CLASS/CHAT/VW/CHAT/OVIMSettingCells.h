#pragma once
// The generic rows of the settings-style chat screens: switch, destructive, value-with-arrow,
// icon-and-title and the photo-and-name header of a private chat. They only show their row; the
// screen decides and requests. Also the drawing rules the screens share (heights, corners).
// Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "CHAT/ML/OVIMSettingCellModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"
#include "UIKit/Lists/TableView.h"

#include <cstdint>
#include <functional>
#include <memory>

// Corner bits for row `row` of a section of `count` rows: the first gets its top corners, the
// last its bottom ones, a lone row all four.
std::uint64_t ov_settingRowCorners(std::int64_t row, std::int64_t count);

class OVApplicationBaseContainerTableViewCell;
// The cell of a plain row (switch, delete, icon and title, else value with arrow), filled from the
// row; none for the kinds a screen draws itself (headers, introduction, person cards). The table
// must have the cells registered.
std::shared_ptr<OVApplicationBaseContainerTableViewCell> ov_dequeueSettingRowCell(
    ui::TableView& table, const std::shared_ptr<OVIMSettingCellModel>& row, const ui::IndexPath& indexPath);
// The screens' grey ground and the section's corners for row `indexPath.row` of `count` rows.
void ov_styleSettingRowCell(const ui::TableViewCellPtr& cell, const ui::IndexPath& indexPath, std::int64_t count);

// A 49-point row filled from its row model: the title, and what its kind adds. No row: the cell
// keeps what it showed.
class OVIMSettingRowCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  static double rowHeight() { return 49; }
  double classRowHeight() const override { return rowHeight(); }
  void setModel(std::shared_ptr<OVIMSettingCellModel> m);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVIMSettingCellModel> model;

 protected:
  // What the kind shows besides the title.
  virtual void p_showModel(const OVIMSettingCellModel&) {}
};

class OVIMSettingSwitchCell : public OVIMSettingRowCell {
 public:
  using OVIMSettingRowCell::OVIMSettingRowCell;
  OV_CELL_CLASS(OVIMSettingSwitchCell)
  void qrn_onInitViews() override;
  void setOnSwitchValueChangeBlock(std::function<void(bool)> b) { onSwitchValueChangeBlock = std::move(b); }
  void p_onSwitchValueChanged(ui::Switch& aSwitch);

  std::shared_ptr<ui::Switch> aSwitch;
  std::function<void(bool)> onSwitchValueChangeBlock;

 protected:
  void p_showModel(const OVIMSettingCellModel& row) override;
};

class OVIMSettingDeleteCell : public OVIMSettingRowCell {
 public:
  using OVIMSettingRowCell::OVIMSettingRowCell;
  OV_CELL_CLASS(OVIMSettingDeleteCell)
  void qrn_onInitViews() override;
};

class OVIMSettingIndicatorCell : public OVIMSettingRowCell {
 public:
  using OVIMSettingRowCell::OVIMSettingRowCell;
  OV_CELL_CLASS(OVIMSettingIndicatorCell)
  void qrn_onInitViews() override;

  std::shared_ptr<ui::ImageView> arrow;
  std::shared_ptr<ui::Label> contentLabel;

 protected:
  void p_showModel(const OVIMSettingCellModel& row) override;
};

class OVIMSettingImageTitleCell : public OVIMSettingRowCell {
 public:
  using OVIMSettingRowCell::OVIMSettingRowCell;
  OV_CELL_CLASS(OVIMSettingImageTitleCell)
  void qrn_onInitViews() override;

  ui::ViewPtr group;  // icon and title, centred as one
  std::shared_ptr<ui::ImageView> iconImageView;

 protected:
  void p_showModel(const OVIMSettingCellModel& row) override;
};

// No row model: the screen sets the name and loads the photo.
class OVIMSettingAvatarCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMSettingAvatarCell)
  static double rowHeight() { return 78; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;

  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nickNameLabel;
};
