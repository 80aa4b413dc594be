#pragma once
// One row of the pop-up options list: an icon and a title on the left, and for rows that carry
// an avatar (a picture or an address) a round avatar with a green dot on the right. Light or dark
// style. The list owns its rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVApplicationOptionsDataModel;

class OVApplicationOptionsCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationOptionsCell)
  static double rowHeight() { return 54; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVApplicationOptionsDataModel>& model);
  void setBlackStyle(bool blackStyle);

  std::shared_ptr<OVApplicationOptionsDataModel> model;
  bool blackStyle = false;
  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::View> dotView;
  std::shared_ptr<ui::Label> titleLabel;
};
