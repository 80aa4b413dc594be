#pragma once
// One folder row of the folder manager: drag handle, name and a more image on the inset card.
// The whole row takes the tap. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

struct OVIMCategoryInfoModel;

class OVAdvisoryManageGroupTableCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVAdvisoryManageGroupTableCell)
  static double rowHeight() { return 45.5; }
  double classRowHeight() const override { return rowHeight(); }

  std::shared_ptr<OVIMCategoryInfoModel> model;
  std::shared_ptr<ui::ImageView> sortImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> editButton;

  void setModel(std::shared_ptr<OVIMCategoryInfoModel> folder);
  void qrn_onInitViews() override;
};
