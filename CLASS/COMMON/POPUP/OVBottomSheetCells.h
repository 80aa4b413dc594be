#pragma once
// The bottom sheet's own rows: a check-mark row for single-choice items and an icon row for image
// items. Each draws the item it was given; the table owns them. Main thread only.

#include "COMMON/POPUP/OVBottomSheetPopupModel.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class ZUDBottomSheetSelectCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(ZUDBottomSheetSelectCell)
  void qrn_onInitViews() override;
  void layoutSubviews() override;
  // No item: the row keeps what it showed.
  void setModel(std::shared_ptr<OVApplicationBottomSheetSelectModel> model);

  std::shared_ptr<ui::ImageView> selectedImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVApplicationBottomSheetSelectModel> model;
};

class ZUDBottomSheetImageCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(ZUDBottomSheetImageCell)
  void qrn_onInitViews() override;
  void layoutSubviews() override;
  void setModel(std::shared_ptr<OVApplicationBottomSheetImageModel> model);

  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVApplicationBottomSheetImageModel> model;
};
