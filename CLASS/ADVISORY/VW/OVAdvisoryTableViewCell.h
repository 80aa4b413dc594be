#pragma once
// The message centre's 72-point row: a card with a round icon, a title, a one-line subtitle, the
// time, a mute mark and an unread badge. It fills itself from a notification type; the chat's
// conversation row keeps the layout and fills it from a conversation. The centred variant is for a
// type without any message: icon and title centred, no subtitle. The table owns it; main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

struct OVAdvisoryTypeModel;
namespace ui {
class ConstraintGroup;
}

class OVAdvisoryTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryTableViewCell)
  static double rowHeight() { return 72; }
  double classRowHeight() const override { return rowHeight(); }

  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::ImageView> muteImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Label> timeLabel;
  std::shared_ptr<ui::Label> badgeLabel;
  std::shared_ptr<ui::View> container;
  std::shared_ptr<OVAdvisoryTypeModel> typeModel;

  void qrn_onInitViews() override;
  void setTypeModel(std::shared_ptr<OVAdvisoryTypeModel> model);

  // A price alert's subtitle: its prices read out, or empty when the content is no alert.
  static std::string priceAlertSubtitle(const std::string& content);

 protected:
  // The title's right edge before the time: it leaves room for the mute mark only while it shows.
  std::shared_ptr<ui::ConstraintGroup> titleRight;
};

class OVAdvisoryCenterTableViewCell : public OVAdvisoryTableViewCell {
 public:
  using OVAdvisoryTableViewCell::OVAdvisoryTableViewCell;
  OV_CELL_CLASS(OVAdvisoryCenterTableViewCell)
  void qrn_onInitViews() override;
};
