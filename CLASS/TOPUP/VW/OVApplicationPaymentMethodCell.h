#pragma once
// One pay method on the promotion page: logo, name, limits, description, a tag that advertises
// the method's own cash-bonus (or else cash-back) percentage, and a checkbox for the chosen one.
// It only displays; the page handles taps. Its table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVEdgeLabel;
struct OVApplicationPathwayModel;

class OVApplicationPaymentMethodCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationPaymentMethodCell)

  static double rowHeight() { return 55; }
  // None only forgets the channel; the row keeps what it shows.
  void setModel(std::shared_ptr<OVApplicationPathwayModel> model);
  const std::shared_ptr<OVApplicationPathwayModel>& model() const { return model_; }

  std::shared_ptr<ui::ImageView> logoImageV, selectedImageV;
  std::shared_ptr<ui::Label> titleL, limitL, descL;
  std::shared_ptr<OVEdgeLabel> cashBonusL;
  std::shared_ptr<ui::View> cashBonusLabelBgView;

 protected:
  void qrn_onInitViews() override;

 private:
  void p_layoutDescription(double tagWidth);
  // Shares the line between the name and the range when neither fits whole beside the other.
  void placeTitleAndLimit();
  static constexpr double kUnbounded = 10000;
  std::shared_ptr<ui::ConstraintGroup> titleWidth_, limitWidth_;
  double titleWidthLimit_ = kUnbounded, limitWidthLimit_ = kUnbounded;
  std::shared_ptr<OVApplicationPathwayModel> model_;
};
