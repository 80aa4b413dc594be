#pragma once
// One row of a funds order's progress timeline: a dot (or the step's icon) on a dashed vertical
// line, the step's title and one line of content. The dot takes the colour of its own step, the
// line below it the colour of the next step, so a segment shows how far the order came. Every
// attribute is set on every update, so reused rows carry nothing over. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVApplicationDashLineView;
struct OVApplicationAuditStepModel;

class OVTransferStepTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTransferStepTableViewCell)
  using Steps = std::vector<std::shared_ptr<OVApplicationAuditStepModel>>;

  void qrn_onInitViews() override;
  void updateStepModelWithindex(int64_t index, const Steps& totalSteps);

  std::shared_ptr<ui::View> circleView;
  std::shared_ptr<ui::Label> nameLabel, infoLabel;
  std::shared_ptr<OVApplicationDashLineView> topLineView, bottomLineView;
  std::shared_ptr<ui::ImageView> circleImageView;
};

// The footer that closes a progress screen's steps: a hairline across the page, `inset` points in
// from each side, on the page's background.
std::shared_ptr<ui::View> ov_transferStepsFooter(double inset);
