#pragma once
// One release on the calendar page: time, currency with its flag and importance stars in the
// left column; the title and the actual, forecast and previous values at the right; for a coming
// release a bell in the actual value's place. The actual value (or bell) leads to the detail page
// of a past release and to the reminder sheet of a coming one, both only for a signed-in user.
// The release the page marks gets the present-time bar at the row's foot. The table owns its
// rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVEdgeLabel;
class OVStarRatingView;
class OVTitleValueNewView;

class OVApplicationFCListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationFCListCell)
  static constexpr double kLeftWidth = 88;
  static constexpr double kTitleLeft = 98;
  static constexpr double kFootHeight = 22;
  // The width of one value cell on a screen whose shorter side is `width`.
  static double valueWidth(double width) { return (width - kTitleLeft - 20 - 20) / 3; }

  void qrn_onInitViews() override;
  // Shows `model`; none keeps what the row showed.
  void setModel(std::shared_ptr<OVApplicationFCListModel> model);
  void p_actualAction();

  ui::ViewPtr leftContainer;
  std::shared_ptr<ui::Label> timeLabel;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> currencyLabel;
  std::shared_ptr<OVStarRatingView> starView;
  std::shared_ptr<OVTitleValueNewView> actualView, forecastView, previousView;
  ui::ViewPtr normalSeperateView;
  ui::ViewPtr bottomTimeView;
  ui::ViewPtr seperateView;
  std::shared_ptr<OVEdgeLabel> bottomTimeLabel;
  std::shared_ptr<ui::ImageView> arrowImageView;
  std::shared_ptr<OVApplicationFCListModel> model;
};
