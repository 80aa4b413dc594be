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

class OVIMSettingSwitchCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMSettingSwitchCell)
  static double rowHeight() { return 49; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVIMSettingCellModel> m);
  void setOnSwitchValueChangeBlock(std::function<void(bool)> b) { onSwitchValueChangeBlock = std::move(b); }
  void p_onSwitchValueChanged(ui::Switch& aSwitch);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Switch> aSwitch;
  std::shared_ptr<OVIMSettingCellModel> model;
  std::function<void(bool)> onSwitchValueChangeBlock;
};

class OVIMSettingDeleteCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMSettingDeleteCell)
  static double rowHeight() { return 49; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVIMSettingCellModel> m);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVIMSettingCellModel> model;
};

class OVIMSettingIndicatorCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMSettingIndicatorCell)
  static double rowHeight() { return 49; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVIMSettingCellModel> m);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> arrow;
  std::shared_ptr<ui::Label> contentLabel;
  std::shared_ptr<OVIMSettingCellModel> model;
};

class OVIMSettingImageTitleCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMSettingImageTitleCell)
  static double rowHeight() { return 49; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVIMSettingCellModel> m);

  ui::ViewPtr group;  // icon and title, centred as one
  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVIMSettingCellModel> model;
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
